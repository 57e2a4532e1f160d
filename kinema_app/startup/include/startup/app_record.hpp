#pragma once
// The application record this program registers with the shell at the start of each mode.

#include "shell/app_info.hpp"

namespace startup {

const shell::AppInfo& kinema_app_info();

}  // namespace startup
