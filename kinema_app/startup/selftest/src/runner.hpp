#pragma once
// The runner behind run_selftest, over any table of checks and any output streams.

#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "startup/selftest/checks.hpp"

namespace startup::selftest {

struct SelfTestCheck {
    std::string_view name;
    CheckResult (*check)();
};

// The ten checks in the order they run and are reported.
extern const std::array<SelfTestCheck, 10> SELFTEST_CHECKS;

// The report of `checks` goes to `out` and to the file at `report_path`; the file's failure
// line to `err`. Answers the exit status.
int run_checks(std::span<const SelfTestCheck> checks, const std::optional<std::string>& report_path, std::FILE* out,
               std::FILE* err);

}  // namespace startup::selftest
