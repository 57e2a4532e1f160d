#pragma once
// The colour picker: a saturation and brightness field tinted with the hue, a hue strip, a
// hex box, hue, saturation and brightness sliders, the recent colours, and Cancel and Apply.
// An entity: its owner makes it once (`gui::App::new_entity`), opens it with a colour,
// draws it while `open` holds, and learns of the applied colour through `on_apply`. The
// picker never changes the owner's colour itself. UI thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gui-kit/text_input.hpp"
#include "gui/app/app.hpp"
#include "gui/app/subscription.hpp"
#include "gui/element/element.hpp"
#include "gui/geometry.hpp"
#include "gui/window/window.hpp"
#include "ui/color/rgb8.hpp"
#include "ui/handler.hpp"

namespace ui::color {

enum class DragTarget : std::uint8_t { Field = 0, HueStrip = 1, None = 2 };

// Where an element was laid out in the last frame; empty until then.
using BoundsCell = std::shared_ptr<std::optional<gui::Bounds>>;

class ColorPicker {
public:
    // A black, closed picker with an empty hex box.
    ColorPicker(gui::Window& window, gui::Context<ColorPicker>& cx);

    // Opens the picker with `c`, written into the hex box too.
    void open_with_color(Rgb8 c, gui::Context<ColorPicker>& cx);
    // Opening is `open_with_color`; closing ends any drag and reports nothing.
    void set_open(bool on, Rgb8 c, gui::Context<ColorPicker>& cx);
    void set_on_apply(ValueHandler<Rgb8> f) { on_apply = std::move(f); }

    gui::AnyElement render(gui::Window& window, gui::Context<ColorPicker>& cx);

    // Closes the picker, puts the colour first among the recent colours and reports it.
    void apply(gui::Window& window, gui::Context<ColorPicker>& cx);
    // Closes the picker without reporting anything.
    void cancel(gui::Window& window, gui::Context<ColorPicker>& cx);
    void on_hex_event(const gui_kit::InputEvent& e, gui::Context<ColorPicker>& cx);
    void set_rgb(Rgb8 c);
    // The colour under the pointer (window coordinates) on the field or the hue strip,
    // clamped to the element's edges; nothing before the element was laid out.
    void drag_to(DragTarget target, gui::Point at, gui::Context<ColorPicker>& cx);

    Rgb8 rgb() const { return hsv_to_rgb8(hue, saturation, brightness); }

    std::vector<gui::Subscription> subscriptions;
    gui::Entity<gui_kit::InputState> hex_input;
    BoundsCell field_bounds = std::make_shared<std::optional<gui::Bounds>>();
    BoundsCell hue_bounds = std::make_shared<std::optional<gui::Bounds>>();
    ValueHandler<Rgb8> on_apply;
    float hue = 0;
    float saturation = 0;
    float brightness = 0;
    bool open = false;
    DragTarget drag = DragTarget::None;

private:
    gui::WindowHandle window_;  // where Enter in the hex box applies
};

// Writes the picker's colour into its hex box as six upper-case digits.
void sync_hex_field(ColorPicker& picker, gui::App& app);

}  // namespace ui::color
