#pragma once
// The colour swatch: a small round chip filled with a colour inside a thin ring, with a
// tooltip naming the colour ("#0AABFF"). It only draws; it has no handlers of its own.

#include <optional>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/color/rgb8.hpp"

namespace ui::color {

class Trigger final : public gui::Component {
public:
    // Without a colour the chip shows the no-colour gradient.
    Trigger(gui::ElementId id, std::optional<Rgb8> color) : id_(std::move(id)), color_(color) {}

    // Marks an open popover: the ring shows and the tooltip does not.
    Trigger&& open(bool on) {
        open_ = on;
        return std::move(*this);
    }
    Trigger&& enabled(bool on) {
        enabled_ = on;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::optional<Rgb8> color_;
    bool open_ = false;
    bool enabled_ = true;
};

}  // namespace ui::color
