/*
 * Draws a key's marker on a fixed 12 by 12 canvas that does not shrink in a tight row. The paint
 * callback holds copies of kind and colour because it outlives this call.
 */
#include "editor/views/key_marker.hpp"

#include "editor/paint/timeline_canvas.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"

namespace editor::views {

gui::AnyElement key_marker(animation::Interp kind, gui::Hsla color) {
    return gui::canvas({},
                       [kind, color](gui::Bounds bounds, gui::Window& window, gui::App&) {
                           paint::paint_key_marker(paint::key_marker_points(kind, 6, 6, 5), color, bounds, window);
                       })
        .w(12)
        .h(12)
        .flex_shrink_0();
}

}  // namespace editor::views
