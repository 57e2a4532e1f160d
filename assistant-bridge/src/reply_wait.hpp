#pragma once
// One answer on its way from the session to the connection thread that waits for it.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "bridge/tool_result.hpp"

namespace bridge {

class ReplyWait {
public:
    ReplyWait();

    // The call's reply sender. Only its first answer counts; once every copy of it is gone,
    // answered or not, the wait ends.
    std::function<void(ToolResult)> sender();
    // The answer, or nothing when the sender went unanswered or the wait was given up.
    std::optional<ToolResult> wait();
    // Ends the wait without an answer (the server stops); a later answer is dropped.
    void give_up();

    struct State {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<ToolResult> answer;
        bool closed = false;
        void close(std::optional<ToolResult> result);
    };

private:
    std::shared_ptr<State> state_;
};

}  // namespace bridge
