#pragma once
// The editor's handle on the expression helper `evalbox`, one per render context, used by
// that context's thread only.
//
// `evaluate` takes every expression job of one composition evaluation. Jobs whose source
// the small in-process language covers are computed here; the rest go to the helper
// process, started on first use, in batches with time limits. Every answer is checked
// before anything of it is kept. A failing helper is killed; the job that makes it fail
// is found by halving batches and is not sent again until its source changes. A helper
// that cannot be started or greeted is given up for the client's life, while in-process
// expressions keep working. Nothing is raised: values land in the value cache, failures
// in the error record, both kept per document.
//
// An expression's value never depends on where it was computed: where the in-process
// evaluation fails, the helper decides, unless there is no helper to ask.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "expressions/job.hpp"

namespace expressions {

struct ClientSettings {
    std::chrono::milliseconds reply_time{1500};  // least time any batch answer gets
    std::chrono::microseconds time_per_value{2000};  // extra answer time per asked time
    std::chrono::milliseconds batch_time_cap{20000};  // most time a batch answer may take
    std::chrono::milliseconds call_budget{6000};  // no batch starts later in one call
    std::chrono::milliseconds hello_time{5000};  // the greeting gets the longer of this and reply_time
    std::uint32_t memory_limit_mb = 256;
    std::uint32_t look_ahead_frames = 15;
};

class ExpressionHelperClient {
public:
    // Finds `evalbox` beside the running program (the folder, "../Helpers", ".."); without it
    // every helper-bound job gets "the expression helper is not installed".
    ExpressionHelperClient();
    // Runs the given helper program.
    ExpressionHelperClient(std::filesystem::path helper, ClientSettings settings);
    // A running helper is asked to shut down and then killed.
    ~ExpressionHelperClient();
    ExpressionHelperClient(const ExpressionHelperClient&) = delete;
    ExpressionHelperClient& operator=(const ExpressionHelperClient&) = delete;

    // Computes what `jobs`, every active expression of one composition of one document,
    // still miss; called once per evaluation of that composition, also without jobs. The
    // failures recorded under `scope` for properties that have no job here (their
    // expression was removed or disabled) are dropped.
    void evaluate(const ExpressionScope& scope, std::vector<PendingJob> jobs);

    // The property's values at t: the cached ones (which become its last values), else its
    // last values, else `fallback`.
    std::vector<double> cached_values(std::uint64_t job_id, const PropertyKey& key, std::vector<double> fallback,
                                      double t);

    // The latest failure of each expression, in key order (document, composition, layer,
    // property).
    const std::map<PropertyKey, std::string>& error_record() const;

    // The most jobs one request carries now.
    std::size_t batch_size() const;
    // Whether the helper is given up for good; its text then goes to every job needing it.
    bool helper_unavailable() const;

    struct State;  // defined with the client's sources

private:
    std::unique_ptr<State> state_;
};

}  // namespace expressions
