/*
 * Shows the export jobs as a short list, the last of the queue first, each with its name, a status
 * and, while it waits or runs, a cancel button. The jobs are turned into plain rows when the list
 * is constructed, and `build` draws from those rows alone. Cancelling goes by job id through the
 * weak handle to the editor, so progress or a new state shows only in a list constructed later.
 */
#include "editor/views/export_queue_list.hpp"

#include <cmath>
#include <utility>
#include <variant>

#include "editor/commands/background_answers.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/clamp.hpp"
#include "platform/placeholders.hpp"
#include "ui/components/button.hpp"
#include "ui/handler.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"
#include "ui/widget_strings.hpp"

namespace editor::views {

namespace {

using namespace gui;
using ui::components::button::Button;
using ui::components::button::ButtonSize;
using ui::components::button::ButtonVariant;

model::UiRow outcome_row(document::JobOutcome::Kind kind) {
    switch (kind) {
        case document::JobOutcome::Kind::Finished: return model::UiRow::JobDone;
        case document::JobOutcome::Kind::Failed: return model::UiRow::JobFailed;
        case document::JobOutcome::Kind::Cancelled: return model::UiRow::JobCancelled;
    }
    // Reached only by a value outside the named kinds. The switch has no default, so a compiler
    // can warn when a kind is added.
    return model::UiRow::JobCancelled;
}

std::string percent_text(float progress) {
    // The value is clamped before it is rounded, so a progress of 0.456 gives 46 and one of 1.3
    // gives 100, not 130.
    const long percent = std::lround(platform::clamp01(progress) * 100.0f);
    return platform::fill_placeholders(model::ui_text(model::UiRow::JobExporting), {{"n", std::to_string(percent)}});
}

ExportRow row_of(const document::ExportJob& job) {
    ExportRow row{job.job_id, job.name, {}, false, false};
    if (std::holds_alternative<document::JobQueued>(job.state)) {
        row.status = model::ui_string(model::UiRow::JobWaiting);
        row.cancellable = true;
    } else if (std::holds_alternative<document::JobRunning>(job.state)) {
        row.status = percent_text(job.progress);
        row.cancellable = true;
    } else {
        // What is neither queued nor running must be an outcome, since `std::get` throws for
        // anything else. A new state type needs its own branch above.
        const document::JobOutcome::Kind kind = std::get<document::JobOutcome>(job.state).kind;
        row.status = model::ui_string(outcome_row(kind));
        row.failed = kind == document::JobOutcome::Kind::Failed;
    }
    return row;
}

const std::vector<document::ExportJob>& jobs_of(const Editor& editor) {
    // The function returns a reference, so the empty list for an editor without a queue must be
    // static; a local one would be gone on return.
    static const std::vector<document::ExportJob> none;
    return editor.export_queue ? editor.export_queue->jobs() : none;
}

ui::Handler cancel_handler(controller::WeakEditor handle, std::uint64_t job_id) {
    return controller::run_on_editor(std::move(handle), [job_id](Editor& editor, EditorHost& host) {
        commands::cancel_render_job(editor, host, job_id);
    });
}

}  // namespace

std::vector<ExportRow> export_rows(const std::vector<document::ExportJob>& jobs) {
    std::vector<ExportRow> rows;
    // Walks from the back and stops at the limit. With a limit of 3, jobs A to E would give E, D
    // and C.
    for (auto it = jobs.rbegin(); it != jobs.rend() && rows.size() < kExportRowsShown; ++it)
        rows.push_back(row_of(*it));
    return rows;
}

// The editor is read here and not kept, so the list does not depend on how long that reference
// lives.
ExportQueueList::ExportQueueList(const Editor& editor, controller::WeakEditor handle)
    : rows_(export_rows(jobs_of(editor))), handle_(std::move(handle)) {}

AnyElement ExportQueueList::build(Window&, App& app) {
    // Without jobs the title is left out too.
    if (rows_.empty()) return div();
    const ui::Palette& palette = ui::current_palette(app);
    Div list = div().flex().flex_col().gap(4).text_color(palette.text);
    list.child(ui::with_text_style(div(), ui::preset::caption_strong)
                   .text_color(gui_kit::color(app, "muted.foreground"))
                   .child(model::ui_string(model::UiRow::ExportsTitle)));
    for (const ExportRow& row : rows_) {
        // A long name is cut short so that the cancel button keeps its place.
        Div texts = div().flex_1().min_w(0).flex().flex_col();
        texts.child(ui::with_text_style(div(), ui::preset::body).truncate().child(row.label));
        texts.child(ui::with_text_style(div(), ui::preset::caption)
                        .text_color(row.failed ? palette.danger : palette.text_secondary)
                        .child(row.status));
        Div line = div().flex().flex_row().gap(8).items_center().child(std::move(texts));
        if (row.cancellable) {
            // The job id makes each button's element id distinct and keeps it with its job when a
            // new export shifts the rows down.
            line.child(Button(ElementId("queue-cancel-" + std::to_string(row.job_id)),
                              std::string(ui::common_strings().cancel))
                           .size(ButtonSize::Small)
                           .variant(ButtonVariant::Ghost)
                           .on_click(cancel_handler(handle_, row.job_id)));
        }
        list.child(std::move(line));
    }
    return list;
}

}  // namespace editor::views
