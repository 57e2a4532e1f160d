/*
 * Adds up the width of a partly hidden row and measures the room it has. The gauge stores a
 * measurement when none is kept or it moved past the tolerance, then refreshes the window; without
 * that check every repaint would ask for another.
 */
#include "row_room.hpp"

#include <cmath>
#include <utility>

#include "gui/element/media.hpp"
#include "gui/window/window.hpp"

namespace ui::components::row_room {

using namespace gui;

bool differs(float a, float b) { return std::fabs(a - b) > kTolerance; }

float RowWidth::total() const {
    float total = sum_;
    // With nothing shown, the unsigned `shown_ - 1` would wrap around.
    if (shown_ > 1) total += gap_ * static_cast<float>(shown_ - 1);
    if (any_hidden_) total += more_width_;
    return total;
}

AnyElement room_gauge(std::shared_ptr<std::optional<float>> room, std::function<float(Bounds)> measure) {
    return canvas([room = std::move(room), measure = std::move(measure)](Bounds b, Window& w, App&) {
               const float measured = measure(b);
               if (*room && !differs(measured, **room)) return;
               *room = measured;
               w.refresh();
           })
        .absolute()
        .left(0)
        .top(0)
        .size_full();
}

}  // namespace ui::components::row_room
