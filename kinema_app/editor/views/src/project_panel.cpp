/*
 * Builds the project panel of the current session: a search column, two buttons, the compositions
 * and then the files. The typed query is normalised once and each name is compared with it, so
 * both lists follow the same filter. The rows come from `comp_row` and `asset_row`, which receive
 * the weak editor, the palette and the session number through one shared frame. Without a current
 * session the result is an empty element.
 */
#include "editor/views/project_panel.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/documents.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/actions.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/views/bar_button.hpp"
#include "editor/views/kept_input.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "platform/ascii.hpp"
#include "platform/case/case_mapping.hpp"
#include "project_rows.hpp"
#include "ui/components/button.hpp"
#include "ui/components/empty.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// Full Unicode lower case, with the final sigma as the other one: lower-casing makes a
// capital sigma final at the end of a word, so a query typed up to the middle of a name
// would miss it.
std::string search_form(std::string_view text) {
    std::string lower = platform::lower_case(text);
    constexpr std::string_view kFinalSigma = "\xCF\x82";
    // Both sigmas take two bytes in UTF-8 and share the first, so changing the second byte from 82
    // to 83 swaps the letter in place without altering the string's length. The search resumes two
    // bytes on, past the letter just rewritten.
    for (std::size_t at = lower.find(kFinalSigma); at != std::string::npos; at = lower.find(kFinalSigma, at + 2))
        lower[at + 1] = '\x83';
    return lower;
}

// Whether `name` contains the query in search form; an empty query keeps everything. An
// ASCII name lower-cases byte by byte, without a copy.
bool matches(std::string_view name, std::string_view query) {
    // `query` must already have been through `search_form`, while `name` comes as stored. Passing
    // a raw query would make its capitals miss.
    if (query.empty()) return true;
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return search_form(name).find(query) != std::string::npos;
    // Only the name's side is lowered here, since the query already is: "Main Title" matches the
    // query "n t". A query with a non-ASCII byte cannot match on this path, because the name has
    // no such byte.
    return std::search(name.begin(), name.end(), query.begin(), query.end(),
                       [](char a, char b) { return platform::ascii_lower(a) == b; }) != name.end();
}

gui::AnyElement small_button(const char* id, const char* icon, UiRow label, const TipRows& tip,
                             const gui::Action& action) {
    using namespace ui::components::button;
    return Button(id, model::ui_string(label))
        .icon(icon)
        .size(ButtonSize::Small)
        .variant(ButtonVariant::Secondary)
        .tooltip(tip_of(tip))
        .on_click(controller::dispatch_editor_action(action));
}

gui::AnyElement heading(UiRow text, const ui::Palette& palette) {
    return ui::with_text_style(gui::div(), ui::preset::caption_strong)
        .text_color(palette.text_muted)
        .child(model::ui_string(text));
}

gui::AnyElement no_files() {
    return ui::components::empty::EmptyState("footage-empty", "image", model::ui_string(UiRow::NoFilesTitle),
                                             model::ui_string(UiRow::NoFilesText))
        .action(model::ui_string(UiRow::MenuImport), controller::dispatch_editor_action(kinema::Import{}));
}

}  // namespace

gui::AnyElement render_project_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                     gui::App& app) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return gui::div();
    const model::Project& project = document::current_project(*session);
    const ui::Palette& palette = ui::current_palette(app);

    SearchPanel searched = search_panel(editor, weak, &EditorViews::project_search,
                                        model::ui_string(UiRow::ProjectSearchHint), window, app);
    // Normalised once, ahead of both loops, because `matches` expects this form and would
    // otherwise need it rebuilt for each name.
    const std::string lower_query = search_form(searched.query);

    gui::Div panel =
        std::move(searched.column)
            .child(gui::div()
                       .flex()
                       .flex_row()
                       .gap(8)
                       .child(small_button("project-new-comp", "plus", UiRow::MenuNewComposition,
                                           {UiRow::MenuNewComposition, UiRow::NewCompositionAbout, "secondary-n"},
                                           kinema::NewComp{}))
                       .child(small_button("project-import", "folder-open", UiRow::MenuImport,
                                           {UiRow::MenuImport, UiRow::ImportAbout, "secondary-i"}, kinema::Import{})))
            .child(heading(UiRow::CompositionsHeading, palette));

    // The frame holds references to `weak` and `palette`, so it may be used only while this call
    // runs. A handler that lives longer has to copy what it needs from it.
    const ProjectRowFrame frame{weak, palette, session->session_number};
    // Project order is kept. If no composition matches, the heading stays with nothing under it.
    for (const model::Composition& comp : project.comps)
        if (matches(comp.name, lower_query)) panel.child(comp_row(frame, comp, comp.id == session->comp_in_view));

    panel.child(heading(UiRow::FilesHeading, palette));
    // A sorted copy, because the session is read-only here and `std::binary_search` needs
    // ascending ids: missing assets 7, 3 become 3, 7. Each file row then costs a binary search
    // instead of a scan of the whole list.
    std::vector<std::uint64_t> missing = session->missing_assets;
    std::sort(missing.begin(), missing.end());
    // Set by the first file that passes the filter, so the empty state depends on the rows shown,
    // not on the number of assets in the project.
    bool any_file = false;
    for (const model::Asset& asset : project.assets) {
        if (!matches(asset.name, lower_query)) continue;
        any_file = true;
        panel.child(asset_row(frame, asset, std::binary_search(missing.begin(), missing.end(), asset.id)));
    }
    if (!any_file) panel.child(no_files());
    return panel;
}

}  // namespace editor::views
