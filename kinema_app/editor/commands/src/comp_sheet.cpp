/*
 * Carries out the composition sheet when it is confirmed. The sheet's fields are first turned into
 * CompSettings, limited to what those can hold; the mode then decides whether they make a new
 * document, add a composition to the current one or change the composition in view. The last two
 * go through run_edit on a copy of the project, while a new project is built locally and handed
 * over only when its settings were accepted.
 */
#include "editor/commands/comp_sheet.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "document/comp_builder.hpp"
#include "document/ops/comp_settings.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/edit_frame.hpp"
#include "platform/saturate.hpp"

namespace editor::commands {

namespace {

// The side as the settings hold it; a side too large for them stays too large.
std::int32_t settings_side(std::uint32_t side) {
    // A plain cast could turn a huge side negative: 3000000000 becomes 2147483647 here and is left
    // for the settings' own checks to judge.
    return static_cast<std::int32_t>(std::min<std::uint32_t>(side, std::numeric_limits<std::int32_t>::max()));
}

document::CompSettings settings_of(const CompSheetSettings& sheet) {
    document::CompSettings settings;
    settings.name = sheet.name.empty() ? std::string(ui_text(model::UiRow::Composition1)) : sheet.name;
    // An index past the end picks the last frame rate in the list.
    settings.rate = FRAME_RATE_CHOICES[std::min<std::size_t>(sheet.rate_choice, FRAME_RATE_CHOICES.size() - 1)];
    settings.duration = sheet.duration;
    settings.background = swatch_colour(sheet.background[0], sheet.background[1], sheet.background[2]);
    settings.shutter_angle = sheet.shutter_angle;
    settings.width = settings_side(platform::saturate_u32(sheet.width));
    settings.height = settings_side(platform::saturate_u32(sheet.height));
    // Holds for new compositions; for an existing one kept_from puts its own count back.
    settings.samples = 16;
    return settings;
}

// A composition of the settings appended to `project`: its id, or the refusal.
tl::expected<std::uint64_t, Refusal> add_sheet_comp(model::Project& project, const document::CompSettings& settings) {
    // The composition is added before the settings are checked, so after a refusal it is still in
    // `project`. Callers must then drop that project or refuse the edit, as both do here.
    const std::uint64_t id = document::add_composition(
        project, settings.name, static_cast<std::uint32_t>(settings.width), static_cast<std::uint32_t>(settings.height),
        settings.rate.num, settings.rate.den, settings.duration, settings.background);
    const Refusal applied = document::apply_comp_settings(project.comps, id, settings);
    if (applied != Refusal::Done) return tl::unexpected(applied);
    return id;
}

void new_project(Editor& editor, EditorHost& host, const document::CompSettings& settings) {
    model::Project project;
    const auto comp = add_sheet_comp(project, settings);
    if (!comp) {
        report_refusal(host, animation::refusal_text(comp.error()));
        return;
    }
    project.main = *comp;
    // The project began empty, so the first composition is the one just added. Its name is copied
    // before the project is moved away.
    const std::string title = project.comps[0].name;
    document::add_new_document(editor.documents, host, std::move(project), title, document::kNoTemplateOrigin);
}

void new_composition(Editor& editor, EditorHost& host, const document::CompSettings& settings) {
    std::uint64_t added = 0;
    const EditOutcome outcome = run_edit(editor, host, ui_text(model::UiRow::StepNewComposition),
                                         [&](model::Project& copy, const document::DocumentSession&) -> Change {
                                             const auto comp = add_sheet_comp(copy, settings);
                                             if (!comp) return refuse(comp.error());
                                             // The id leaves the callback through `added`, which
                                             // counts only when the edit is Done. The view
                                             // switches afterwards, as the composition is not in
                                             // the document before that.
                                             added = *comp;
                                             return document::Selection{};
                                         });
    if (outcome == EditOutcome::Done) document::view_comp(editor.documents, host, added);
}

// The settings with what the sheet left untouched taken from `comp`; the sheet has no
// control for the sample count, so it always stays.
document::CompSettings kept_from(const model::Composition& comp, document::CompSettings settings,
                                 const CompSheetSettings& sheet) {
    if (sheet.keep_rate) settings.rate = comp.rate;
    if (sheet.keep_background) settings.background = comp.background;
    // The stored count is capped at 64 before the cast, so 128 is handed on as 64 and 16 stays 16.
    settings.samples = static_cast<std::int32_t>(std::min<std::uint32_t>(comp.dizore_blur.samples, 64));
    return settings;
}

void change_settings(Editor& editor, EditorHost& host, const document::CompSettings& settings,
                     const CompSheetSettings& sheet) {
    const EditOutcome outcome = run_edit(editor, host, ui_text(model::UiRow::StepCompositionSettings),
                                         [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                                             document::CompSettings applied_settings = settings;
                                             // The untouched values come from the copy being
                                             // edited, not from the sheet. If no composition has
                                             // the id in view, the sheet's settings go on as they
                                             // are and apply_comp_settings decides.
                                             for (const model::Composition& comp : copy.comps)
                                                 if (comp.id == session.comp_in_view)
                                                     applied_settings = kept_from(comp, settings, sheet);
                                             const Refusal applied = document::apply_comp_settings(
                                                 copy.comps, session.comp_in_view, applied_settings);
                                             if (applied != Refusal::Done) return refuse(applied);
                                             return live_selection(editor);
                                         });
    // Without a document there is no view to fit. Every other outcome asks for a new fit, since
    // the frame size may have changed.
    if (outcome == EditOutcome::NoDocument) return;
    editor.fit_pending = true;
    host.notify();
}

}  // namespace

void confirm_comp_sheet(Editor& editor, EditorHost& host, const CompSheetSettings& sheet) {
    const document::CompSettings settings = settings_of(sheet);
    switch (sheet.mode) {
        case CompSheetMode::NewProject: new_project(editor, host, settings); return;
        case CompSheetMode::NewComposition:
            // With no document open there is nothing to add to, so the same settings start a new
            // project instead.
            if (current_session(editor)) new_composition(editor, host, settings);
            else new_project(editor, host, settings);
            return;
        case CompSheetMode::CompositionSettings: change_settings(editor, host, settings, sheet); return;
    }
}

}  // namespace editor::commands
