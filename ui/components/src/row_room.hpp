#pragma once
// Fitting a row of items into its room: the width the shown items take, and a gauge that
// measures the room the row has.

#include <functional>
#include <memory>
#include <optional>

#include "gui/element/element.hpp"
#include "gui/geometry.hpp"

namespace ui::components::row_room {

// Widths within this of each other count as the same; a row that overflows by no more fits.
constexpr float kTolerance = 0.5f;

bool differs(float a, float b);

// The room a row's items take: the shown widths with a gap between each two, and
// `more_width` once any item is hidden. Kept up to date as items are shown or hidden one by
// one.
class RowWidth {
public:
    RowWidth(float gap, float more_width) : gap_(gap), more_width_(more_width) {}
    void show(float width) {
        sum_ += width;
        ++shown_;
    }
    void hide() { any_hidden_ = true; }
    void hide_shown(float width) {
        sum_ -= width;
        --shown_;
        any_hidden_ = true;
    }
    float total() const;

private:
    float gap_;
    float more_width_;
    float sum_ = 0;
    std::size_t shown_ = 0;
    bool any_hidden_ = false;
};

// Draws nothing; laid over a row, it keeps `room` at what `measure` finds in its bounds and
// refreshes the window when that changes by more than the tolerance.
gui::AnyElement room_gauge(std::shared_ptr<std::optional<float>> room, std::function<float(gui::Bounds)> measure);

}  // namespace ui::components::row_room
