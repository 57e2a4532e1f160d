/*
 * Exports a composition at the assistant's request, in stages that outlast the function. It checks
 * the document and composition, asks the user for a path, starts the export and answers the call
 * when the job ends. Each way out answers the call once: a missing document, a missing
 * composition, no path chosen, or the job's outcome.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "assistant_call_document.hpp"
#include "document/display_name.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/documents.hpp"
#include "editor/commands/assistant_tools.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/export_commands.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

// How the export ended, as the assistant hears it.
ToolReply render_reply(const document::JobOutcome& outcome) {
    // The outcome's text means different things by kind: a finished job's is shown as a display
    // name, a failed job's is the reason. A cancelled job leaves the switch for the shared ending.
    switch (outcome.kind) {
        case document::JobOutcome::Kind::Finished:
            return fmt::format("Rendered {}.", document::display_name(outcome.text));
        case document::JobOutcome::Kind::Failed:
            return tl::unexpected(ToolError{ToolErrorCode::Failed, fmt::format("The render failed: {}", outcome.text)});
        case document::JobOutcome::Kind::Cancelled: break;
    }
    return tl::unexpected(ToolError{ToolErrorCode::Failed, "The render was cancelled."});
}

}  // namespace

void run_render_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for, PendingCall call,
                     const RenderArguments& arguments) {
    const document::DocumentSession* session = call_document(editor, asked_for, call);
    if (!session) return;
    const model::Project& project = document::current_project(*session);
    const std::size_t c = model::position_of(project.comps, asked_for->comp);
    // position_of returns the list's size when no composition has the id, so this test must come
    // before the index is used.
    if (c == project.comps.size()) {
        report_refusal(host, animation::refusal_text(animation::Refusal::NoComp));
        answer_failure(call, std::string(kNothingChanged));
        return;
    }
    const std::string& name = project.comps[c].name;
    exports::ExportSettings settings;
    settings.scale = 1.0;
    // The call says whether to render the whole composition; the export asks the opposite
    // question, whether to keep to the work area.
    settings.use_work_area = !arguments.whole;
    settings.dizore_blur = true;
    settings.include_sound = true;
    settings.format = arguments.format;
    // The callback may run after this function has returned, so it holds its own copies of the
    // view, settings and call. The editor and host are held by reference and must outlive it.
    host.ask_save_path(default_export_folder(*session), export_file_name(name, arguments.format),
                       [&editor, &host, view = *asked_for, settings,
                        call = std::move(call)](std::optional<std::filesystem::path> path) {
                           // No path means the user backed out; the call still needs its answer,
                           // or the assistant would wait for one.
                           if (!path) {
                               answer_failure(call, "The user did not choose where to save it.");
                               return;
                           }
                           // Session and composition travel as numbers, not pointers, since either
                           // may be gone by the time a path is chosen. The job's callback takes
                           // its own copy of the call for the final reply.
                           export_destination_chosen(
                               editor, host, view.session, view.comp,
                               with_export_extension(std::move(*path), settings.format), settings,
                               [call](const document::JobOutcome& outcome) { call(render_reply(outcome)); });
                       });
}

}  // namespace editor::commands
