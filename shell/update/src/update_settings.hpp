#pragma once
// The build's hidden update settings, unmasked when asked for.

#include <string>

namespace shell::update {

// The trusted key list text as the build set it; empty when its bytes are not UTF-8.
std::string update_key_list_text();

}  // namespace shell::update
