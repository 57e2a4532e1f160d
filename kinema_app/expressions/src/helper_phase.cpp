// The helper's part of one evaluation: batches sent one at a time within the call's
// budget, every answer checked whole before anything of it is kept, failing batches
// halved until the one job that makes the helper fail is found.

#include <algorithm>
#include <deque>
#include <limits>

#include "answer_checks.hpp"
#include "client_state.hpp"
#include "platform/overloaded.hpp"

namespace expressions {
namespace {

using Clock = std::chrono::steady_clock;
using Batch = std::vector<std::size_t>;  // positions in the job list

constexpr std::size_t kFullBatch = 4096;

const std::string kWaiting = "waiting for the expression helper";

// What the steps of one run_helper_phase call share. `jobs` refers to that call's own parameter,
// so a Phase must not outlive it. The batch being sent has been popped and is not in `queue`.
struct Phase {
    ExpressionHelperClient::State& state;
    std::vector<HelperJob>& jobs;
    std::deque<Batch> queue;
};

// Every job of every batch still queued waits for the next call, with smaller batches.
void out_of_time(Phase& p) {
    // The caller has to push its unfinished batch back first, or those jobs would get no text and
    // not count towards the size.
    std::size_t largest = 0;
    for (const Batch& batch : p.queue) {
        largest = std::max(largest, batch.size());
        for (std::size_t i : batch) p.state.error_record.insert_or_assign(p.jobs[i].key, kWaiting);
    }
    // With 4096 as the largest batch still queued, the next call starts at 2048; a largest batch
    // of 1 gives 0, which is raised to 1.
    p.state.batch_size = std::max<std::size_t>(1, largest / 2);
}

// The batch in hand is passed separately because it has already left the queue.
void record_everywhere(Phase& p, const Batch& batch, const std::string& text) {
    for (std::size_t i : batch) p.state.error_record.insert_or_assign(p.jobs[i].key, text);
    for (const Batch& queued : p.queue) {
        for (std::size_t i : queued) p.state.error_record.insert_or_assign(p.jobs[i].key, text);
    }
}

bool no_value(const evalbox::JobResult& result) {
    bool none = true;
    result.values.for_each([&](std::optional<std::span<const double>> value) { none = none && !value; });
    return none;
}

void remember_refusal(ExpressionHelperClient::State& state, std::uint64_t job, const std::string& text) {
    // The map is emptied whole when full, which bounds its memory without tracking age; the
    // refusals lost are learned again if they recur.
    if (state.simple_refusals.size() >= ExpressionHelperClient::State::kMaxSimpleRefusals) {
        state.simple_refusals.clear();
    }
    state.simple_refusals.insert_or_assign(job, text);
}

// Runs only after answer_fault found nothing wrong, since it pairs results with jobs, and values
// with times, purely by position.
void store(Phase& p, const Batch& batch, const evalbox::Results& answer) {
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const evalbox::JobResult& result = answer.results[i];
        const HelperJob& entry = p.jobs[batch[i]];
        const double unit = unit_divisor(entry.job);
        std::size_t at = 0;
        bool out_of_range = false;
        result.values.for_each([&](std::optional<std::span<const double>> value) {
            // `at` advances before any early return, so a missing value still uses up its time:
            // with times 0, 1, 2 and no value at 1, the third entry is stored under 2.
            const double t = entry.job.times[at++];
            if (!value) return;
            // The limit applies to the number as the helper sent it, before the unit is divided
            // out. The other times of the job are still cached.
            if (beyond_magnitude(*value)) {
                out_of_range = true;
                return;
            }
            // A value may have at most four numbers here. With a unit of 100, a returned 50 is
            // cached as 0.5.
            std::array<double, 4> numbers{};
            for (std::size_t k = 0; k < value->size(); ++k) numbers[k] = (*value)[k] / unit;
            p.state.value_cache.insert(entry.job.id, time_key(t), std::span(numbers.data(), value->size()));
        });
        if (result.error && entry.simple && no_value(result)) remember_refusal(p.state, entry.job.id, *result.error);
        // The helper's own error takes precedence over the range text. A job with neither loses
        // its earlier error, so an expression that works again stops reporting one.
        if (result.error) {
            p.state.error_record.insert_or_assign(entry.key, *result.error);
        } else if (out_of_range) {
            p.state.error_record.insert_or_assign(entry.key, std::string(kOutOfRangeText));
        } else {
            p.state.error_record.erase(entry.key);
        }
    }
}

// One batch sent and answered, or why not.
tl::expected<void, HelperFailure> converse(Phase& p, const Batch& batch, Clock::duration limit) {
    // A helper that answered unasked after its last answer was taken is replaced rather
    // than blamed on this batch.
    if (const auto* running = std::get_if<HelperSession>(&p.state.helper_state);
        running && running->spoke_out_of_turn()) {
        // Dropping the session also ends its process, and the idle state makes the next step start
        // a new one within the same call.
        p.state.helper_state = HelperIdle{};
    }
    if (std::holds_alternative<HelperIdle>(p.state.helper_state)) {
        auto session = HelperSession::start(p.state.helper, p.state.settings);
        // The state stays idle here; run_helper_phase is what turns a failed start into
        // HelperUnavailable.
        if (!session) return tl::unexpected(std::move(session.error()));
        p.state.helper_state.emplace<HelperSession>(std::move(*session));
    }
    std::vector<const Job*> jobs;
    jobs.reserve(batch.size());
    for (std::size_t i : batch) jobs.push_back(&p.jobs[i].job);
    auto answer = std::get<HelperSession>(p.state.helper_state).evaluate(jobs, limit);
    if (!answer) return tl::unexpected(std::move(answer.error()));
    if (auto detail = answer_fault(jobs, *answer))
        return tl::unexpected(HelperFailure::wrong_answer(std::move(*detail)));
    store(p, batch, *answer);
    return {};
}

std::size_t times_in(const Phase& p, const Batch& batch) {
    std::size_t n = 0;
    for (std::size_t i : batch) n += p.jobs[i].job.times.size();
    return n;
}

}  // namespace

void run_helper_phase(ExpressionHelperClient::State& state, std::vector<HelperJob> jobs) {
    if (const auto* unavailable = std::get_if<HelperUnavailable>(&state.helper_state)) {
        for (const HelperJob& job : jobs) state.error_record.insert_or_assign(job.key, unavailable->text);
        return;
    }
    const ClientSettings& s = state.settings;
    const Clock::time_point deadline = Clock::now() + s.call_budget;
    Phase p{state, jobs, {}};
    // At least 1, or the loop below would never advance. Ten jobs at size 4 become batches of 4, 4
    // and 2.
    const std::size_t size = std::max<std::size_t>(state.batch_size, 1);
    for (std::size_t begin = 0; begin < jobs.size(); begin += size) {
        Batch batch(std::min(size, jobs.size() - begin));
        for (std::size_t k = 0; k < batch.size(); ++k) batch[k] = begin + k;
        p.queue.push_back(std::move(batch));
    }

    bool first = true;
    while (!p.queue.empty()) {
        Batch batch = std::move(p.queue.front());
        p.queue.pop_front();
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            p.queue.push_front(std::move(batch));
            return out_of_time(p);
        }
        // The first batch is not cut by the call's budget, so each call that gets to send can make
        // progress even when the budget is shorter than one batch needs.
        const Clock::duration remaining = first ? Clock::duration::max() : deadline - now;
        first = false;
        const Clock::duration own =
            std::min<Clock::duration>(s.batch_time_cap, s.reply_time + s.time_per_value * times_in(p, batch));
        // Later batches get what is left of the budget, but no less than reply_time. With 5 s of
        // its own, 2 s remaining and a reply_time of 1 s, a batch gets 2 s.
        const Clock::duration limit = std::min(own, std::max<Clock::duration>(s.reply_time, remaining));

        auto done = converse(p, batch, limit);
        if (done) continue;
        const HelperFailure& failure = done.error();
        const std::string text = expression_failure_message(failure);
        if (failure.kind == HelperFailure::Kind::CannotRun) {
            // Starting is not tried again: later calls stop at the check at the top and record
            // this same text.
            state.helper.clear();
            state.helper_state = HelperUnavailable{text};
            return record_everywhere(p, batch, text);
        }
        // The helper failed in conversation: killed now, a new one for the next batch.
        state.helper_state = HelperIdle{};
        // The limit had been shortened by the budget, so the timeout proves nothing against these
        // jobs. They wait for the next call instead of being halved or blamed.
        if (failure.kind == HelperFailure::Kind::TimedOut && limit < own) {
            p.queue.push_front(std::move(batch));
            return out_of_time(p);
        }
        // A job that failed alone is the culprit, and the remaining batches go on without it.
        if (batch.size() == 1) {
            const HelperJob& job = jobs[batch.front()];
            state.failure_record.insert_or_assign(job.key, FailureEntry{job.digest, text});
            state.error_record.insert_or_assign(job.key, text);
            continue;
        }
        // The second half is pushed first so that the first half is sent next, keeping job order.
        // Five jobs split into 2 and 3, so neither half is empty and the halving ends at single
        // jobs.
        const auto half = static_cast<std::ptrdiff_t>(batch.size() / 2);
        p.queue.push_front(Batch(batch.begin() + half, batch.end()));
        p.queue.push_front(Batch(batch.begin(), batch.begin() + half));
    }
    // Reached only when the queue ran empty, so a size reduced by an earlier call lasts until one
    // call gets through all its jobs.
    state.batch_size = kFullBatch;
}

}  // namespace expressions
