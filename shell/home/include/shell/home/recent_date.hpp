#pragma once
// The date a recent-file tile shows beside its folder, in the current UI language.

#include <optional>
#include <string>

#include "shell/home/file_status.hpp"

namespace shell::home {

// By the local calendar dates of `file` and `now`: "Today, 14:05" on the same date,
// "Yesterday, 14:05" on the date before, else the day and the short month name, with the
// year when it is another one (dates after `now` too). None when either time has no local
// date.
std::optional<std::string> recent_file_date(FileTime file, FileTime now);

}  // namespace shell::home
