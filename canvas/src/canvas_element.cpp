/*
 * Builds the element that shows a prepared frame. Its first callback stores the element's bounds
 * in the cell shared with the canvas, which the next frame takes its viewport from; its second
 * pushes the picture into the scene.
 */
#include "canvas/canvas_element.hpp"

#include "gui/scene/scene.hpp"
#include "gui/window/window.hpp"

namespace canvas::surface {

gui::Canvas canvas_element(CanvasFrame frame) {
    std::shared_ptr<BoundsCell> cell = frame.bounds;
    std::shared_ptr<const gui::BgraImage> image = frame.image;
    return gui::canvas(
        [cell](gui::Bounds bounds, gui::Window& window, gui::App&) {
            // Without the equality test, unchanged bounds would ask for a refresh on each call.
            if (!cell || (cell->has_bounds && cell->bounds == bounds)) return;
            cell->has_bounds = true;
            cell->bounds = bounds;
            window.refresh();  // the canvas follows the new bounds in the next frame
        },
        [image](gui::Bounds bounds, gui::Window& window, gui::App&) {
            if (image) window.scene().push(gui::ImagePrimitive{bounds, image, {}});
        });
}

}  // namespace canvas::surface
