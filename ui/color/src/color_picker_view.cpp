// The picker's element tree and its pointer gestures.
#include <algorithm>
#include <string>
#include <utility>

#include "gui-kit/button.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "ui/color/color_picker.hpp"
#include "ui/color/recent_colors.hpp"
#include "ui/components/slider.hpp"
#include "ui/widget_strings.hpp"

namespace ui::color {
namespace {

using Self = gui::WeakEntity<ColorPicker>;
namespace slider = components::slider;

// The strip is made of this many flat bands side by side. It must stay above 1, because the hue of
// a band is its index divided by the count less one.
constexpr int kHueSegments = 48;

// Full saturation at half lightness is the purest form of a hue, the colour that the field shows
// in its top right corner.
gui::Hsla pure_hue(float hue) { return gui::hsla(clamp_unit(hue), 1, 0.5f, 1); }

// Runs `f(picker, window, cx)` in an update of the picker while it lives.
template <class F>
void with_picker(const Self& self, gui::Window& window, gui::App& app, F&& f) {
    // Handlers hold the picker weakly, so one that fires after the picker is gone does nothing.
    // Callers pass lambdas that capture their locals by reference, so `f` has to run before this
    // returns.
    if (auto picker = self.upgrade()) {
        app.update(*picker, [&](ColorPicker& p, gui::Context<ColorPicker>& cx) { f(p, window, cx); });
    }
}

// An invisible child that keeps its parent's laid-out bounds in `cell` before painting.
gui::Canvas bounds_probe(BoundsCell cell) {
    // The cell is shared with the picker, so the write reaches `drag_to` without an update of the
    // entity. The parent must be positioned (`relative`), because the probe fills the nearest such
    // ancestor and would otherwise measure the wrong box.
    return gui::canvas([cell = std::move(cell)](gui::Bounds b, gui::Window&, gui::App&) { *cell = b; })
        .absolute()
        .left(0)
        .top(0)
        .size_full()
        .invisible();
}

// Takes fractions of the parent, not pixels. The negative margins are half of the size of 14, so
// the knob's centre sits on the point: at x 0.25 in a parent 236 wide the centre is at 59 and the
// left edge at 52.
gui::Div knob(float x, float y) {
    return gui::div()
        .absolute()
        .left(gui::relative(x))
        .top(gui::relative(y))
        .size(14)
        .ml(-7)
        .mt(-7)
        .rounded(9999)
        .border(2)
        .border_color(gui::hsla(0, 0, 1, 1))
        .shadow({gui::BoxShadow{gui::hsla(0, 0, 0, 0.45f), {}, 2, 0.5f}});
}

// A left press starts dragging `target` from the press position.
gui::Listener<gui::MouseDownEvent> start_drag(const Self& self, DragTarget target) {
    // Calling `drag_to` right away makes a plain click pick a colour without any movement. Setting
    // `drag` is what lets the window-wide move listener carry on from here.
    return [self, target](const gui::MouseDownEvent& e, gui::Window& w, gui::App& app) {
        with_picker(self, w, app, [&](ColorPicker& p, gui::Window&, gui::Context<ColorPicker>& cx) {
            p.drag = target;
            p.drag_to(target, e.position, cx);
        });
    };
}

// Stacks two gradients on the pure hue: white fading out from left to right, then black fading in
// from top to bottom. This matches the mapping in `drag_to`, with saturation growing to the right
// and brightness upwards, so the top left is white and the bottom edge black. The knob comes last
// to lie above the gradients, and its y is turned round because positions count from the top.
gui::Div field(const ColorPicker& p, const Self& self) {
    return gui::div()
        .id("color-field")
        .relative()
        .w_full()
        .h(148)
        .rounded(6)
        .overflow_hidden()
        .cursor(gui::CursorStyle::Crosshair)
        .bg(pure_hue(p.hue))
        .on_mouse_down(gui::MouseButton::Left, start_drag(self, DragTarget::Field))
        .child(gui::div().absolute().inset(0).bg(
            gui::Fill::linear(gui::LinearGradient{90, gui::hsla(0, 0, 1, 1), 0, gui::hsla(0, 0, 1, 0), 1})))
        .child(gui::div().absolute().inset(0).bg(
            gui::Fill::linear(gui::LinearGradient{180, gui::hsla(0, 0, 0, 0), 0, gui::hsla(0, 0, 0, 1), 1})))
        .child(bounds_probe(p.field_bounds))
        .child(knob(p.saturation, 1 - p.brightness));
}

gui::Div hue_strip(const ColorPicker& p, const Self& self) {
    // The band is a child of its own so that only the colours are clipped to the round ends; the
    // knob is its sibling and may stick out at either end.
    gui::Div band = gui::div().flex().flex_row().items_center().absolute().inset(0).rounded(9999).overflow_hidden();
    for (int i = 0; i < kHueSegments; ++i) {
        // Dividing by 47 makes the first band hue 0 and the last hue 1, both red, so the strip
        // closes the circle. The cast keeps this a float division; with integers the bands before
        // the last would come out as 0.
        const float h = static_cast<float>(i) / (kHueSegments - 1);
        band.child(gui::div().flex_1().h_full().bg(gui::hsla(h, 1, 0.5f, 1)));
    }
    return gui::div()
        .id("color-hue")
        .relative()
        .w_full()
        .h(14)
        .cursor_pointer()
        .on_mouse_down(gui::MouseButton::Left, start_drag(self, DragTarget::HueStrip))
        .child(std::move(band))
        .child(bounds_probe(p.hue_bounds))
        .child(knob(p.hue, 0.5f).bg(pure_hue(p.hue)));
}

// The "#" is a label beside the input, so the box itself holds digits alone, as `sync_hex_field`
// writes them. The minimum width of 0 lets the input shrink within the row instead of pushing it
// wider.
gui::Div hex_row(const ColorPicker& p, gui::App& app) {
    return gui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(8)
        .child(gui::div()
                   .size(28)
                   .flex_shrink_0()
                   .rounded(6)
                   .bg(to_hsla(p.rgb()))
                   .border(1)
                   .border_color(gui_kit::color(app, "foreground").opacity(0.15f)))
        .child(gui::div().text_size(13).text_color(gui_kit::color(app, "muted.foreground")).child("#"))
        .child(gui::div().id("color-hex").flex_1().min_w(0).child(gui_kit::text_input(p.hex_input)));
}

// A slider over one component shown as `scale` × the component; a change sets it from the
// slider's value and keeps all three in range.
slider::Slider component_slider(const char* id, std::string_view label, const char* unit, float component, float scale,
                                const Self& self, float ColorPicker::*field) {
    // The scale is also the slider's upper end. A hue of 0.5 at scale 360 shows as 180, and moving
    // the slider to 90 stores 90 / 360 = 0.25. The pointer to member selects which component the
    // change writes, so one function serves the three sliders.
    return slider::Slider(id, std::string(label), static_cast<double>(component * scale), 0, static_cast<double>(scale))
        .unit(unit)
        .default_value(0)
        .step(1)
        .decimals(0)
        .track(slider::TrackStyle::Plain)
        .on_change(value_handler<double>([self, scale, field](double v, gui::Window& w, gui::App& app) {
            with_picker(self, w, app, [&](ColorPicker& p, gui::Window&, gui::Context<ColorPicker>& cx) {
                p.*field = clamp_unit(static_cast<float>(v) / scale);
                p.hue = clamp_unit(p.hue);
                p.saturation = clamp_unit(p.saturation);
                p.brightness = clamp_unit(p.brightness);
                // The hex box does not follow the components by itself, so it is rewritten before
                // the picker is redrawn.
                sync_hex_field(p, cx.app());
                cx.notify();
            });
        }));
}

// The sliders read the stored components, not values worked out from the bytes. A grey has no hue
// in bytes, so going through them would throw the hue slider back to 0 as soon as the saturation
// reached 0.
gui::Div sliders(const ColorPicker& p, const Self& self, gui::App& app) {
    const ColorPickerStrings& t = color_picker_strings();
    // Used for the line of numbers alone. The channels are bytes, and `std::to_string` prints them
    // as numbers because they are promoted to int.
    const Rgb8 c = p.rgb();
    return gui::div()
        .flex_col()
        .gap(4)
        .child(component_slider("color-h", t.hue, "°", p.hue, 360, self, &ColorPicker::hue))
        .child(component_slider("color-s", t.saturation, "%", p.saturation, 100, self, &ColorPicker::saturation))
        .child(component_slider("color-b", t.brightness, "%", p.brightness, 100, self, &ColorPicker::brightness))
        .child(gui::div()
                   .text_size(12)
                   .text_color(gui_kit::color(app, "muted.foreground"))
                   .child("R " + std::to_string(c.r) + "   G " + std::to_string(c.g) + "   B " + std::to_string(c.b)));
}

// The recent colours, newest first; none when no colour is kept.
gui::AnyElement recent_section(const ColorPicker& p, const Self& self, gui::App& app) {
    // Read again on each render, so a colour applied earlier shows up without the picker keeping a
    // copy.
    const RecentColors recent = load_recent_colors(app);
    const Rgb8 current = p.rgb();
    const gui::Hsla foreground = gui_kit::color(app, "foreground");
    gui::Div row = gui::div().flex().flex_row().items_center().gap(6);
    // Counts the filled slots only, so the ids stay consecutive when empty ones are skipped, and a
    // count of 0 drops the whole section with its heading.
    int shown = 0;
    for (const std::optional<Rgb8>& c : recent) {
        if (!c) continue;
        row.child(gui::div()
                      .id(gui::ElementId("color-recent", shown++))
                      .size(20)
                      .rounded(9999)
                      .cursor_pointer()
                      .bg(to_hsla(*c))
                      .border(1)
                      .border_color(*c == current ? foreground : foreground.opacity(0.15f))
                      .on_click([self, color = *c](const gui::ClickEvent&, gui::Window& w, gui::App& a) {
                          // A click loads the colour into the picker, but neither applies it nor
                          // changes the order of the list. The colour is captured by value, as the
                          // list it came from is gone by the time of the click.
                          with_picker(self, w, a,
                                      [&](ColorPicker& picker, gui::Window&, gui::Context<ColorPicker>& cx) {
                                          picker.set_rgb(color);
                                          sync_hex_field(picker, cx.app());
                                          cx.notify();
                                      });
                      }));
    }
    if (shown == 0) return {};
    return gui::div()
        .flex_col()
        .gap(6)
        .child(gui::div()
                   .text_size(12)
                   .text_color(gui_kit::color(app, "muted.foreground"))
                   .child(color_picker_strings().recently_used))
        .child(std::move(row));
}

gui::Div buttons(const Self& self) {
    // Turns a member function into a click handler. This works for `cancel` and `apply` because
    // they share a signature. The weak handle is copied into the handler, which outlives this
    // function.
    const auto on = [self](void (ColorPicker::*op)(gui::Window&, gui::Context<ColorPicker>&)) {
        return [self, op](const gui::ClickEvent&, gui::Window& w, gui::App& app) {
            with_picker(self, w, app,
                        [&](ColorPicker& p, gui::Window& win, gui::Context<ColorPicker>& cx) { (p.*op)(win, cx); });
        };
    };
    return gui::div()
        .flex()
        .flex_row()
        .items_center()
        .justify_end()
        .gap(8)
        .child(gui_kit::Button("color-cancel")
                   .ghost()
                   .label(std::string(common_strings().cancel))
                   .on_click(on(&ColorPicker::cancel)))
        .child(gui_kit::Button("color-apply")
                   .primary()
                   .label(std::string(color_picker_strings().apply))
                   .on_click(on(&ColorPicker::apply)));
}

// Registers, while painting, the window-wide listeners that carry a drag beyond the
// picker: moves with the left button held follow the pointer, any release ends the drag.
gui::Canvas drag_listeners(const Self& self) {
    // The first callback is empty because there is nothing to measure; the work is done in the
    // second, the painting one. Being absolute and of size 0, the canvas takes no room in the
    // column.
    return gui::canvas(
               {},
               [self](gui::Bounds, gui::Window& window, gui::App&) {
                   window.on_mouse_event<gui::MouseMoveEvent>(
                       [self](const gui::MouseMoveEvent& e, gui::DispatchPhase phase, gui::Window& w, gui::App& app) {
                           // The listener is told the phase of the dispatch, and acting in just
                           // one of them handles a move once.
                           if (phase != gui::DispatchPhase::Bubble || !e.dragging()) return;
                           with_picker(self, w, app, [&](ColorPicker& p, gui::Window&, gui::Context<ColorPicker>& cx) {
                               // A button held since a press elsewhere also sends dragging moves
                               // here; without a target they change nothing. Positions outside the
                               // element are fine, as `drag_to` clamps them to its edges.
                               if (p.drag != DragTarget::None) p.drag_to(p.drag, e.position, cx);
                           });
                       });
                   window.on_mouse_event<gui::MouseUpEvent>(
                       [self](const gui::MouseUpEvent&, gui::DispatchPhase phase, gui::Window& w, gui::App& app) {
                           if (phase != gui::DispatchPhase::Bubble) return;
                           with_picker(self, w, app, [](ColorPicker& p, gui::Window&, gui::Context<ColorPicker>&) {
                               // No redraw is asked for, because nothing in the element tree
                               // depends on `drag`.
                               p.drag = DragTarget::None;
                           });
                       });
               })
        .absolute()
        .size(0)
        .invisible();
}

}  // namespace

// Builds the tree from the picker's present state, while the handlers get only a weak handle, so
// the drawn elements do not keep the picker alive. A gesture changes the picker through
// `with_picker`, and the notification that follows leads back here. The drag listeners are part of
// the tree, so they are registered only in frames that draw the picker.
gui::AnyElement ColorPicker::render(gui::Window&, gui::Context<ColorPicker>& cx) {
    gui::App& app = cx.app();
    const Self self = cx.weak_entity();
    return gui::div()
        .id("color-picker")
        .flex_col()
        .w(236)
        .gap(12)
        .child(field(*this, self))
        .child(hue_strip(*this, self))
        .child(hex_row(*this, app))
        .child(sliders(*this, self, app))
        .child(recent_section(*this, self, app))
        .child(buttons(self))
        .child(drag_listeners(self));
}

}  // namespace ui::color
