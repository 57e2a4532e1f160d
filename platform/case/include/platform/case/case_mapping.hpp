#pragma once
// Full Unicode case mapping of UTF-8 text with the root locale's rules: a character may
// map to several ("ß" upper-cases to "SS"), and a Greek capital sigma lower-cases to the
// final form at the end of a word. Malformed UTF-8 comes out as U+FFFD.

#include <string>
#include <string_view>

namespace platform {

std::string upper_case(std::string_view utf8);
std::string lower_case(std::string_view utf8);

}  // namespace platform
