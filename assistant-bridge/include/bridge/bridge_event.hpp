#pragma once
// What the bridge server reports to the editor over its one event channel.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "bridge/tool_result.hpp"
#include "platform/json.hpp"

namespace bridge {

// One admitted call. `reply` carries its one answer back to the waiting connection; a call
// dropped unanswered lets the connection answer the assistant itself.
struct AssistantCall {
    std::string client;
    std::string tool;
    platform::json::Value args;
    std::uint64_t id = 0;
    std::uint64_t connection = 0;
    std::function<void(ToolResult)> reply;
};

struct Connected {
    std::string client;
    std::uint64_t connection = 0;
};
struct Disconnected {
    std::uint64_t connection = 0;
};
struct Refused {
    std::string reason;
};

using BridgeEvent = std::variant<Connected, Disconnected, Refused, AssistantCall>;

}  // namespace bridge
