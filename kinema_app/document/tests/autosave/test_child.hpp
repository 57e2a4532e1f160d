#pragma once
// This test program started again as a child that runs one disabled test, with extra
// environment variables; its output goes nowhere.

#include <sys/types.h>

#include <string>
#include <vector>

namespace document::testing {

// The child's process id, or -1. `test` names the disabled test as "Suite.DISABLED_Name".
pid_t start_test_child(const std::string& test, const std::vector<std::string>& environment);

// The exit code of a child started so, or -1 when it did not exit by itself.
int exit_code_of_test_child(const std::string& test, const std::vector<std::string>& environment);

}  // namespace document::testing
