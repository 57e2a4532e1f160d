// The importer's wait for a probe on a thread of its own.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <pthread.h>

#include "media-core/byte_source.hpp"
#include "media-core/media_file.hpp"
#include "media-core/probe.hpp"

namespace media_core {

namespace {

// Probes still running, answered or not. A probe blocked in the file system keeps its
// thread; beyond this many, new probes are refused rather than piling up threads.
constexpr int kMostRunning = 4;
std::atomic<int> running{0};

MediaError too_many_running() { return over_limit("too many files are still being read; try again in a moment"); }

// One place among the running probes, given back when the probe's thread ends.
class Slot {
public:
    static std::optional<Slot> take() {
        if (running.fetch_add(1) < kMostRunning) return Slot();
        running.fetch_sub(1);
        return std::nullopt;
    }
    Slot(Slot&& other) noexcept : held_(std::exchange(other.held_, false)) {}
    Slot& operator=(Slot&&) = delete;
    ~Slot() {
        if (held_) running.fetch_sub(1);
    }

private:
    Slot() = default;
    bool held_ = true;
};

struct Answer {
    std::mutex lock;
    std::condition_variable ready;
    std::optional<tl::expected<MediaProbe, MediaError>> result;
    bool stopped = false;  // the thread ended without an answer
    std::atomic<bool> unwanted{false};  // the wait is over: the probe's reads give up
};

// The first bytes that name the container.
tl::expected<std::vector<std::uint8_t>, MediaError> first_bytes(const MediaFile& file) {
    std::vector<std::uint8_t> head(std::min<std::uint64_t>(file.size(), 512));
    FileSource source(file.fd());
    if (auto r = source.read_exact(0, head); !r) return tl::unexpected(std::move(r.error()));
    return head;
}

// Holds `answer`, and with it the stop flag of `input`, until the probe has returned.
void run_probe(Prober probe, ProbeInput input, MediaFile file, Slot, std::shared_ptr<Answer> answer) {
    pthread_setname_np(pthread_self(), "media-probe");
    std::optional<tl::expected<MediaProbe, MediaError>> result;
    try {
        result = probe(input, file);
    } catch (...) {
        result.reset();
    }
    {
        std::lock_guard guard(answer->lock);
        if (result) answer->result = std::move(*result);
        else answer->stopped = true;
    }
    answer->ready.notify_one();
}

}  // namespace

tl::expected<MediaProbe, MediaError> probe_file(const std::filesystem::path& path, const MediaLimits& limits,
                                                Prober probe) {
    auto file = open_media_file(path, limits);
    if (!file) return tl::unexpected(std::move(file.error()));
    auto head = first_bytes(*file);
    if (!head) return tl::unexpected(std::move(head.error()));
    auto slot = Slot::take();
    if (!slot) return tl::unexpected(too_many_running());
    auto answer = std::make_shared<Answer>();
    ProbeInput input{path, limits, file->size(), sniff_container(*head), &answer->unwanted};
    try {
        std::thread(run_probe, probe, std::move(input), std::move(*file), std::move(*slot), answer).detach();
    } catch (const std::system_error& e) {
        return tl::unexpected(MediaError::io(e.code()));
    }
    std::unique_lock wait(answer->lock);
    if (!answer->ready.wait_for(wait, limits.probe_timeout, [&] { return answer->result || answer->stopped; })) {
        answer->unwanted = true;
        return tl::unexpected(MediaError::of(MediaError::Kind::Timeout, "reading the file"));
    }
    if (!answer->result) return tl::unexpected(decode_failed("the probe stopped"));
    return std::move(*answer->result);
}

}  // namespace media_core
