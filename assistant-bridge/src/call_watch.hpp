#pragma once
// The tool calls in flight and their deadlines: one thread wakes at the earliest deadline
// and hands each call whose time ran out to the handler's time-out. The calls are kept in
// the order of their deadlines, so the earliest is the first.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "bridge/bridge_client.hpp"
#include "bridge/mcp_server.hpp"
#include "platform/thread_start.hpp"

namespace bridge {

struct PendingCall {
    std::shared_ptr<CallTicket> ticket = std::make_shared<CallTicket>();
    std::chrono::steady_clock::time_point deadline;
    CallAnswer answer;
    std::uint64_t sequence = 0;  // set by `CallWatch::add`: tells calls of one deadline apart

    // True for the first caller only: the one that answers the call.
    bool take() { return !answered_.exchange(true); }

private:
    std::atomic<bool> answered_{false};
};

class CallWatch {
public:
    using Expired = std::function<void(PendingCall& call)>;

    explicit CallWatch(Expired on_expired) : on_expired_(std::move(on_expired)) {}
    // Stops: see `stop`.
    ~CallWatch();
    CallWatch(const CallWatch&) = delete;
    CallWatch& operator=(const CallWatch&) = delete;

    // Whether the call is watched: false once stopped, or when the thread could not start.
    // Its deadline must be set and stay as it is.
    [[nodiscard]] bool add(std::shared_ptr<PendingCall> call);
    // The call is settled: its deadline no longer matters.
    void remove(const PendingCall& call);
    std::vector<std::shared_ptr<PendingCall>> in_flight();

    // Ends the thread and waits for it; no deadline fires afterwards.
    void stop();

private:
    void run();

    using Key = std::pair<std::chrono::steady_clock::time_point, std::uint64_t>;

    const Expired on_expired_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<Key, std::shared_ptr<PendingCall>> calls_;
    std::uint64_t next_sequence_ = 0;
    std::optional<platform::Thread> thread_;
    bool stopping_ = false;
};

}  // namespace bridge
