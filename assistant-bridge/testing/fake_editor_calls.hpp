#pragma once
// The editor's side of MCP tool calls, faked: every call it received, each answered by
// `answer`, or held until released or aborted; the answers a handler gave; and the app's
// identity that the tests serve.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bridge/app_identity.hpp"
#include "bridge/mcp_server.hpp"
#include "platform/json.hpp"

namespace bridge::testing {

inline const AppIdentity kApp{"brisa-kinema", "Kinema Works", "works.kinema.editor", "1.2.1"};

struct ReceivedCall {
    std::string tool;
    std::string args;  // as JSON text
    std::string label;
    const CallTicket* ticket = nullptr;
};

class FakeEditorCalls {
public:
    // The answer to a call that is not held.
    std::function<ToolResult(const ReceivedCall&)> answer = [](const ReceivedCall&) {
        return ToolResult(ToolOutput{"done", {}, {}});
    };
    // Calls to these tools wait until released or aborted; an aborted one fails.
    std::set<std::string> held_tools;

    McpCalls calls() {
        return {[this](std::string_view tool, const platform::json::Value& args, std::string_view label,
                       const std::shared_ptr<CallTicket>& ticket) {
                    return run(
                        ReceivedCall{std::string(tool), platform::json::dump(args), std::string(label), ticket.get()});
                },
                [this](CallTicket& ticket) {
                    {
                        const std::lock_guard lock(mutex_);
                        aborted_.push_back(&ticket);
                    }
                    changed_.notify_all();
                }};
    }

    void release(const std::string& tool) {
        {
            const std::lock_guard lock(mutex_);
            released_.insert(tool);
        }
        changed_.notify_all();
    }

    // Waits (up to 10 seconds) until `count` calls arrived; a copy of them all.
    std::vector<ReceivedCall> wait_for(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return received_.size() >= count; });
        return received_;
    }
    std::vector<const CallTicket*> aborted() {
        const std::lock_guard lock(mutex_);
        return aborted_;
    }

private:
    ToolResult run(ReceivedCall call) {
        std::unique_lock lock(mutex_);
        received_.push_back(call);
        changed_.notify_all();
        if (held_tools.contains(call.tool)) {
            changed_.wait_for(lock, std::chrono::seconds(10),
                              [&] { return released_.contains(call.tool) || was_aborted(call.ticket); });
            if (was_aborted(call.ticket)) return tool_failure(ToolErrorCode::Off, "aborted");
        }
        lock.unlock();
        return answer(call);
    }
    bool was_aborted(const CallTicket* ticket) const {
        for (const CallTicket* t : aborted_) {
            if (t == ticket) return true;
        }
        return false;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<ReceivedCall> received_;
    std::vector<const CallTicket*> aborted_;
    std::set<std::string> released_;
};

// One call's answer, as JSON text once it came.
class AnswerBox {
public:
    CallAnswer sink() {
        return [promise = promise_](platform::json::Value result) { promise->set_value(platform::json::dump(result)); };
    }
    // The answer, or "no answer" after 10 seconds.
    std::string wait() {
        if (future_.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return "no answer";
        return future_.get();
    }
    bool ready() const { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

private:
    std::shared_ptr<std::promise<std::string>> promise_ = std::make_shared<std::promise<std::string>>();
    std::shared_future<std::string> future_ = promise_->get_future().share();
};

}  // namespace bridge::testing
