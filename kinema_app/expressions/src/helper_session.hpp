#pragma once
// A greeted helper process and the conversation with it: one request written, then
// exactly one answer awaited, both within one time limit. Each process has its own answer queue,
// dropped with it, so that a killed helper can never answer a later request.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "answer_queue.hpp"
#include "evalbox/frame_stream.hpp"
#include "expressions/client.hpp"
#include "helper_failure.hpp"
#include "helper_process.hpp"
#include "platform/expected.hpp"

namespace expressions {

class HelperSession {
public:
    // Starts the program, its answer reader and the greeting; a failure is CannotRun with
    // its text, the child already stopped.
    static tl::expected<HelperSession, HelperFailure> start(const std::filesystem::path& program,
                                                            const ClientSettings& settings);

    HelperSession(HelperSession&&) noexcept = default;
    HelperSession& operator=(HelperSession&&) noexcept = default;
    // Kills the child at once and stops listening.
    ~HelperSession();

    // An evaluate request for `jobs` written and answered within `limit`: Ended,
    // TimedOut (also when the helper took no input in time), or WrongAnswer("an answer
    // out of turn") for any answer but results and for an answer nobody asked for.
    tl::expected<evalbox::Results, HelperFailure> evaluate(std::span<const Job* const> jobs,
                                                           std::chrono::steady_clock::duration limit);

    // The stop sequence of a helper that served well: a shutdown request (a failure to
    // write it ignored), 5 ms for it to end on its own, then the kill.
    void shut_down();

    // Whether the helper sent an answer nobody asked for; it cannot be talked to again.
    bool spoke_out_of_turn() const;

private:
    enum class Sent : std::uint8_t { Written, TimedOut, Failed };

    HelperSession(HelperProcess process, std::shared_ptr<AnswerQueue> answers);
    // Announces one answer within `bound` and writes the request's text as one frame,
    // waiting for room at most `limit`.
    Sent send(std::string_view request, AnswerBound bound, std::chrono::steady_clock::duration limit);

    HelperProcess process_;
    std::shared_ptr<AnswerQueue> answers_;
    std::unique_ptr<evalbox::OutputStream> input_;
};

}  // namespace expressions
