#pragma once
// Whether a URL may be fetched: "https://" in lower case with something after it.

#include <string_view>

namespace shell::update {

inline bool is_https(std::string_view url) { return url.starts_with("https://") && url.size() > 8; }

}  // namespace shell::update
