/*
 * Builds one layer's row in the timeline: a fold arrow, a label dot, the eye and lock switches,
 * the name or its rename input, and in the advanced view five more switches and the parent whip.
 * `layer_row` puts the pieces together from the frame and the layer and changes neither. What the
 * user does runs later, through callbacks that hold the editor weakly and carry ids instead of
 * references to the layer. The rename input is the one piece with state of its own, kept by the
 * window between builds of the row.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "editor/commands/label_rgb.hpp"
#include "editor/commands/layer_rename.hpp"
#include "editor/commands/layer_selection.hpp"
#include "editor/commands/layer_switches.hpp"
#include "editor/commands/property_reveal.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/controller/editor_tips.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/bar_button.hpp"
#include "gui-kit/icon.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "layer_kind_name.hpp"
#include "model/ui_strings.hpp"
#include "timeline_row_frame.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using model::UiRow;
using SwitchToggle = void (*)(Editor&, EditorHost&, const commands::LayerControl&);

// One on/off switch of a layer row.
struct LayerSwitch {
    const char* id;  // followed by the layer id
    const char* icon;
    UiRow tip;
    // Whether the button is drawn as on. For the eye and the effects switch this is the layer's
    // field negated, so the button stands out when the layer is hidden or its effects are off.
    bool active;
    SwitchToggle toggle;
};

// The callback copies the control and the function pointer out of `s`, because `s` is a temporary
// or an element of a local array and is gone by the time of a click.
gui::AnyElement switch_button(const RowFrame& frame, const commands::LayerControl& control, const LayerSwitch& s) {
    // "vis-" on layer 7 gives "vis-7", which keeps the same switch distinct from row to row. The
    // string is a named local because the button is handed a pointer into it.
    const std::string id = s.id + std::to_string(control.layer);
    return keeps_press(
        bar_button({id.c_str(),
                    s.icon,
                    {s.tip},
                    nullptr,
                    controller::run_on_editor(
                        frame.weak, [control, toggle = s.toggle](Editor& e, EditorHost& h) { toggle(e, h, control); }),
                    s.active}));
}

// `unfolded` picks only the icon and the tip. It is not captured, since the click asks for a
// toggle and names no target state.
gui::AnyElement fold_button(const RowFrame& frame, const commands::LayerControl& control, bool unfolded) {
    const std::string id = "fold-" + std::to_string(control.layer);
    return keeps_press(bar_button({id.c_str(),
                                   unfolded ? "icons/chevron-down.svg" : "icons/chevron-right.svg",
                                   {unfolded ? UiRow::HideProperties : UiRow::ShowProperties},
                                   nullptr,
                                   controller::run_on_editor(frame.weak, [control](Editor& e, EditorHost& h) {
                                       commands::toggle_fold(e, h, control.comp, control.layer);
                                   })}));
}

// The box takes its 8 by 8 space even for a label without a colour, so names start at the same
// place in every row. The radius of 4 is half the side, which makes the box a round dot.
gui::AnyElement label_swatch(model::LabelColor label) {
    gui::Div swatch = gui::div().w(8).h(8).flex_shrink_0().rounded(4);
    if (const std::optional<std::uint32_t> rgb = commands::label_rgb(label)) swatch.bg(gui::rgb(*rgb));
    return swatch;
}

gui::AnyElement layer_name(const model::Layer& layer, bool selected) {
    gui::Div name = ui::with_text_style(gui::div(), selected ? ui::preset::body_strong : ui::preset::body);
    // The name takes the width the buttons leave. Without the minimum of 0 a long name would hold
    // the item at its full text width and push the later buttons out instead of being cut short.
    name.flex_1().min_w(0).truncate();
    // A layer without a name shows the name of its kind of content; the layer itself stays
    // unnamed.
    name.child(layer.name.empty() ? model::ui_string(layer_kind_name(model::content_kind(layer.content))) : layer.name);
    return name;
}

// The text input of a rename under way and what listens to it, made together and kept while
// the input shows.
struct RenameInput {
    gui::Entity<gui_kit::InputState> input;
    gui::Subscription events;
};

// Enter and the loss of focus end the rename with the text typed; changes and the gain of
// focus do not.
std::function<void(const gui_kit::InputEvent&, gui::App&)> rename_events(controller::WeakEditor weak,
                                                                         std::uint64_t layer,
                                                                         gui::WeakEntity<gui_kit::InputState> input) {
    // The input is held weakly because this listener is stored beside that same input, and a
    // strong handle here could keep the input alive after the rename is over.
    return [weak = std::move(weak), layer, input = std::move(input)](const gui_kit::InputEvent& e, gui::App& app) {
        using Kind = gui_kit::InputEvent::Kind;
        if (e.kind != Kind::PressEnter && e.kind != Kind::Blur) return;
        // If the input is already gone there is no text left to read, and the rename is not
        // touched.
        const std::optional<gui::Entity<gui_kit::InputState>> state = input.upgrade();
        if (!state) return;
        // Copied out first, since the command may end the rename the input belongs to. The inner
        // lambda refers to this local, so it has to run before `update_editor` returns.
        const std::string typed = app.read(*state).text();
        controller::update_editor(app, weak, [layer, &typed](Editor& editor, EditorHost& host) {
            commands::rename_layer_from_input(editor, host, layer, typed);
        });
    };
}

// The rename's input, holding the name it started from and focused when it is made; Escape
// ends the rename and keeps the name.
gui::AnyElement rename_field(const RowFrame& frame, const LayerRename& rename, gui::Window& window) {
    const std::uint64_t layer = rename.layer;
    // The maker runs once for each key, and later builds of the row get the same input back, so
    // the typed text and the cursor survive a redraw. The layer id in the key gives a rename of
    // another layer an input of its own.
    const gui::Entity<RenameInput> field = window.use_keyed_state<RenameInput>(
        gui::ElementId("rename", static_cast<std::int64_t>(layer)), [&](gui::Window& w, gui::Context<RenameInput>& cx) {
            gui::Entity<gui_kit::InputState> input =
                cx.app().new_entity<gui_kit::InputState>([&](gui::Context<gui_kit::InputState>& c) {
                    gui_kit::InputState state(w, c);
                    state.set_text(rename.name, c);
                    // Focus is taken here, in the maker, and not on every build; otherwise each
                    // redraw would pull it back from wherever the user had moved it.
                    w.focus(state.focus_handle());
                    return state;
                });
            // The weak handle has to be taken before `input` is moved into the result below.
            gui::Subscription events =
                cx.app().subscribe<gui_kit::InputEvent>(input, rename_events(frame.weak, layer, input.downgrade()));
            return RenameInput{std::move(input), std::move(events)};
        });
    return gui::div()
        .flex_1()
        .min_w(0)
        .capture_key_down([weak = frame.weak, layer](const gui::KeyDownEvent& e, gui::Window&, gui::App& app) {
            // This listens in the capture phase, on the way down to the text input, so Escape is
            // handled here before the input sees it. Other keys pass through untouched.
            if (e.keystroke.key != "escape") return;
            app.stop_propagation();
            controller::update_editor(app, weak, [layer](Editor& editor, EditorHost& host) {
                commands::cancel_layer_rename(editor, host, layer);
            });
        })
        .child(gui_kit::TextInput(window.app().read(field).input));
}

// The drag starts on the press itself, not on a finished click. The icon has the full text colour
// when the layer has a parent and the muted one when it has none.
gui::AnyElement parent_whip(const RowFrame& frame, const model::Layer& layer) {
    return keeps_press(row_control("whip-" + std::to_string(layer.id), 24, frame.palette,
                                   ui::components::tooltip::tip_builder(controller::follow_whip_tip()))
                           .on_mouse_down(gui::MouseButton::Left, controller::start_follow_drag(frame.weak, layer.id))
                           .child(gui_kit::icon("icons/link.svg", 14)
                                      .color(layer.parent ? frame.palette.text : frame.palette.text_muted)));
}

}  // namespace

gui::AnyElement layer_row(const RowFrame& frame, const model::Layer& layer, bool unfolded, float top,
                          gui::Window& window) {
    // The frame's control is shared by the rows, so this row changes a copy, which its buttons
    // then capture by value.
    commands::LayerControl control = frame.control;
    control.layer = layer.id;
    // The binary search needs `frame.selected` in ascending order; in an unsorted list selected
    // layers could be missed and drawn as unselected.
    const bool selected = std::binary_search(frame.selected.begin(), frame.selected.end(), layer.id);
    const std::uint64_t id = layer.id;

    gui::Div row = row_box(top, commands::kLayerRowHeight, frame.palette)
                       .id("layer-row-" + std::to_string(id))
                       .pl(4)
                       .pr(6)
                       .gap(2)
                       .bg(selected ? frame.palette.primary_tint : frame.palette.panel)
                       .text_color(frame.palette.text_secondary)
                       .on_mouse_down(gui::MouseButton::Left,
                                      controller::run_on_editor_for<gui::MouseDownEvent>(
                                          frame.weak, [id](Editor& e, EditorHost& h, const gui::MouseDownEvent& down) {
                                              commands::click_layer_row(e, h, id, down);
                                          }));
    row.child(fold_button(frame, control, unfolded));
    row.child(label_swatch(layer.label));
    // The icon follows `visible` while the on state is its opposite: a hidden layer shows the
    // crossed eye, drawn as on.
    row.child(switch_button(frame, control,
                            {"vis-", layer.visible ? "icons/eye.svg" : "icons/eye-off.svg", UiRow::SwitchVisible,
                             !layer.visible, commands::toggle_layer_visible}));
    row.child(switch_button(frame, control,
                            {"lock-", layer.locked ? "icons/lock.svg" : "icons/lock-open.svg", UiRow::SwitchLock,
                             layer.locked, commands::toggle_layer_locked}));
    const std::optional<LayerRename>& rename = frame.editor.rename;
    // The layer id alone is not enough: the rename must also belong to the view now shown, or a
    // row with the same id in another view would show the input too.
    if (rename && rename->layer == id && frame.editor.rename_of == current_view(frame.editor)) {
        row.child(keeps_press(rename_field(frame, *rename, window)));
    } else {
        row.child(layer_name(layer, selected));
    }
    if (!frame.advanced) return row;
    // The order here is the order on screen. Only the effects switch is negated, so it is drawn as
    // on when `effects_on` is false.
    const LayerSwitch advanced[] = {
        {"solo-", "icons/circle.svg", UiRow::SwitchSolo, layer.solo, commands::toggle_layer_solo},
        {"blur-", "icons/ghost.svg", UiRow::SwitchDizoreBlur, layer.dizore_blur, commands::toggle_layer_dizore_blur},
        {"fx-on-", "icons/blend.svg", UiRow::SwitchEffects, !layer.effects_on, commands::toggle_layer_effects_on},
        {"shy-", "icons/fold-vertical.svg", UiRow::SwitchShy, layer.shy, commands::toggle_layer_shy},
        {"three-", "icons/box.svg", UiRow::SwitchThreeD, layer.three_d, commands::toggle_layer_three_d},
    };
    for (const LayerSwitch& s : advanced) row.child(switch_button(frame, control, s));
    row.child(parent_whip(frame, layer));
    return row;
}

}  // namespace editor::views
