#pragma once
// The self-test mode: the ten checks in a row, one line for each and a summary on standard
// output, and the same text in the report file when one is named.

#include <optional>
#include <string>

namespace startup::selftest {

// Runs every check, prints the report in one piece once the last has answered and writes
// it to `report_path` (created or truncated, 0666 less the umask). Answers the exit status:
// 1 when a check failed or the report file could not be written (said on standard
// error), else 0. Needs the application record registered.
int run_selftest(const std::optional<std::string>& report_path);

}  // namespace startup::selftest
