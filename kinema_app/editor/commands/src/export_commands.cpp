/*
 * Takes an export from the user's command to the queue. The destination prompt is answered through
 * a callback, so the document is remembered by session number and looked up again once a path is
 * chosen. A picture sequence asks for a folder and other formats ask for a file, and both end in
 * the same function, which completes the settings and queues the job.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/history/edit_history.hpp"
#include "document/sessions/session_view.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/export_commands.hpp"
#include "export/file_stem.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

void open_render_sheet(Editor& editor, EditorHost& host) {
    if (!current_session(editor)) return;
    host.open_render_sheet();
}

void prompt_export_destination(Editor& editor, EditorHost& host, const exports::ExportSettings& settings) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    // The number and composition are copied now, so the export keeps to what was in view when
    // asked, even if the user switches while the prompt is open.
    const std::uint32_t number = session->session_number;
    const std::uint64_t composition = session->comp_in_view;
    const model::Composition* comp = document::comp_in_view(editor.documents);
    const std::string name = comp ? comp->name : std::string();
    if (settings.format == exports::ExportFormat::PngSequence) {
        const std::string_view prompt = model::ui_strings().text(model::UiRow::FolderForThePngPictures);
        // The pictures get their own place inside the chosen folder: a folder `Movies` and a stem
        // `Intro` give `Movies/Intro`.
        const auto chosen_folder = [number, composition, stem = exports::file_stem_from_name(name), settings](
                                       Editor& later, EditorHost& later_host,
                                       std::vector<std::filesystem::path> chosen) {
            if (!chosen.empty())
                export_destination_chosen(later, later_host, number, composition, chosen.front() / stem, settings);
        };
        host.ask_open_paths(OpenPrompt{false, true, false, std::string(prompt)}, chosen_folder);
        return;
    }
    host.ask_save_path(default_export_folder(*session), export_file_name(name, settings.format),
                       [&editor, &host, number, composition, settings](std::optional<std::filesystem::path> path) {
                           // A dismissed prompt gives no path, and nothing is queued.
                           if (!path) return;
                           export_destination_chosen(editor, host, number, composition,
                                                     with_export_extension(std::move(*path), settings.format),
                                                     settings);
                       });
}

void export_destination_chosen(Editor& editor, EditorHost& host, std::uint32_t session_number,
                               std::uint64_t composition, std::filesystem::path output,
                               exports::ExportSettings settings, document::ReplySlot reply) {
    const document::DocumentSession* session = document::find_session(editor.documents, session_number);
    // The document may have been closed while the prompt was open, in which case its number finds
    // nothing.
    if (!session || !editor.export_queue) return;
    // The path is copied into the settings before `output` is moved into the request below.
    settings.path = output.string();
    settings.composition = composition;
    settings.gif_frame_rate = 15.0;
    // The job gets the document's state and path as they are at this point.
    const document::CurrentDocument asked_for{document::current_state(*session), session->path};
    // The tour steps belong to the asked-for document's tour, whichever document is current then.
    std::function<void(std::string_view)> tour_step;
    if (std::optional<std::string> tour = document::template_tour_id(session->template_origin)) {
        // The tour's id is moved into the callback, so a later step does not need the session.
        // Without a tour the callback stays empty.
        tour_step = [&host, tour = std::move(*tour)](std::string_view step) { host.advance_running_tour(tour, step); };
    }
    editor.export_queue->queue_export_job(asked_for, document::ExportRequest{std::move(output), std::move(settings)},
                                          std::move(reply), std::move(tour_step));
}

}  // namespace editor::commands
