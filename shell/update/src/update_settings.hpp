#pragma once
// The build's hidden update settings, unmasked when asked for.

#include <string>

namespace shell::update {

// The trusted key list text as the build set it (bytes; not checked as UTF-8 here).
std::string update_key_list_text();

}  // namespace shell::update
