// The editor's reading of the helper's answers: the first bytes give the shape of the
// request answered (how many jobs, how many times each); the rest is read as a stream of
// frames, and once more as the body of one frame, by the answer reader, within the length
// that request allows, and every results answer is checked as the client checks it.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "answer_checks.hpp"
#include "answer_queue.hpp"
#include "answer_reader.hpp"

namespace {

constexpr std::size_t kMostJobs = 7;

// A descriptor that reads `bytes` and then ends, or -1.
int reading_of(std::string_view bytes) {
    const int fd = ::memfd_create("answers", MFD_CLOEXEC);
    if (fd < 0) return -1;
    while (!bytes.empty()) {
        const ssize_t w = ::write(fd, bytes.data(), bytes.size());
        if (w <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(w));
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Two answers due, as when the client's next request follows; a third frame is out of turn.
void read_answers(std::string_view bytes, std::span<const expressions::Job* const> jobs) {
    const int fd = reading_of(bytes);
    if (fd < 0) return;
    expressions::AnswerQueue queue;
    queue.expect(expressions::answer_bound(jobs));
    queue.expect(expressions::answer_bound(jobs));
    expressions::run_answer_reader({fd, -1}, queue);
    std::optional<expressions::Answer> answer;
    while (queue.wait_for(std::chrono::seconds(0), answer) == expressions::AnswerQueue::Wait::Answered) {
        if (*answer) {
            if (const auto* results = std::get_if<evalbox::Results>(&**answer)) {
                (void)expressions::answer_fault(jobs, *results);
            }
        }
        answer.reset();
    }
}

std::string framed(std::string_view body) {
    std::string out = "EXP1";
    const auto n = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
    return out.append(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t count = std::min<std::size_t>(data[0] % (kMostJobs + 1), size - 1);
    std::vector<expressions::Job> jobs(count);
    std::vector<const expressions::Job*> asked;
    for (std::size_t i = 0; i < count; ++i) {
        jobs[i].id = i;
        jobs[i].times.assign(data[1 + i], 0.0);
        asked.push_back(&jobs[i]);
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1 + count, size - 1 - count);
    read_answers(rest, asked);
    read_answers(framed(rest), asked);
    return 0;
}
