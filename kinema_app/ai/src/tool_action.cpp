/*
 * Builds the action that carries out an approved call. `tool_action` packs the window, a weak
 * editor, the composition asked for and the payload into a callable. When that runs with a reply
 * slot, it visits the payload, and `RunExecutor` passes its arguments to the matching editor
 * command along with a `PendingCall` that sends the command's reply back through the slot.
 */
#include "ai/tool_action.hpp"

#include <optional>
#include <utility>

#include "editor/commands/assistant_tools.hpp"

namespace ai {

namespace commands = editor::commands;

namespace {

// The executor of the payload's tool.
struct RunExecutor {
    editor::Editor& editor;
    editor::EditorHost& host;
    // Refers to a local of the action, so an executor is good only during the visit it was made
    // for.
    const std::optional<editor::CompView>& asked_for;
    commands::PendingCall call;

    void operator()(const commands::AddLayerArguments& a) {
        commands::run_add_layer_tool(editor, host, asked_for, call, a);
    }
    void operator()(const commands::AddTextArguments& a) {
        commands::run_add_text_tool(editor, host, asked_for, call, a);
    }
    void operator()(const commands::SetKeyframeArguments& a) {
        commands::run_set_keyframe_tool(editor, host, asked_for, call, a);
    }
    void operator()(const commands::ApplyPresetArguments& a) {
        commands::run_apply_preset_tool(editor, host, asked_for, call, a);
    }
    void operator()(const commands::RenderArguments& a) {
        commands::run_render_tool(editor, host, asked_for, std::move(call), a);
    }
};

}  // namespace

commands::PendingCall pending_call(shell::ai::ReplySlot slot) {
    // The callable owns the slot, so a command can keep it and reply after the visit has returned.
    return [slot = std::move(slot)](commands::ToolReply reply) {
        if (reply) {
            shell::ai::reply_to_assistant(slot, bridge::ToolOutput{std::move(*reply), std::nullopt, std::nullopt});
        } else {
            shell::ai::reply_to_assistant(slot, tl::unexpected(std::move(reply.error())));
        }
    };
}

shell::ai::ToolAction tool_action(gui::WindowHandle window, editor::controller::WeakEditor editor,
                                  editor::CompView asked_for, ToolPayload payload) {
    return [window, editor = std::move(editor), asked_for, payload = std::move(payload)](shell::ai::ReplySlot slot,
                                                                                         gui::App& app) {
        // The window may have been closed while the approval was pending; then no command is run.
        if (app.window(window) == nullptr) return;
        // The commands take an optional, and a named local gives the executor's reference
        // something that lasts through the visit.
        const std::optional<editor::CompView> asked(asked_for);
        editor::controller::update_editor(app, editor, [&](editor::Editor& e, editor::EditorHost& host) {
            std::visit(RunExecutor{e, host, asked, pending_call(std::move(slot))}, payload);
        });
    };
}

}  // namespace ai
