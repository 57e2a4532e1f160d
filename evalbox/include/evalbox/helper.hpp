#pragma once
// The helper program: command line, sandbox, self-test, and the request loop.

#include <span>
#include <string_view>

#include "evalbox/evaluator.hpp"
#include "evalbox/frames.hpp"
#include "evalbox/watchdog.hpp"

namespace evalbox {

inline constexpr int kUsageStatus = 2;

// Reads and answers requests until the input ends, a frame cannot be read, a shutdown
// request arrives or an answer cannot be sent; nothing is ever said about a failure.
// Each job is stamped for the watchdog while it is evaluated.
void serve_requests(InputStream& in, OutputStream& out, ContextCache& cache, const Epoch& loop_epoch);

// The program's arguments after its name; gives the exit status.
int helper_main(std::span<const std::string_view> args);

}  // namespace evalbox
