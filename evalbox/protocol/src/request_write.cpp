/*
 * Turns a request into its JSON text. Evaluate requests go through the writer that takes job
 * pointers, so both entry points give the same text for the same jobs.
 */
#include "evalbox/job_json.hpp"
#include "evalbox/request.hpp"
#include "platform/json_writer.hpp"
#include "wire_names.hpp"

namespace evalbox {

std::string request_json(const Request& request) {
    if (const auto* evaluate = std::get_if<Evaluate>(&request)) {
        std::vector<const Job*> jobs;
        jobs.reserve(evaluate->jobs.size());
        // Points into `request`, which outlives this call, so no job is copied to reach the shared
        // writer.
        for (const Job& job : evaluate->jobs) jobs.push_back(&job);
        return evaluate_request_json(jobs);
    }
    platform::json::Writer w;
    w.begin_object();
    w.key("type").string(kRequestNames[request.index()]);
    // A shutdown has no fields and ends after its type.
    if (const auto* hello = std::get_if<Hello>(&request)) w.key("version").integer(hello->version);
    w.end_object();
    return std::move(w).take();
}

std::string evaluate_request_json(std::span<const Job* const> jobs) {
    platform::json::Writer w;
    w.begin_object();
    w.key("type").string(kRequestNames[1]);
    w.key("jobs").begin_array();
    for (const Job* job : jobs) write_job(w, *job);
    w.end_array();
    w.end_object();
    return std::move(w).take();
}

}  // namespace evalbox
