/*
 * Draws the inspector of a text layer as a stack of four sections that all read one
 * TextInspectorFrame, put together afresh for each render. The row builders and small value
 * helpers those sections share live here too. Rendering reads the editor directly, while changes
 * go through the weak editor handle in callbacks that run later. The font names arrive separately:
 * the first render of a text layer starts a background load, and a later update swaps in the
 * finished list.
 */
#include "editor/views/text_inspector.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "document/sessions/session_view.hpp"
#include "editor/views/comp_summary.hpp"
#include "gui-kit/switch.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "text-engine/font_context.hpp"
#include "text_inspector_rows.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using gui::div;

// Returns a Div and not an AnyElement so that the caller can still size it: labelled_row fixes its
// width, switch_row lets it grow.
gui::Div label_text(const TextInspectorFrame& frame, std::string label) {
    return ui::with_text_style(div(), ui::preset::body)
        .text_color(frame.palette.text_secondary)
        .child(std::move(label));
}

// Reading every font file takes a while: off the UI thread, once per editor. The menu is
// empty until the names arrive, and stays empty when the system has none.
void list_font_families(const controller::WeakEditor& weak, gui::App& app) {
    controller::update_editor(app, weak, [&](Editor& e, EditorHost&) {
        // The empty list marks the load as started. render_text_inspector calls this only while
        // the pointer is null, so without this line each render before the names arrive would
        // start another load.
        e.font_families = std::make_shared<const std::vector<std::string>>();
        e.tasks.push_back(app.background_spawn([] { return font_family_list(text_engine::system_family_names()); })
                              .then(
                                  [weak](std::vector<std::string>&& names, gui::App& a) {
                                      controller::update_editor(a, weak, [&](Editor& ed, EditorHost& host) {
                                          // A new list replaces the old one instead of filling it,
                                          // so whoever still holds the earlier pointer sees its
                                          // contents unchanged.
                                          ed.font_families =
                                              std::make_shared<const std::vector<std::string>>(std::move(names));
                                          host.notify();
                                      });
                                  },
                                  app));
    });
}

gui::Div padded(gui::AnyElement section) { return div().px(16).child(std::move(section)); }

}  // namespace

// The label must not shrink: controls in successive rows then all start 104 px in, 96 for the
// label and 8 for the gap.
gui::AnyElement labelled_row(const TextInspectorFrame& frame, std::string label, gui::AnyElement control) {
    return div()
        .flex()
        .flex_row()
        .gap(8)
        .items_center()
        .child(label_text(frame, std::move(label)).w(96).flex_shrink_0())
        .child(std::move(control));
}

gui::AnyElement switch_row(const TextInspectorFrame& frame, const std::string& key, std::string label, bool on,
                           SwitchStep step) {
    return div()
        .flex()
        .flex_row()
        .gap(8)
        .items_center()
        .child(label_text(frame, std::move(label)).flex_1())
        .child(gui_kit::Switch(gui::ElementId("sw-" + key))
                   .checked(on)
                   .on_click([weak = frame.weak, step = std::move(step)](bool checked, gui::Window&, gui::App& app) {
                       // The handler outlives the frame, which is a local of the render call, so
                       // it owns copies of the weak handle and `step` and captures no reference to
                       // `frame`.
                       controller::update_editor(app, weak,
                                                 [&](Editor& e, EditorHost& host) { step(e, host, checked); });
                   }));
}

// A finite length passes through even when it lies outside the slider's range: 9000 stays 9000 for
// the box width slider, which ends at 4000.
double slider_length(const std::optional<double>& length) { return length && std::isfinite(*length) ? *length : 0.0; }

std::vector<std::string> font_family_list(std::vector<std::string> names) {
    // std::unique drops only neighbouring duplicates, so the sort has to come first: {"B", "A",
    // "B"} becomes {"A", "B", "B"}, then {"A", "B"}.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Each limit belongs to the band above it: 449 is regular, 450 is medium, 600 is bold and 800 is
// black.
model::UiRow weight_band(std::uint16_t weight) {
    using model::UiRow;
    if (weight < 350) return UiRow::LightWeight;
    if (weight < 450) return UiRow::RegularWeight;
    if (weight < 600) return UiRow::MediumWeight;
    if (weight < 800) return UiRow::BoldWeight;
    return UiRow::BlackWeight;
}

std::string text_key_timecode(const std::optional<model::Rate>& rate, double time, double start) {
    // Without a composition rate the time is counted at 30 frames a second. A zero denominator or
    // a rate below one frame a second, such as 1/2, is counted as 1/1.
    model::Rate counted = rate.value_or(model::Rate{30, 1});
    if (counted.den == 0 || counted.num < counted.den) counted = model::Rate{1, 1};
    // Key times are relative to the layer: a key at 1.5 in a layer that starts at 2 is shown as
    // 3.5.
    return duration_timecode(counted, time + start);
}

gui::AnyElement render_text_inspector(const Editor& editor, const model::Layer& layer,
                                      const controller::WeakEditor& weak, gui::Window& window, gui::App& app) {
    const auto* text = std::get_if<model::TextLayer>(&layer.content);
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!text || !session) return div();
    // Null means the names were never asked for; an empty list means they are loading or there are
    // none.
    if (!editor.font_families) list_font_families(weak, app);
    // The frame mostly borrows, so it is valid only during this call. `control` names the layer by
    // session, composition and layer id, which lets callbacks copy it and use it after the frame
    // is gone.
    const TextInspectorFrame frame{editor,
                                   *session,
                                   layer,
                                   *text,
                                   {session->session_number, session->comp_in_view, layer.id},
                                   weak,
                                   ui::current_palette(app)};
    return div()
        .flex()
        .flex_col()
        .child(padded(text_words_section(frame, window, app)))
        .child(padded(text_character_section(frame)))
        .child(padded(text_paragraph_section(frame)))
        .child(padded(text_animator_cards(frame)));
}

}  // namespace editor::views
