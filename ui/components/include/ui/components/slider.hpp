#pragma once
// The slider: a header row (label, reset button, value with unit) above a track. The value
// changes by pressing or dragging on the track, by keys while it has focus, by a double
// click or the reset button (back to the reset value), or by typing a number. Every change is
// reported through `on_change`; the caller owns the value.

#include <cstdint>
#include <optional>
#include <string>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/handler.hpp"
#include "ui/tooltip.hpp"

namespace ui::components::slider {

enum class TrackStyle : std::uint8_t { Temperature, Tint, Plain };

class Slider final : public gui::Component {
public:
    // `min` must not exceed `max` and neither may be NaN.
    Slider(gui::ElementId id, std::string label, double value, double min, double max)
        : id_(std::move(id)), label_(std::move(label)), value_(value), min_(min), max_(max) {}

    Slider&& unit(std::string text) {
        unit_ = std::move(text);
        return std::move(*this);
    }
    Slider&& tip(tooltip::Tip t) {
        tip_ = std::move(t);
        return std::move(*this);
    }
    // Where the track's fill starts; also what a reset restores unless `reset_value` is given.
    Slider&& default_value(double v) {
        default_ = v;
        return std::move(*this);
    }
    // What double-click and the reset button restore; the fill origin when not given.
    Slider&& reset_value(double v) {
        reset_ = v;
        return std::move(*this);
    }
    Slider&& step(double s) {
        step_ = s;
        return std::move(*this);
    }
    // The step moves the keys only: a typed value is kept as typed (clamped), and a press on
    // the track snaps to whole steps from 0 rather than from the minimum.
    Slider&& keys_step_only(bool on) {
        keys_step_only_ = on;
        return std::move(*this);
    }
    Slider&& decimals(std::uint16_t d) {
        decimals_ = d;
        return std::move(*this);
    }
    Slider&& on_change(ValueHandler<double> f) {
        on_change_ = std::move(f);
        return std::move(*this);
    }
    Slider&& track(TrackStyle t) {
        track_ = t;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::string label_;
    std::optional<std::string> unit_;
    std::optional<tooltip::Tip> tip_;
    double value_;
    double min_;
    double max_;
    double default_ = 0;
    std::optional<double> reset_;
    double step_ = 0;
    std::uint16_t decimals_ = 0;
    bool keys_step_only_ = false;
    ValueHandler<double> on_change_;
    TrackStyle track_ = TrackStyle::Plain;
};

}  // namespace ui::components::slider
