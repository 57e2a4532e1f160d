#pragma once
// The single-use holder through which a tool action answers its call. Copies share one
// holder; when the last copy goes while the holder still has its sender, the call is
// answered "cancelled".

#include <memory>
#include <optional>

#include "bridge/tool_result.hpp"
#include "shell/ai/one_shot.hpp"

namespace shell::ai {

using ResultSender = OneShot<bridge::ToolResult>::Sender;

inline constexpr std::string_view kClosedUnfinished = "The user closed it without finishing.";

class ReplySlot {
public:
    explicit ReplySlot(ResultSender sender) : holder_(std::make_shared<Holder>(std::move(sender))) {}

private:
    friend void reply_to_assistant(const ReplySlot& slot, bridge::ToolResult result);
    // Never copied: a copy's end would answer early.
    struct Holder {
        explicit Holder(ResultSender s) : sender(std::move(s)) {}
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        std::optional<ResultSender> sender;
        ~Holder() {
            if (sender) {
                sender->try_send(
                    bridge::tool_failure(bridge::ToolErrorCode::Cancelled, std::string(kClosedUnfinished)));
            }
        }
    };
    std::shared_ptr<Holder> holder_;
};

// Sends `result` when the slot still has its sender; a second answer is dropped.
inline void reply_to_assistant(const ReplySlot& slot, bridge::ToolResult result) {
    if (auto sender = std::exchange(slot.holder_->sender, std::nullopt)) sender->try_send(std::move(result));
}

}  // namespace shell::ai
