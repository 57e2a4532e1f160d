#include "answer_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "evalbox/response.hpp"
#include "platform/thread_start.hpp"

namespace expressions {
namespace {

// Reads what the error output holds now into the queue; closes it at its end.
void drain_errors(int& fd, AnswerQueue& queue) {
    char buf[4096];
    while (fd >= 0) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return;
        if (n == 0) {
            ::close(fd);
            fd = -1;
            return;
        }
        queue.keep_error_output(std::string_view(buf, static_cast<std::size_t>(n)));
    }
}

// Waits until the output can be read, draining the error output while it waits.
void wait_for_output(HelperPipes& pipes, AnswerQueue& queue) {
    for (;;) {
        pollfd fds[2] = {{pipes.output, POLLIN, 0}, {pipes.errors, POLLIN, 0}};
        const int ready = ::poll(fds, pipes.errors >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return;
        if (fds[1].revents != 0) drain_errors(pipes.errors, queue);
        if (fds[0].revents != 0) return;
    }
}

// One frame, read whole and parsed, or nothing when reading should stop before its body
// (it came out of turn, or the client is gone). A body longer than the request allows is
// refused before it is read, one holding more values than it allows while it is parsed,
// and one that is no response, as "a bad expression message: {}".
std::optional<Answer> read_response_frame(evalbox::InputStream& in, AnswerQueue& queue) {
    auto length = evalbox::read_frame_header(in);
    if (!length) return tl::unexpected(std::move(length.error()));
    const std::optional<AnswerBound> bound = queue.begin_answer();
    if (!bound) return std::nullopt;
    if (*length > bound->bytes) {
        return tl::unexpected(evalbox::FrameError::bad_message("an answer of " + std::to_string(*length) +
                                                               " bytes where at most " + std::to_string(bound->bytes) +
                                                               " fit the request"));
    }
    auto body = evalbox::read_frame_body(in, *length);
    if (!body) return tl::unexpected(std::move(body.error()));
    auto response = evalbox::parse_response(std::string_view(body->data(), body->size()), bound->values);
    if (!response) return tl::unexpected(evalbox::FrameError::bad_message(std::move(response.error())));
    return std::move(*response);
}

}  // namespace

void run_answer_reader(HelperPipes pipes, AnswerQueue& queue) {
    {
        auto in = std::make_unique<evalbox::InputStream>(pipes.output, [&] { wait_for_output(pipes, queue); });
        for (;;) {
            std::optional<Answer> next = read_response_frame(*in, queue);
            if (!next) break;
            Answer answer = std::move(*next);
            const bool failed = !answer;
            // What the helper said before it stopped is kept before the failure is told.
            if (failed) drain_errors(pipes.errors, queue);
            if (!queue.push(std::move(answer)) || failed) break;
        }
    }
    ::close(pipes.output);
    if (pipes.errors >= 0) ::close(pipes.errors);
    queue.close();
}

bool start_answer_reader(HelperPipes pipes, std::shared_ptr<AnswerQueue> queue) {
    return platform::start_thread({.name = "evalbox-reader"},
                                  [pipes, queue = std::move(queue)] { run_answer_reader(pipes, *queue); })
        .has_value();
}

}  // namespace expressions
