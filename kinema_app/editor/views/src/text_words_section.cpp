// The inspector's words: the text input, whether the words change over time, and when.

#include <optional>
#include <string>
#include <utility>

#include "document/sessions/session_view.hpp"
#include "editor/commands/text_from_input.hpp"
#include "editor/commands/text_inspector_edits.hpp"
#include "editor/views/text_inspector.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "layer_text_input.hpp"
#include "model/new_layer.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "text_inspector_rows.hpp"
#include "ui/components/section.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using gui::div;
using model::UiRow;

// The editor keeps the input while it shows the same layer of the same composition of the
// same document and the selection is not replaced; typing after the playhead moved adds a
// key there. When the text the input stands for changed under it (an undo, another edit),
// it is filled again from the text at the playhead, so that typing never sets a stale text.
gui::Entity<gui_kit::InputState> inspector_input(const TextInspectorFrame& frame, gui::Window& window, gui::App& app) {
    const CompView view{frame.session.session_number, frame.session.comp_in_view};
    const double playhead = frame.session.playhead;
    const std::optional<InspectorTextInput>& kept = frame.editor.text_input;
    if (kept && kept->view == view && kept->layer == frame.layer.id &&
        kept->selection == frame.session.selection_replacements) {
        const TextBasis& basis = *kept->typed.basis;
        if (model::text_at_time(frame.text, basis.time - frame.layer.start) != basis.text)
            refill_layer_text_input(kept->typed, {playhead, commands::layer_text_at(frame.layer, playhead)}, app);
        return kept->typed.input;
    }
    TypedTextInput typed = layer_text_input(frame.control, {playhead, commands::layer_text_at(frame.layer, playhead)},
                                            true, frame.weak, window, app);
    gui::Entity<gui_kit::InputState> input = typed.input;
    controller::update_editor(app, frame.weak, [&](Editor& e, EditorHost&) {
        e.text_input = InspectorTextInput{view, frame.layer.id, frame.session.selection_replacements, std::move(typed)};
    });
    return input;
}

std::string changes_line(const TextInspectorFrame& frame) {
    const model::Composition* comp = document::comp_in_view(frame.editor.documents);
    const std::optional<model::Rate> rate = comp ? std::optional(comp->rate) : std::nullopt;
    std::string times;
    const std::size_t listed = std::min(frame.text.keys.size(), kListedTextKeys);
    for (std::size_t i = 0; i < listed; ++i) {
        if (i > 0) times += ", ";
        times += text_key_timecode(rate, frame.text.keys[i].time, frame.layer.start);
    }
    return platform::fill_placeholders(model::ui_text(UiRow::TextChangesAt), {{"times", times}});
}

}  // namespace

gui::AnyElement text_words_section(const TextInspectorFrame& frame, gui::Window& window, gui::App& app) {
    ui::components::section::Section section("text-what", model::ui_string(UiRow::TextTitle));
    section.row(div().h(84).flex().flex_col().child(gui_kit::text_input(inspector_input(frame, window, app))));
    const commands::LayerControl control = frame.control;
    section.row(switch_row(frame, "text-changes", model::ui_string(UiRow::WordsChangeOverTime),
                           !frame.text.keys.empty(), [control](Editor& e, EditorHost& host, bool on) {
                               commands::set_text_changes_over_time(e, host, control, on);
                           }));
    if (!frame.text.keys.empty()) {
        section.row(ui::with_text_style(div(), ui::preset::caption)
                        .text_color(frame.palette.text_secondary)
                        .child(changes_line(frame)));
    }
    return section;
}

}  // namespace editor::views
