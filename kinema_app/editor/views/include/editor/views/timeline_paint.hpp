#pragma once
// What the timeline panel collects for one frame: the shapes its canvas paints, in order,
// and the texts laid over the canvas, in the order they were made.

#include <vector>

#include "editor/paint/timeline_canvas.hpp"
#include "gui/element/element.hpp"

namespace editor::views {

struct TimelinePaint {
    std::vector<paint::TimelineShape> shapes;
    std::vector<gui::AnyElement> texts;
};

}  // namespace editor::views
