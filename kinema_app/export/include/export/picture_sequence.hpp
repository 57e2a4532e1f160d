#pragma once
// The pictures of a picture sequence: how many a range holds and what each is called.

#include <cstdint>
#include <string>
#include <string_view>

namespace exports {

// max(1, ceil((end − start) × fps − 1e-6)): a range shorter than a frame still gives one.
std::uint64_t picture_count(double start, double end, double fps);

// "{stem}_{number}.png", the number padded with zeros to five digits.
std::string picture_file_name(std::string_view stem, std::uint64_t number);

// The file stem of a composition's name, cut back at a character boundary so that the name
// of each of `count` pictures fits in the 255 bytes a file name may hold.
std::string picture_file_stem(std::string_view composition_name, std::uint64_t count);

}  // namespace exports
