#pragma once
// A tool host with three tools ("look" reads, "edit" changes, "render" renders) and a bridge
// server that only counts its stops.

#include <span>

#include "bridge/tool_spec.hpp"
#include "shell/ai/session.hpp"

namespace shell::ai::testing {

inline platform::json::Value no_schema() { return {}; }

inline const bridge::ToolSpec kTools[] = {
    {"look", "Look", "", &no_schema, bridge::ToolKind::Read},
    {"edit", "Edit something", "", &no_schema, bridge::ToolKind::Edit},
    {"render", "Render", "", &no_schema, bridge::ToolKind::Render},
};

// "look" answers at once; "edit" and "render" ask, and their action answers "done" (or lets
// the slot go when `drop_reply` is set).
struct FakeHost final : ToolHost {
    std::span<const bridge::ToolSpec> tools() const override { return kTools; }
    bool waiting_for_user(gui::App&) const override { return waiting; }
    CallOutcome prepare_call(ToolCall call, gui::App&) const override {
        ++prepared;
        if (call.spec->kind == bridge::ToolKind::Read) return {CallOutcome::Done{bridge::ToolOutput{"looked", {}, {}}}};
        ChangeDescription texts{"Change it", {}, {}, std::string("Film"), call.spec->kind == bridge::ToolKind::Edit};
        return {CallOutcome::NeedsApproval{std::move(texts), [this](ReplySlot slot, gui::App&) {
                                               ++actions;
                                               if (!drop_reply)
                                                   reply_to_assistant(slot, bridge::ToolOutput{"done", {}, {}});
                                           }}};
    }
    mutable int prepared = 0;
    mutable int actions = 0;
    bool waiting = false;
    bool drop_reply = false;
};

struct FakeServer final : BridgeServer {
    void stop() override { ++stops; }
    int stops = 0;
};

}  // namespace shell::ai::testing
