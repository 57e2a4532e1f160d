#pragma once
// The date a recent-file tile shows beside its folder, in the current UI language.

#include <optional>
#include <string>

#include "shell/home/file_status.hpp"
#include "shell/local_datetime.hpp"

namespace shell::home {

// By the local calendar dates of `file` and `now`: "Today, 14:05" on the same date,
// "Yesterday, 14:05" on the date before, else the day and the short month name, with the
// year when it is another one (dates after `now` too). None when either time has no local
// date.
std::optional<std::string> recent_file_date(FileTime file, FileTime now);
// The same with `now` already converted to local time, for many files at once.
std::optional<std::string> recent_file_date(FileTime file, const LocalDateTime& today);

}  // namespace shell::home
