/*
 * Opens new documents in three ways: from a guided task, from a template kind, or blank at a
 * preset size. The first two build a project from the template, hand it to add_new_document and
 * then call select_template_field, which is told no document and so has to come after the new one
 * is in `editor.documents`. A guided task also passes on its template's origin, and that origin
 * decides whether a checklist tour can start.
 */
#include "editor/commands/new_documents.hpp"

#include <string>
#include <utility>

#include "document/sessions/opening.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "document/templates/build_template.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/edit_frame.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

constexpr std::string_view kTemplateFamily = "Helvetica Neue";

constexpr GuideStep kPlay{"play", UiRow::GuidePlay};
constexpr GuideStep kColours{"colour", UiRow::GuidePickColours};
constexpr GuideStep kExportVideo{"export", UiRow::GuideExportVideo};
constexpr GuideStep kTryAnimation{"animate", UiRow::GuideTryAnimation};

// Reads only the first `step_count` entries, so an unused slot at the end of a task's step array
// does not become a blank line in the tour.
ChecklistTour checklist_of(const GuidedTask& task, std::string id) {
    ChecklistTour tour{std::move(id), std::string(ui_text(task.title)), {}};
    for (std::size_t i = 0; i < task.step_count; ++i)
        tour.steps.emplace_back(task.steps[i].key, ui_text(task.steps[i].text));
    return tour;
}

}  // namespace

// Each id has to be one that template_from_id knows, or start_guided_task opens nothing. The last
// task fills three of its four slots, and its trailing 3 keeps the empty one out of the tour.
const std::array<GuidedTask, 6> kGuidedTasks{{
    {"logo", UiRow::TaskLogo, {{{"text", UiRow::GuideTypeName}, kColours, kPlay, kExportVideo}}},
    {"lower-third",
     UiRow::TaskLowerThird,
     {{{"text", UiRow::GuideTypeNameAndRole}, kColours, kPlay, {"export", UiRow::GuideExportTransparent}}}},
    {"video-title", UiRow::TaskVideoTitle, {{{"text", UiRow::GuideTypeTitle}, kTryAnimation, kPlay, kExportVideo}}},
    {"social", UiRow::TaskSocial, {{{"text", UiRow::GuideTypeTitle}, kColours, kPlay, kExportVideo}}},
    {"intro", UiRow::TaskIntro, {{{"text", UiRow::GuideTypeWords}, kTryAnimation, kPlay, kExportVideo}}},
    {"lottie", UiRow::TaskLottie, {{kColours, kPlay, {"export", UiRow::GuideExportLottie}, {}}}, 3},
}};

void start_guided_task(Editor& editor, EditorHost& host, std::size_t task) {
    if (task >= kGuidedTasks.size()) return;
    const GuidedTask& guided = kGuidedTasks[task];
    const auto kind = document::template_from_id(guided.id);
    if (!kind) return;
    const std::uint8_t origin = document::template_origin_of(*kind);
    document::add_new_document(editor.documents, host, document::build_template(*kind, kTemplateFamily),
                               ui_text(guided.title), origin);
    // The document is already open here, so a template without a tour id, or a host with guides
    // turned off, only loses the checklist.
    if (auto tour = document::template_tour_id(origin); tour && host.show_guides())
        host.start_checklist_tour(checklist_of(guided, std::move(*tour)));
    document::select_template_field(editor.documents, host);
}

void new_from_template(Editor& editor, EditorHost& host, document::TemplateKind kind) {
    const document::TemplateInfo* info = document::template_info(kind);
    if (!info) return;
    document::add_new_document(editor.documents, host, document::build_template(kind, kTemplateFamily),
                               ui_text(info->name), document::kNoTemplateOrigin);
    document::select_template_field(editor.documents, host);
}

void new_from_size(Editor& editor, EditorHost& host, std::uint64_t preset) {
    document::new_blank_document(editor.documents, host, document::comp_preset(preset));
}

}  // namespace editor::commands
