// The editor's reading of the helper's answers: the first bytes give the shape of the
// request answered (how many jobs, how many times each); the rest is read as a stream of
// frames, and once more as the body of one frame, by the answer reader, within the length
// and the values that request allows, and every results answer is checked as the client
// checks it.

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
#include "pipe_fixture.hpp"

namespace {

constexpr std::size_t kMostJobs = 7;

// Two answers due, as when the client's next request follows; a third frame is out of turn.
void read_answers(std::string_view bytes, std::span<const expressions::Job* const> jobs) {
    const int fd = evalbox::testing::reading_of(bytes);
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
    read_answers(evalbox::testing::frame(rest), asked);
    return 0;
}
