/*
 * Lists the effects that can be added, grouped by category under a search field, each with a small
 * picture, its name and perhaps a tip. The first render starts a background task for the pictures;
 * rows drawn before it ends show a plain box, and later renders find the pictures in the editor's
 * map. A click on a row goes through the weak handle to the command that adds the effect.
 */
#include "editor/views/effect_list.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "document/sessions/documents.hpp"
#include "editor/commands/background_answers.hpp"
#include "editor/commands/effect_commands.hpp"
#include "editor/commands/effect_thumbnails.hpp"
#include "editor/controller/editor_tips.hpp"
#include "editor/effect_list.hpp"
#include "editor/views/kept_input.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "model/catalogue.hpp"
#include "model/ui_strings.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// Drawing 56 pictures takes a while: off the UI thread, once per editor.
void start_thumbnails(const controller::WeakEditor& weak, gui::App& app) {
    controller::update_editor(app, weak, [&](Editor& e, EditorHost&) {
        // Set before the work starts, not when it ends: the list may render many times in between,
        // and each render would otherwise start another task.
        e.effect_previews_started = true;
        e.tasks.push_back(app.background_spawn([] { return commands::effect_thumbnail_task(); })
                              .then(
                                  [weak](std::vector<commands::EffectPreview>&& thumbnails, gui::App& a) {
                                      // The pictures arrive after this function has returned, so
                                      // the editor is looked up again through the copied weak
                                      // handle rather than held by reference.
                                      controller::update_editor(a, weak, [&](Editor& ed, EditorHost& host) {
                                          commands::store_effect_previews(ed, host, std::move(thumbnails));
                                      });
                                  },
                                  app));
    });
}

// No open session counts as no selection, so callers need not test for one first.
bool has_selected_layer(const Editor& editor) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    return session && !session->selection.layers.empty();
}

gui::Div secondary_text(const ui::TextPreset& preset, std::string text, const ui::Palette& palette) {
    return ui::with_text_style(gui::div(), preset).text_color(palette.text_secondary).child(std::move(text));
}

// The box has its size and fill with or without a picture, so the rows do not shift when the
// pictures come in.
gui::AnyElement thumbnail(const Editor& editor, std::string_view id, const ui::Palette& palette) {
    gui::Div box = gui::div().w(48).h(27).flex_shrink_0().rounded(6).overflow_hidden().bg(palette.subtle_fill);
    const auto found = editor.effect_previews.find(id);
    if (found != editor.effect_previews.end()) box.child(gui::img(found->second).size_full());
    return box;
}

gui::AnyElement entry_row(const Editor& editor, const model::EffectEntry& entry, const controller::WeakEditor& weak,
                          const ui::Palette& palette) {
    gui::Div name = ui::with_text_style(gui::div(), ui::preset::body).flex_1().min_w(0).truncate();
    // The click handler keeps the entry's id and not the entry or the row, since it runs long
    // after this function has returned.
    gui::Div row = gui::div()
                       .id("fx-" + std::string(entry.id))
                       .flex()
                       .flex_row()
                       .items_center()
                       .py(4)
                       .px(8)
                       .gap(10)
                       .rounded(6)
                       .cursor_pointer()
                       .hover(gui::refine().bg(palette.hover))
                       .on_click([weak, id = entry.id](const gui::ClickEvent&, gui::Window&, gui::App& app) {
                           controller::update_editor(app, weak, [id](Editor& e, EditorHost& host) {
                               commands::add_effect_from_list(e, host, id);
                           });
                       })
                       .child(thumbnail(editor, entry.id, palette))
                       .child(std::move(name).child(std::string(entry.name())));
    if (std::optional<ui::components::tooltip::Tip> tip = controller::effect_tip(entry.id))
        row.tooltip(ui::components::tooltip::tip_builder(std::move(*tip)));
    return row;
}

}  // namespace

gui::AnyElement render_effect_list(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                   gui::App& app) {
    if (!editor.effect_previews_started) start_thumbnails(weak, app);
    const ui::Palette& palette = ui::current_palette(app);
    // The panel returns both the query and a column. The column is moved out below and the
    // categories are appended to it, while `query` stays a reference into `searched`, which must
    // therefore live to the end of the function.
    SearchPanel searched =
        search_panel(editor, weak, &EditorViews::effect_search, model::ui_string(UiRow::SearchEffects), window, app);
    const std::string& query = searched.query;
    gui::Div list = std::move(searched.column);
    // The hint is the only difference a missing selection makes here: the effects stay listed and
    // their rows keep their click handlers.
    if (!has_selected_layer(editor))
        list.child(secondary_text(ui::preset::caption, model::ui_string(UiRow::EffectListHint), palette));

    const bool advanced = ui::is_advanced_mode(app);
    // The number `c` serves as the enum value and as the index into the names, so both must run in
    // the same order from 0.
    for (std::size_t c = 0; c < model::kEffectCategories; ++c) {
        const auto category = static_cast<model::EffectCategory>(c);
        // The cut-out stays listed where its model cannot run: adding it then says so.
        ListedEffects listed(category, advanced, query, [] { return true; });
        // Each call hands out the next match and null at the end. The first is fetched before the
        // heading is made, so a category in which nothing matches the query leaves no heading
        // behind.
        const model::EffectEntry* entry = listed.listed_effects();
        if (!entry) continue;
        list.child(
            secondary_text(ui::preset::caption_strong, std::string(model::kEffectCategoryNames[c]()), palette).pt(6));
        // Starts with the entry already fetched above; calling for the next one first would drop
        // the first effect of each category.
        for (; entry; entry = listed.listed_effects()) list.child(entry_row(editor, *entry, weak, palette));
    }
    return list;
}

}  // namespace editor::views
