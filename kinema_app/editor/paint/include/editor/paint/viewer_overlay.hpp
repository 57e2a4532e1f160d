#pragma once
// The guides and handles drawn over the viewer's frame, and the painter that draws them
// and carries the canvas's drags on through the window's pointer listeners.

#include <memory>
#include <optional>
#include <vector>

#include "canvas/view_math.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui/color.hpp"
#include "gui/geometry.hpp"
#include "gui/platform/platform.hpp"
#include "gui/window/window.hpp"
#include "platform/geometry/point.hpp"
#include "render/preview_renderer.hpp"

namespace editor::paint {

using OverlayPoint = platform::geometry::Point;
using OverlayRect = platform::geometry::Rect;

struct OverlayPath {
    std::vector<OverlayPoint> points;
    bool closed = false;
    bool operator==(const OverlayPath&) const = default;
};

// A drawn layer: its content box (x, y, width, height) placed by the affine.
using LayerBox = render::LayerOutline;

// What the overlay shows, in composition units.
struct ViewerOverlay {
    std::optional<OverlayRect> frame;
    std::optional<OverlayRect> region;
    std::optional<std::pair<OverlayPoint, OverlayPoint>> marquee;  // opposite corners
    std::optional<std::pair<OverlayPoint, OverlayPoint>> caret;  // top and bottom
    std::vector<LayerBox> layer_boxes;
    std::vector<OverlayPoint> anchors;
    std::vector<OverlayPath> paths;
    std::vector<OverlayPoint> point_markers;
    std::vector<OverlayPoint> vertices;
    std::vector<OverlayRect> follow_squares;
    bool grid = false;
    bool safe = false;
};

// What the painter needs besides the overlay, taken when the view is built.
struct OverlayPainter {
    std::optional<gui::FocusHandle> canvas_focus;
    controller::WeakEditor editor;
    gui::Hsla accent;
    bool typing = false;  // a text layer is typed into on the canvas
    std::shared_ptr<gui::InputHandler> text_input;  // the editor's side of the window's text input
};

// Draws `overlay` over the viewer at `bounds`, placed by `view`, without clipping: the caller
// clips to `bounds`. For this frame it also listens to every pointer move and release in the
// window for the canvas's drags and, while typing with the canvas focused, hands the
// window's text input to the editor.
void paint_viewer_overlay(OverlayPainter state, ViewerOverlay overlay, gui::Bounds bounds,
                          const canvas::surface::ViewTransform& view, gui::Window& window, gui::App& app);

}  // namespace editor::paint
