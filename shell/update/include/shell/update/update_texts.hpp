#pragma once
// The texts the update check shows, English only for now; "{app}" and "{version}" are
// filled with `shell::fill_app_placeholders` before they are shown.

#include <string_view>

namespace shell::update::texts {

inline constexpr std::string_view kNoUpdateSource = "This version doesn\u2019t check for updates.";
inline constexpr std::string_view kUpToDate = "{app} is up to date";
inline constexpr std::string_view kUpToDateDetail = "Version {version} is the newest one.";
inline constexpr std::string_view kCheckFailed = "Couldn\u2019t check for updates";
inline constexpr std::string_view kCheckFailedDetail = "Check your internet connection and try again.";
inline constexpr std::string_view kOk = "OK";

}  // namespace shell::update::texts
