#pragma once

#include <string>
#include <string_view>

namespace document {

// A text made from a file's bytes, as a log line holds it: control characters escaped,
// and cut at a character boundary after 1000 bytes, marked with "…".
std::string loggable(std::string_view text);

}  // namespace document
