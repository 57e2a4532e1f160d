#pragma once
// Display names as the first part of a file name: picture-sequence frames, snapshots.

#include <string>
#include <string_view>

namespace exports {

// The first 80 characters of `name` with every character other than a letter or digit of
// any script, a space, "-" or "_" replaced by "_", then trimmed of white space; "frame"
// when nothing is left. A byte that is not UTF-8 is one character, replaced.
std::string file_stem_from_name(std::string_view name);

}  // namespace exports
