/*
 * Builds a request's whole JSON text in memory with request_json before write_frame sees any of
 * it, and returns write_frame's own result unchanged.
 */
#include "request_frames.hpp"

#include "expressions/job_json.hpp"
#include "platform/json_writer.hpp"
#include "platform/overloaded.hpp"

namespace expressions {

std::string request_json(const Request& request) {
    platform::json::Writer w;
    w.begin_object();
    std::visit(platform::Overloaded{
                   [&](const HelloRequest& hello) {
                       w.key("type").string("hello");
                       w.key("version").integer(hello.version);
                   },
                   [&](const EvaluateRequest& evaluate) {
                       w.key("type").string("evaluate");
                       w.key("jobs").begin_array();
                       // Each pointer is followed without a check, so the span must hold no null
                       // job; an empty span gives an empty array.
                       for (const Job* job : evaluate.jobs) write_job(w, *job);
                       w.end_array();
                   },
                   [&](const ShutdownRequest&) { w.key("type").string("shutdown"); },
               },
               request);
    // Closes the object for all three alternatives, which add only their keys.
    w.end_object();
    return std::move(w).take();
}

tl::expected<void, evalbox::FrameError> write_request_frame(evalbox::OutputStream& out, const Request& request) {
    return evalbox::write_frame(out, request_json(request));
}

}  // namespace expressions
