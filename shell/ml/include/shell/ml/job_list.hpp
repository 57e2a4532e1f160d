#pragma once
// The job list that model downloads run on: each job's entry is shared between the list and
// the job's thread, which writes its progress (atomically) and its outcome (under the entry's
// lock) and reads its cancel request. Changes worth showing send the job's number on the
// list's notification channel, which wakes the main thread.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace shell::ml {

// How a download ended.
struct DownloadOutcome {
    enum class Kind : std::uint8_t { Done, Cancelled, Failed };
    Kind kind = Kind::Done;
    std::string text;  // the failure's text; empty otherwise

    static DownloadOutcome done() { return {Kind::Done, {}}; }
    static DownloadOutcome cancelled() { return {Kind::Cancelled, {}}; }
    static DownloadOutcome failed(std::string text) { return {Kind::Failed, std::move(text)}; }
    bool operator==(const DownloadOutcome&) const = default;
};

// A bounded channel of job numbers (256 slots). Any thread sends; the owner takes them on
// its own thread. `wake` runs on the sender's thread after a number went into an empty
// channel, so one wake-up covers every number sent until the owner takes them.
class JobNotifications {
public:
    static constexpr std::size_t kSlots = 256;

    // False when the channel is full or closed: the number is dropped.
    bool try_send(std::uint64_t number);
    // Everything sent since the last call, in order.
    std::vector<std::uint64_t> take_all();
    void set_wake(std::function<void()> wake);
    // Later sends are dropped.
    void close();

private:
    std::mutex lock_;
    std::deque<std::uint64_t> numbers_;
    std::function<void()> wake_;
    bool closed_ = false;
};

class JobEntry {
public:
    JobEntry(std::string name, std::uint64_t number) : name_(std::move(name)), number_(number) {}

    const std::string& name() const { return name_; }
    std::uint64_t number() const { return number_; }
    float progress() const { return progress_.load(std::memory_order_relaxed); }
    // The previous value.
    float swap_progress(float value) { return progress_.exchange(value, std::memory_order_relaxed); }
    bool cancel_requested() const { return cancel_.load(std::memory_order_relaxed) != 0; }
    void request_cancel() { cancel_.store(1, std::memory_order_relaxed); }
    std::optional<DownloadOutcome> outcome() const;
    void set_outcome(DownloadOutcome outcome);

private:
    const std::string name_;
    const std::uint64_t number_;
    std::atomic<float> progress_{0.0f};
    std::atomic<std::uint8_t> cancel_{0};
    mutable std::mutex lock_;
    std::optional<DownloadOutcome> outcome_;
};

struct JobSnapshot {
    std::string name;
    std::uint64_t number = 0;
    float progress = 0.0f;
    std::optional<DownloadOutcome> outcome;
};

class JobList {
public:
    JobList() : notifications_(std::make_shared<JobNotifications>()) {}

    // Numbers the job (1, 2, ...) and appends its entry: no outcome, progress 0, no cancel.
    std::shared_ptr<JobEntry> register_job(std::string name);
    // Every entry, in the order they were added.
    std::vector<JobSnapshot> snapshot() const;
    // Asks the first job with `number` to stop; nothing when there is none.
    void cancel(std::uint64_t number);
    const std::shared_ptr<JobNotifications>& notifications() const { return notifications_; }

    // Stores `value` clamped to 0..1 and sends the entry's number when it reached 1 or moved
    // by at least 0.01 from the value it replaced.
    static void set_progress(JobEntry& entry, JobNotifications& notifications, float value);

private:
    mutable std::mutex lock_;
    std::uint64_t counter_ = 0;
    std::vector<std::shared_ptr<JobEntry>> entries_;
    std::shared_ptr<JobNotifications> notifications_;
};

}  // namespace shell::ml
