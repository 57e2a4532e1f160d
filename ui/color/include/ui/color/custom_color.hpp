#pragma once
// A swatch that edits its colour: a click opens a popover holding a colour picker, and the
// colour the user applies there goes to `on_change`. The caller keeps the colour and builds
// the record every frame; the picker is kept under `id` for as long as frames draw it.

#include "gui-kit/popover.hpp"
#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/color/rgb8.hpp"
#include "ui/handler.hpp"

namespace ui::color {

class CustomColor final : public gui::Component {
public:
    CustomColor(gui::ElementId id, Rgb8 color, ValueHandler<Rgb8> on_change)
        : id_(std::move(id)), color_(color), on_change_(std::move(on_change)) {}

    // The swatch shows the no-colour chip; the picker still opens with the colour.
    CustomColor&& no_color(bool on) {
        no_color_ = on;
        return std::move(*this);
    }
    CustomColor&& anchor(gui_kit::Anchor a) {
        anchor_ = a;
        return std::move(*this);
    }
    // A disabled swatch is dimmed and opens nothing.
    CustomColor&& enabled(bool on) {
        enabled_ = on;
        return std::move(*this);
    }
    // Keeps the picker open: a frame that finds it closed opens it again.
    CustomColor&& open(bool on) {
        open_ = on;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    Rgb8 color_;
    ValueHandler<Rgb8> on_change_;
    bool no_color_ = false;
    gui_kit::Anchor anchor_ = gui_kit::Anchor::TopLeft;
    bool enabled_ = true;
    bool open_ = false;
};

}  // namespace ui::color
