#pragma once
// The name an assistant gives itself, made fit to show and log.

#include <string>
#include <string_view>

namespace bridge {

// Without control characters, cut to 64 characters, trimmed of white space at both ends;
// "AI" when nothing remains.
std::string clean_client_name(std::string_view name);

}  // namespace bridge
