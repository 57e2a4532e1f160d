#include "helper_session.hpp"

#include <unistd.h>

#include <optional>
#include <thread>

#include "answer_reader.hpp"
#include "request_frames.hpp"
#include "sigpipe_guard.hpp"

namespace expressions {
namespace {

constexpr std::uint32_t kProtocolVersion = 1;
// How long a helper whose output ended may take to end itself before it is killed.
constexpr std::chrono::milliseconds kEndGrace{1000};

HelperFailure cannot_run(std::string text) { return HelperFailure::cannot_run(std::move(text)); }

// The greeting failed because the helper stopped: how it ended, and the start of what it
// wrote to its error output.
HelperFailure stopped(HelperProcess& process) {
    std::optional<std::string> how = process.wait_for_end(kEndGrace);
    if (!how) {
        process.stop();
        how = "it closed its pipes";
    }
    std::string text = "the expression helper stopped (" + *how + ")";
    if (std::string errors = process.error_output_start(); !errors.empty()) text += ": " + errors;
    return cannot_run(std::move(text));
}

}  // namespace

HelperSession::HelperSession(HelperProcess process, std::shared_ptr<AnswerQueue> answers)
    : process_(std::move(process)),
      answers_(std::move(answers)),
      input_(std::make_unique<evalbox::OutputStream>(process_.input())) {}

HelperSession::~HelperSession() {
    if (answers_) answers_->abandon();
}

tl::expected<HelperSession, HelperFailure> HelperSession::start(const std::filesystem::path& program,
                                                                const ClientSettings& settings) {
    auto process = HelperProcess::start(program, settings.memory_limit_mb);
    if (!process) return tl::unexpected(cannot_run(std::move(process.error())));
    auto answers = std::make_shared<AnswerQueue>();
    const int output = process->take_output();
    if (!start_answer_reader(output, answers)) {
        ::close(output);
        return tl::unexpected(cannot_run("no thread for the expression helper"));
    }
    HelperSession session(std::move(*process), std::move(answers));

    bool written;
    {
        SigpipeGuard guard;
        written = bool(write_request_frame(*session.input_, HelloRequest{kProtocolVersion}));
    }
    if (!written) return tl::unexpected(stopped(session.process_));
    std::optional<Answer> answer;
    const auto wait = session.answers_->wait_for(std::max(settings.reply_time, settings.hello_time), answer);
    if (wait == AnswerQueue::Wait::TimedOut) {
        return tl::unexpected(cannot_run("the expression helper did not answer in time"));
    }
    const bool ended = wait == AnswerQueue::Wait::Closed ||
                       (!*answer && answer->error().kind() == evalbox::FrameError::Kind::Input);
    if (ended) return tl::unexpected(stopped(session.process_));
    const auto* hello = *answer ? std::get_if<HelloResponse>(&**answer) : nullptr;
    if (!hello || hello->version != kProtocolVersion) {
        return tl::unexpected(cannot_run("the expression helper is a different version"));
    }
    return session;
}

tl::expected<ResultsResponse, HelperFailure> HelperSession::evaluate(std::span<const Job* const> jobs,
                                                                     std::chrono::steady_clock::duration limit) {
    {
        SigpipeGuard guard;
        if (!write_request_frame(*input_, EvaluateRequest{jobs})) return tl::unexpected(HelperFailure::ended());
    }
    std::optional<Answer> answer;
    const auto wait = answers_->wait_for(limit, answer);
    process_.discard_error_output();
    if (wait == AnswerQueue::Wait::TimedOut) return tl::unexpected(HelperFailure::timed_out());
    if (wait == AnswerQueue::Wait::Closed || !*answer) return tl::unexpected(HelperFailure::ended());
    auto* results = std::get_if<ResultsResponse>(&**answer);
    if (!results) return tl::unexpected(HelperFailure::wrong_answer("an answer out of turn"));
    return std::move(*results);
}

void HelperSession::shut_down() {
    {
        SigpipeGuard guard;
        (void)write_request_frame(*input_, ShutdownRequest{});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    process_.stop();
}

}  // namespace expressions
