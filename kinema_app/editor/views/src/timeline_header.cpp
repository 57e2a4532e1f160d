/*
 * Builds the 44 px bar over the timeline as a single row, with editing and view controls at the
 * left and the key legend and zoom buttons at the right. It keeps no state: each render reads the
 * toggles from the editor and its current session. Clicks leave either as shared actions or as
 * callbacks on the weak editor handle. Without a session the bar is still drawn, with its two
 * filter buttons off.
 */
#include "editor/views/timeline_header.hpp"

#include <cstddef>
#include <optional>

#include "animation/key.hpp"
#include "document/sessions/documents.hpp"
#include "editor/actions.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/editor_menus.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/bar_button.hpp"
#include "editor/views/key_legend_entry.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "ui/appearance.hpp"
#include "ui/components/segmented.hpp"
#include "ui/palette.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// Keyframe rows for the first segment, value curves for the second.
gui::AnyElement view_switch(const Editor& editor, const controller::WeakEditor& weak) {
    using ui::components::segmented::Segment;
    // The segment's position is the value: 0 or 1 goes to set_graph_mode as it is, and `selected`
    // maps `show_graph` back the same way. Swapping the segments means changing both sides.
    return ui::components::segmented::SegmentedControl("tl-view")
        .segment(Segment{}.label(model::ui_string(UiRow::MenuKeyframes)))
        .segment(Segment{}
                     .label(model::ui_string(UiRow::MenuCurves))
                     .tip(tip_of({UiRow::MenuCurves, UiRow::CurvesAbout, nullptr, "Graph Editor"})))
        .selected(editor.show_graph ? 1 : 0)
        .on_change(controller::run_on_editor_with<std::size_t>(weak, commands::set_graph_mode));
}

}  // namespace

gui::AnyElement timeline_header(const Editor& editor, const controller::WeakEditor& weak, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const document::DocumentSession* session = document::current_session(editor.documents);
    const bool hide_shy = session && session->hide_shy;
    // The reveal has a kind, not a plain flag, so the button lights up for this one kind and stays
    // off for another.
    const bool animated_only = session && session->reveal.kind == document::PropertyReveal::Kind::Animated;

    // The bar keeps its height when the column gets short; the timeline area below it has a zero
    // minimum height and gives way instead.
    gui::Div row = gui::div()
                       .flex()
                       .flex_row()
                       .h(44)
                       .flex_shrink_0()
                       .px(12)
                       .gap(8)
                       .items_center()
                       .bg(palette.panel)
                       .border_t(1)
                       .border_b(1)
                       .border_color(palette.border);
    row.child(controller::add_layer_menu(app));
    row.child(bar_button({"add-key",
                          "icons/diamond.svg",
                          {UiRow::MenuAddKeyframe, UiRow::AddKeyframeAbout, "alt-k", "Add Keyframe"},
                          shared_action<kinema::AddKeyframe>()}));
    // Outside advanced mode these three controls are left out, but the state behind them is not
    // reset here: a graph that was showing keeps its flag.
    if (ui::is_advanced_mode(app)) {
        row.child(view_switch(editor, weak));
        // This button has no shared action and no shortcut, so the action slot is null and the
        // weak-handle callback does the work. The next button is the other way round: it has an
        // action and a null callback.
        row.child(bar_button({"hide-shy",
                              "icons/fold-vertical.svg",
                              {UiRow::TuckLayersAway, UiRow::TuckLayersAwayAbout, nullptr, "Hide Shy Layers"},
                              nullptr,
                              controller::toggle_hide_shy(weak),
                              hide_shy}));
        row.child(bar_button({"animated-only",
                              "icons/timer.svg",
                              {UiRow::MenuOnlyAnimated, UiRow::OnlyAnimatedAbout, "u"},
                              shared_action<kinema::RevealAnimated>(),
                              nullptr,
                              animated_only}));
    }
    // An empty child that takes all the spare width, which pushes everything after it to the right
    // end.
    row.child(gui::div().flex_1());
    row.child(key_legend_entry(palette, animation::Interp::Linear, model::ui_string(UiRow::MenuEven)));
    row.child(key_legend_entry(palette, animation::Interp::Bezier, model::ui_string(UiRow::MenuSmooth)));
    row.child(key_legend_entry(palette, animation::Interp::Hold, model::ui_string(UiRow::MenuJump)));
    // The divider's own 4 px margin adds to the row's 8 px gap, leaving 12 px on each side. It
    // must not shrink, or a narrow window could squeeze out its single pixel.
    row.child(gui::div().w(1).h(20).mx(4).flex_shrink_0().bg(palette.border));
    row.child(bar_button({"tl-zoom-out",
                          "icons/zoom-out.svg",
                          {UiRow::MenuZoomOut, std::nullopt, "-"},
                          shared_action<kinema::TimelineZoomOut>()}));
    // The shortcut is one backslash; the second is only the C++ escape.
    row.child(bar_button({"tl-fit",
                          "icons/maximize-2.svg",
                          {UiRow::MenuFit, std::nullopt, "\\"},
                          shared_action<kinema::TimelineFit>()}));
    row.child(bar_button({"tl-zoom-in",
                          "icons/zoom-in.svg",
                          {UiRow::MenuZoomIn, std::nullopt, "="},
                          shared_action<kinema::TimelineZoomIn>()}));
    return row;
}

}  // namespace editor::views
