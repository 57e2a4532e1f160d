/*
 * Carries one assistant tool call from its name to an outcome. It finds the app window, takes a
 * snapshot of the document and then picks the tool by name. Reading tools are answered at once
 * with `Done`; the changing and rendering ones are only checked here and come back as
 * `NeedsApproval`, holding the texts to show and an action to run later. Failures on the way, from
 * a missing window to bad arguments, also end as `Done` with an error inside.
 */
#include "ai/run_ai_tool.hpp"

#include <string_view>
#include <utility>

#include "ai/document_snapshot.hpp"
#include "ai/edit_requests.hpp"
#include "ai/parse_tool_args.hpp"
#include "ai/read_tools.hpp"
#include "ai/tool_action.hpp"
#include "media-core/movie_settings.hpp"

namespace ai {

namespace {

using shell::ai::CallOutcome;

CallOutcome done(bridge::ToolResult result) { return {CallOutcome::Done{std::move(result)}}; }

bridge::ToolError args_error(const ArgsError& error) {
    const bridge::ToolErrorCode code = error.kind == ArgsError::Kind::TooLarge
                                           ? bridge::ToolErrorCode::TooLarge
                                           : bridge::ToolErrorCode::InvalidArguments;
    return {code, error.display()};
}

// What one call has to work with.
struct CallContext {
    // Both members are references to locals of `run_ai_tool`, so a context must not outlive that
    // call. Whatever the later action needs is therefore copied or moved into it.
    const AppWindow& found;
    const DocumentSnapshot& snapshot;

    // `run(record)` once the arguments read as the record `R`.
    template <class R, class F>
    CallOutcome with_args(const platform::json::Value& args, F&& run) const {
        // The record lives in this frame and `run` is called before it ends, so `run` must not
        // keep a reference to it.
        const tl::expected<R, ArgsError> parsed = parse_tool_args<R>(args);
        if (!parsed) return done(tl::unexpected(args_error(parsed.error())));
        return run(*parsed);
    }

    // The change `check(record, snapshot)` answers, waiting for the user.
    template <class R, class Check>
    CallOutcome edit(const platform::json::Value& args, Check check) const {
        return with_args<R>(args, [&](const R& record) {
            // Checked before the user is asked, so a request that fails is refused without an
            // approval.
            Checked<EditRequest> request = check(record, snapshot);
            if (!request) return done(tl::unexpected(std::move(request.error())));
            // Every check has required a composition in view.
            const editor::CompView asked_for{snapshot.document_id, snapshot.comp->id};
            // The action remembers which document and composition were in view when the call was
            // made, as the view may have changed by the time the user agrees. It holds the editor
            // weakly, so that a pending approval does not keep a closed editor alive.
            return CallOutcome{CallOutcome::NeedsApproval{
                std::move(request->texts),
                tool_action(found.window, found.editor.downgrade(), asked_for, std::move(request->payload))}};
        });
    }
};

}  // namespace

CallOutcome run_ai_tool(shell::ai::ToolCall call, gui::App& app) {
    const tl::expected<AppWindow, bridge::ToolError> found = find_app_window(app);
    if (!found) return done(tl::unexpected(found.error()));
    const editor::Editor& editor = app.read(found->editor);
    // Taken once, so the check and the remembered composition describe the same state.
    const DocumentSnapshot snapshot = take_snapshot(editor);
    const CallContext context{*found, snapshot};
    const platform::json::Value& args = call.args;
    const std::string_view name = call.spec->name;
    if (name == "app_status")
        return context.with_args<NoArgs>(args, [&](const NoArgs&) { return done(app_status(editor, snapshot)); });
    if (name == "list_comps")
        return context.with_args<NoArgs>(args, [&](const NoArgs&) { return done(list_comps(snapshot)); });
    if (name == "list_layers")
        return context.with_args<LayersArgs>(args, [&](const LayersArgs& a) { return done(list_layers(a, snapshot)); });
    if (name == "add_layer") return context.edit<AddLayerArgs>(args, &check_add_layer);
    if (name == "add_text") return context.edit<AddTextArgs>(args, &check_add_text);
    if (name == "set_keyframe") return context.edit<KeyArgs>(args, &check_set_keyframe);
    if (name == "apply_preset") return context.edit<PresetArgs>(args, &check_apply_preset);
    if (name == "render") {
        // Wrapped in a lambda because `check_render` takes the available codecs as a third
        // argument, while `edit` passes just the record and the snapshot.
        return context.edit<RenderArgs>(args, [](const RenderArgs& a, const DocumentSnapshot& s) {
            return check_render(a, s, media_core::available_video_codecs());
        });
    }
    // An unmatched name is answered as a failed result, like other errors.
    return done(bridge::tool_failure(bridge::ToolErrorCode::UnknownTool, "This app has no such tool."));
}

}  // namespace ai
