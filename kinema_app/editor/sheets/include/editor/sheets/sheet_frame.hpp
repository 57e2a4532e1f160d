#pragma once
// What the three sheets share: the modal layer they open in, the listener that writes one
// field of a sheet, the OK that closes the layer and applies on a later turn of the loop,
// and the pieces of their layout. Main thread only.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor_host.hpp"
#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "ui/components/slider.hpp"
#include "ui/handler.hpp"

namespace editor::sheets {

inline constexpr float kRenderSheetWidth = 620;
inline constexpr float kWigglerSheetWidth = 440;
inline constexpr float kCompSheetWidth = 560;

// Opens a modal layer `width` wide over `window` with `sheet` as its only content; focus
// moves into it and comes back when it closes. The window's root must be the kit's.
void open_sheet_layer(gui::Window& window, gui::App& app, gui::AnyView sheet, float width);

// Opens `sheet` as a new view in the layer.
template <class S>
void open_sheet(gui::Window& window, gui::App& app, S sheet, float width) {
    open_sheet_layer(window, app, app.new_entity<S>([&](gui::Context<S>&) { return std::move(sheet); }), width);
}

// OK: closes the window's open sheet, then, on a later turn of the loop, runs `apply` in an
// update of the editor; nothing when the window or the editor is gone by then.
void confirm_sheet(gui::Window& window, gui::App& app, controller::WeakEditor editor, EditorStep apply);

// Writes one field of a sheet and renders it again; nothing once the sheet is gone.
template <class S, class F>
void change_sheet(gui::App& app, const gui::WeakEntity<S>& sheet, F&& write) {
    if (auto entity = sheet.upgrade()) {
        app.update(*entity, [&](S& s, gui::Context<S>& cx) {
            write(s);
            cx.notify();
        });
    }
}

// A control's change handler that hands the new value to `write` on the sheet.
template <class V, class S, class F>
ui::ValueHandler<V> sheet_field(gui::WeakEntity<S> sheet, F write) {
    return ui::value_handler<V>([sheet = std::move(sheet), write = std::move(write)](V v, gui::Window&, gui::App& app) {
        change_sheet(app, sheet, [&](S& s) { write(s, v); });
    });
}

// The layout: the title, the hint and the rows in `body`, which scrolls ("sheet-body") where
// the window is too low for all of it, above the footer.
gui::Div sheet_column();
gui::Div sheet_layout(gui::Window& window, gui::Div body, gui::Div footer);
gui::Div sheet_title(std::string text);
gui::Div sheet_hint(std::string text, gui::App& app);
// The label above a control that has none of its own.
gui::Div section_label(std::string text, gui::App& app);
// Cancel, then OK ("sheet-ok") labelled `ok`.
gui::Div sheet_footer(std::string ok, ui::Handler on_ok);

// The footer of sheet `S` (with fields `editor` and `confirmed`): its OK confirms the step
// `step_of` (sheet, app) makes from the sheet as it is at the click. Only the first click
// counts; the sheet is gone before a second one could be drawn.
template <class S, class F>
gui::Div sheet_ok(std::string ok, gui::WeakEntity<S> sheet, F step_of) {
    return sheet_footer(std::move(ok), ui::handler([sheet = std::move(sheet), step_of = std::move(step_of)](
                                                       gui::Window& w, gui::App& a) {
                            const auto entity = sheet.upgrade();
                            if (!entity || a.read(*entity).confirmed) return;
                            EditorStep step = step_of(a.read(*entity), a);
                            controller::WeakEditor editor = a.read(*entity).editor;
                            a.update(*entity, [](S& s, gui::Context<S>&) { s.confirmed = true; });
                            confirm_sheet(w, a, std::move(editor), std::move(step));
                        }));
}

// A number of a sheet: whole steps, the track filled from its left end, a reset back to
// `opened` (the value the sheet opened with); a change hands the new value to `write`.
template <class S, class F>
ui::components::slider::Slider sheet_slider(const char* id, std::string label, double value, double min, double max,
                                            double opened, gui::WeakEntity<S> sheet, F write) {
    return ui::components::slider::Slider(id, std::move(label), value, min, max)
        .step(1)
        .keys_step_only(true)
        .default_value(min)
        .reset_value(opened)
        .on_change(sheet_field<double>(std::move(sheet), std::move(write)));
}

// A card of a choice among several: a name above a line about it, framed in the primary
// colour when `chosen`; dimmed when not `available`, and then a click or key chooses nothing.
struct ChoiceTile {
    gui::ElementId id;
    std::string name;
    std::string about;
    bool chosen = false;
    bool available = true;
    ui::Handler on_choose;
};
gui::AnyElement choice_tile(gui::Window& window, gui::App& app, ChoiceTile tile);
// Tiles laid out `columns` to a row.
gui::Div tile_grid(std::vector<gui::AnyElement> tiles, std::size_t columns);

}  // namespace editor::sheets
