/*
 * Runs the helper process: it parses its options, enters the sandbox, then answers requests from
 * standard input on standard output, one at a time. The loop ends at a shutdown request, a failed
 * read or a failed write. One context cache serves all requests, so a later job can reuse an
 * earlier job's context.
 */
#include "evalbox/helper.hpp"

#include <unistd.h>

#include <string>

#include "evalbox/budget.hpp"
#include "evalbox/options.hpp"
#include "evalbox/sandbox.hpp"
#include "platform/scope_guard.hpp"

namespace evalbox {
namespace {

Results evaluate_all(ContextCache& cache, const std::vector<Job>& jobs, const Epoch& loop_epoch) {
    Results answer;
    answer.results.reserve(jobs.size());
    for (const Job& job : jobs) {
        JobResult r = [&] {
            mark_job_start(loop_epoch);
            // The guard runs on every way out of the lambda, once the result exists and before it
            // is stored.
            platform::ScopeGuard end_mark([] { mark_job_end(); });
            return evaluate_job(cache, job);
        }();
        answer.results.push_back(std::move(r));
    }
    return answer;
}

// The answer to the next request, its records dropped once acted on; none when the
// loop ends.
std::optional<Response> answer_next(InputStream& in, ContextCache& cache, const Epoch& loop_epoch) {
    auto request = read_request(in);
    // A failed read ends the loop just as a shutdown does, without an answer.
    if (!request || std::holds_alternative<Shutdown>(*request)) return std::nullopt;
    if (auto* evaluate = std::get_if<Evaluate>(&*request)) return evaluate_all(cache, evaluate->jobs, loop_epoch);
    return HelloAnswer{};
}

}  // namespace

void serve_requests(InputStream& in, OutputStream& out, ContextCache& cache, const Epoch& loop_epoch) {
    while (auto answer = answer_next(in, cache, loop_epoch)) {
        if (!write_response_frame(out, *answer)) return;
    }
}

int helper_main(std::span<const std::string_view> args) {
    auto options = parse_options(args);
    if (!options) {
        write_stderr(kUsage);
        return kUsageStatus;
    }
    if (auto sandboxed = apply_sandbox(); !sandboxed) {
        write_stderr("the sandbox could not be applied: " + sandboxed.error() + "\n");
        return kSandboxFailedStatus;
    }
    // The self test comes after the sandbox is applied, so it runs under the same limits as the
    // jobs.
    if (options->self_test_path) return sandbox_self_test(*options->self_test_path);
    {
        ContextCache cache;
        // Converts to bytes: an option of 64 gives 67108864.
        memory_limit = options->memory_mb * 1048576;
        start_watchdog(monotonic_now());
        InputStream in(STDIN_FILENO);
        OutputStream out(STDOUT_FILENO);
        serve_requests(in, out, cache, monotonic_now());
        (void)out.flush();
    }
    return 0;
}

}  // namespace evalbox
