/*
 * Holds one conversation with a running helper: requests go out through a stream on its input, and
 * answers come back through an AnswerQueue filled by a separate reader. start() launches the
 * process, hands its output pipes to the reader and exchanges a greeting, and only a helper with
 * the matching protocol version becomes a session. evaluate() then sends one request and waits for
 * its one answer, so calls must not overlap. Failures while starting are reported as CannotRun,
 * later ones as Ended, TimedOut or WrongAnswer.
 */
#include "helper_session.hpp"

#include <unistd.h>

#include <optional>
#include <thread>

#include "answer_checks.hpp"
#include "answer_reader.hpp"
#include "evalbox/request.hpp"
#include "evalbox/response.hpp"
#include "platform/sigpipe_guard.hpp"
#include "platform/utf8.hpp"

namespace expressions {
namespace {

// How long a helper whose output ended may take to end itself before it is killed.
constexpr std::chrono::milliseconds kEndGrace{1000};
constexpr std::size_t kErrorStartChars = 200;
// How long the shutdown request may wait for room in the helper's input.
constexpr std::chrono::milliseconds kShutdownWrite{5};

HelperFailure cannot_run(std::string text) { return HelperFailure::cannot_run(std::move(text)); }

// The first line of the error output, cut to 200 characters, trailing blanks dropped.
std::string first_line(const std::string& output) {
    // Without a line break, find gives npos and substr keeps the whole text.
    std::string text(platform::utf8_prefix(std::string_view(output).substr(0, output.find('\n')), kErrorStartChars));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t')) text.pop_back();
    return text;
}

// The greeting failed because the helper stopped: how it ended, and the start of what it
// wrote to its error output.
HelperFailure stopped(HelperProcess& process, AnswerQueue& answers) {
    // Waiting comes before killing so that the helper's own exit status is reported; stopping it
    // at once could replace that with the signal sent from here.
    std::optional<std::string> how = process.wait_for_end(kEndGrace);
    if (!how) {
        process.stop();
        how = "it closed its pipes";
    }
    std::string text = "the expression helper stopped (" + *how + ")";
    // Yields, for example, "the expression helper stopped (exit status 3): out of memory"; with
    // nothing on the error output, the part from the colon on is left out.
    if (std::string errors = first_line(answers.error_output(kEndGrace)); !errors.empty()) text += ": " + errors;
    return cannot_run(std::move(text));
}

}  // namespace

// The stream takes its descriptor from the member, not the parameter, which has been moved from
// and holds -1. The member process_ must therefore be initialised before input_.
HelperSession::HelperSession(HelperProcess process, std::shared_ptr<AnswerQueue> answers)
    : process_(std::move(process)), answers_(std::move(answers)),
      input_(std::make_unique<evalbox::OutputStream>(process_.input())) {}

HelperSession::~HelperSession() {
    // The pointer is null in a session that was moved from, which must not abandon the queue its
    // successor is using.
    if (answers_) answers_->abandon();
}

tl::expected<HelperSession, HelperFailure> HelperSession::start(const std::filesystem::path& program,
                                                                const ClientSettings& settings) {
    auto process = HelperProcess::start(program, settings.memory_limit_mb);
    if (!process) return tl::unexpected(cannot_run(std::move(process.error())));
    auto answers = std::make_shared<AnswerQueue>();
    const HelperPipes pipes = process->take_pipes();
    // The pipes no longer belong to the process object, so if no reader takes them they have to be
    // closed here. The child itself is ended when `process` goes out of scope.
    if (!start_answer_reader(pipes, answers)) {
        ::close(pipes.output);
        ::close(pipes.errors);
        return tl::unexpected(cannot_run("no thread for the expression helper"));
    }
    // From here on, an early return destroys the session, which abandons the queue and kills the
    // helper.
    HelperSession session(std::move(*process), std::move(answers));

    // Sending and waiting each get the full limit, so with 2 s a greeting may take up to about 4
    // s.
    const auto limit = std::max(settings.reply_time, settings.hello_time);
    const auto sent = session.send(evalbox::request_json(evalbox::Hello{}), answer_bound({}), limit);
    if (sent == Sent::TimedOut) return tl::unexpected(cannot_run("the expression helper did not answer in time"));
    if (sent == Sent::Failed) return tl::unexpected(stopped(session.process_, *session.answers_));
    std::optional<Answer> answer;
    const auto wait = session.answers_->wait_for(limit, answer);
    if (wait == AnswerQueue::Wait::TimedOut) {
        return tl::unexpected(cannot_run("the expression helper did not answer in time"));
    }
    const bool ended =
        wait == AnswerQueue::Wait::Closed ||
        (wait == AnswerQueue::Wait::Answered && !*answer && answer->error().kind() == evalbox::FrameError::Kind::Input);
    if (ended) return tl::unexpected(stopped(session.process_, *session.answers_));
    if (wait == AnswerQueue::Wait::OutOfTurn) {
        return tl::unexpected(cannot_run("the expression helper is a different version"));
    }
    // Null both for a frame that could not be read and for an answer of another type; either is
    // treated like a wrong version number.
    const auto* hello = *answer ? std::get_if<evalbox::HelloAnswer>(&**answer) : nullptr;
    if (!hello || hello->version != evalbox::kProtocolVersion) {
        return tl::unexpected(cannot_run("the expression helper is a different version"));
    }
    return session;
}

HelperSession::Sent HelperSession::send(std::string_view request, AnswerBound bound,
                                        std::chrono::steady_clock::duration limit) {
    // Announced before the first byte is written, because the helper may answer before write_frame
    // returns.
    answers_->expect(bound);
    input_->set_deadline(std::chrono::steady_clock::now() + limit);
    // Writing to a pipe whose reader is gone raises SIGPIPE, which by default would end the whole
    // program.
    platform::SigpipeGuard guard;
    if (evalbox::write_frame(*input_, request)) return Sent::Written;
    return input_->timed_out() ? Sent::TimedOut : Sent::Failed;
}

bool HelperSession::spoke_out_of_turn() const { return answers_->out_of_turn(); }

tl::expected<evalbox::Results, HelperFailure> HelperSession::evaluate(std::span<const Job* const> jobs,
                                                                      std::chrono::steady_clock::duration limit) {
    // A helper that spoke out of turn may since have ended for it: say what it did first.
    if (answers_->out_of_turn()) return tl::unexpected(HelperFailure::wrong_answer("an answer out of turn"));
    // One deadline covers writing and waiting: if 3 s of a 10 s limit go into sending, about 7 s
    // are left for the answer.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto sent = send(evalbox::evaluate_request_json(jobs), answer_bound(jobs), limit);
    if (sent == Sent::TimedOut) return tl::unexpected(HelperFailure::timed_out());
    if (sent == Sent::Failed) return tl::unexpected(HelperFailure::ended());
    std::optional<Answer> answer;
    const auto wait = answers_->wait_for(deadline - std::chrono::steady_clock::now(), answer);
    if (wait == AnswerQueue::Wait::TimedOut) return tl::unexpected(HelperFailure::timed_out());
    if (wait == AnswerQueue::Wait::OutOfTurn)
        return tl::unexpected(HelperFailure::wrong_answer("an answer out of turn"));
    // Any frame error counts as the helper having ended here, whereas the greeting singles out
    // input errors.
    if (wait == AnswerQueue::Wait::Closed || !*answer) return tl::unexpected(HelperFailure::ended());
    // A well-formed answer of another kind, such as a second greeting, breaks the protocol.
    auto* results = std::get_if<evalbox::Results>(&**answer);
    if (!results) return tl::unexpected(HelperFailure::wrong_answer("an answer out of turn"));
    return std::move(*results);
}

// The outcome of sending does not matter, since the process is stopped either way. No request may
// follow, because stop() closes the descriptor that input_ writes to.
void HelperSession::shut_down() {
    (void)send(evalbox::request_json(evalbox::Shutdown{}), answer_bound({}), kShutdownWrite);
    // A short chance for the helper to end by itself before stop() sends SIGKILL.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    process_.stop();
}

}  // namespace expressions
