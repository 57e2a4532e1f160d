/*
 * Holds the picker's state changes, with the colour kept as hue, saturation and brightness and
 * turned into bytes on demand. Changes from outside, typing and dragging end in those three
 * floats, and `sync_hex_field` copies the result back to the hex box where needed. Applying closes
 * the picker first, then stores the recent colour, then reports.
 */
#include "ui/color/color_picker.hpp"

#include <algorithm>
#include <string>

#include "ui/color/recent_colors.hpp"

namespace ui::color {
ColorPicker::ColorPicker(gui::Window& window, gui::Context<ColorPicker>& cx)
    : hex_input(cx.app().new_entity<gui_kit::InputState>(
          [&](gui::Context<gui_kit::InputState>& c) { return gui_kit::InputState(window, c).placeholder("RRGGBB"); })),
      window_(window.handle()) {
    subscriptions.push_back(cx.subscribe<gui_kit::InputEvent>(
        hex_input,
        [](ColorPicker& p, const gui_kit::InputEvent& e, gui::Context<ColorPicker>& c) { p.on_hex_event(e, c); }));
}

void ColorPicker::open_with_color(Rgb8 c, gui::Context<ColorPicker>& cx) {
    open = true;
    set_rgb(c);
    sync_hex_field(*this, cx.app());
    cx.notify();
}

void ColorPicker::set_open(bool on, Rgb8 c, gui::Context<ColorPicker>& cx) {
    if (on) {
        open_with_color(c, cx);
        return;
    }
    open = false;
    drag = DragTarget::None;
    cx.notify();
}

void ColorPicker::apply(gui::Window& window, gui::Context<ColorPicker>& cx) {
    const Rgb8 c = rgb();
    open = false;
    drag = DragTarget::None;
    cx.notify();
    gui::App& app = cx.app();
    if (const RecentColorStore* store = app.try_global<RecentColorStore>(); store != nullptr && store->store) {
        store->store(app, with_recent_color(load_recent_colors(app), c));
    }
    // The local copy keeps the handler alive during the call, even if the owner replaces
    // `on_apply` from inside it.
    if (const ValueHandler<Rgb8> report = on_apply) (*report)(c, window, app);
    window.refresh();
}

void ColorPicker::cancel(gui::Window& window, gui::Context<ColorPicker>& cx) {
    open = false;
    drag = DragTarget::None;
    cx.notify();
    window.refresh();
}

void ColorPicker::on_hex_event(const gui_kit::InputEvent& e, gui::Context<ColorPicker>& cx) {
    switch (e.kind) {
        case gui_kit::InputEvent::Kind::PressEnter:
            if (gui::Window* w = cx.app().window(window_)) apply(*w, cx);
            return;
        case gui_kit::InputEvent::Kind::Focus:
        case gui_kit::InputEvent::Kind::Blur: return;
        case gui_kit::InputEvent::Kind::Change: break;
    }
    const std::optional<Rgb8> typed = parse_hex_text(cx.app().read(hex_input).text());
    // Stops text that already spells the current colour, as `sync_hex_field` writes it, from
    // coming back through bytes, which would reset the hue of a grey to 0.
    if (!typed || *typed == rgb()) return;
    // The box is left as typed: rewriting "f0a" to "FF00AA" would disturb the typing.
    set_rgb(*typed);
    cx.notify();
}

void ColorPicker::set_rgb(Rgb8 c) {
    const Hsv hsv = rgb8_to_hsv(c);
    hue = hsv.hue;
    saturation = hsv.saturation;
    brightness = hsv.brightness;
}

void ColorPicker::drag_to(DragTarget target, gui::Point at, gui::Context<ColorPicker>& cx) {
    const BoundsCell& cell = target == DragTarget::Field ? field_bounds : hue_bounds;
    if (target == DragTarget::None || !*cell) return;
    const gui::Bounds& b = **cell;
    // The lower limit of 1 avoids dividing by zero. In a field of 236 by 148, a point 59 right and
    // 37 down gives saturation 0.25 and brightness 0.75.
    const float tx = clamp_unit((at.x - b.left()) / std::max(b.size.width, 1.0f));
    if (target == DragTarget::HueStrip) {
        // Stops short of 1, which is the same red as 0.
        hue = std::min(tx, 0.999f);
    } else {
        saturation = tx;
        brightness = 1 - clamp_unit((at.y - b.top()) / std::max(b.size.height, 1.0f));
    }
    sync_hex_field(*this, cx.app());
    cx.notify();
}

void sync_hex_field(ColorPicker& picker, gui::App& app) {
    std::string text = hex_digits(picker.rgb());
    app.update(picker.hex_input,
               [&](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& c) { s.set_text(std::move(text), c); });
}

}  // namespace ui::color
