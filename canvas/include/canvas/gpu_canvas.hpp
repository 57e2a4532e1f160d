#pragma once
// The canvas entity behind the editor's viewer: the view through which the composition is
// seen, the viewport and scale it is seen at, and how its frame source gets on screen.
// Main thread only; every operation runs inside an update of the entity.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "canvas/presenter.hpp"
#include "canvas/view_math.hpp"
#include "canvas/viewer_source.hpp"
#include "gpu/device.hpp"
#include "gui/app/app.hpp"
#include "gui/geometry.hpp"

namespace gui {
class Window;
}

namespace canvas::surface {

// The laid-out bounds of the element that shows the canvas, logical pixels; filled by the
// element, read by the prepare step.
struct BoundsCell {
    bool has_bounds = false;
    gui::Bounds bounds;
};

struct GpuCanvas {
    ViewTransform view;
    double viewport_width = 1, viewport_height = 1;  // logical pixels, never below 1
    double scale_factor = 1;  // device pixels per logical pixel
    ZoomLimits zoom_limits;
    Presentation presentation;  // its redraw flag: the next prepare must draw anew
    // The device the presenter draws with, none without a GPU; kept after a loss, since the
    // source's GPU objects are released with it. Declared before the source for that.
    std::shared_ptr<const gpu::GpuDevice> device;
    std::shared_ptr<ViewerSource> source;
    std::shared_ptr<BoundsCell> bounds = std::make_shared<BoundsCell>();
    // The last picture drawn on the CPU, shown again while nothing changes.
    std::shared_ptr<const gui::BgraImage> cpu_picture;
};

using CanvasHandle = gui::Entity<GpuCanvas>;

// What the window shows for one render, over the canvas bounds.
struct CanvasFrame {
    enum class Kind : std::uint8_t { PixelBuffer = 0, Image = 1, Nothing = 2 };
    Kind kind = Kind::Nothing;
    std::shared_ptr<const gui::BgraImage> image;  // for PixelBuffer and Image
    std::shared_ptr<BoundsCell> bounds;
};

// View operations; each sets redraw and notifies the canvas's observers.
void canvas_zoom_in(gui::App& app, const CanvasHandle& canvas, ViewPoint anchor);
void canvas_zoom_out(gui::App& app, const CanvasHandle& canvas, ViewPoint anchor);
void canvas_zoom_actual(gui::App& app, const CanvasHandle& canvas, ViewPoint anchor);
void canvas_zoom_by(gui::App& app, const CanvasHandle& canvas, double factor, ViewPoint anchor);
void canvas_set_zoom(gui::App& app, const CanvasHandle& canvas, double zoom, ViewPoint anchor);
// Ignores a delta that is not finite (redraw is still set).
void canvas_pan_by(gui::App& app, const CanvasHandle& canvas, double dx, double dy);
// Fits the composition rectangle (x0, y0)–(x1, y1) into the viewport.
void canvas_fit_rect(gui::App& app, const CanvasHandle& canvas, double x0, double y0, double x1, double y1);
// The canvas colour and checker flag as given; the check colours of the appearance.
void canvas_set_colours(gui::App& app, const CanvasHandle& canvas, Rgb colour, bool checker, bool dark);
void canvas_start_live(gui::App& app, const CanvasHandle& canvas);
void canvas_stop_live(gui::App& app, const CanvasHandle& canvas);
// Changes nothing but asks for a new frame.
void canvas_redraw(gui::App& app, const CanvasHandle& canvas);
// Changes nothing; the canvas's observers render again.
void canvas_notify(gui::App& app, const CanvasHandle& canvas);

// The check colours of a light or dark appearance over `colour`.
ViewerColours viewer_colours(Rgb colour, bool checker, bool dark);

// What the prepare step needs of the window.
struct WindowFrame {
    float scale_factor = 1;
    std::function<void()> request_frame;  // draw again at the next refresh
};

// The canvas view for a target of width × height device pixels at `scale` of them per
// logical pixel.
ViewState canvas_view_state(const GpuCanvas& canvas, std::uint32_t width, std::uint32_t height, double scale);

// One render's frame: notices a lost device, follows the element's bounds and the
// window's scale, then presents on the GPU, or draws on the CPU where there is no usable
// device (again only when redraw or live is set).
CanvasFrame prepare_canvas_frame(GpuCanvas& canvas, const WindowFrame& window);
// The same within an update of the entity, for `window`.
CanvasFrame prepare_canvas_frame(gui::App& app, const CanvasHandle& canvas, gui::Window& window);

// The caret's top and bottom points in composition coordinates.
struct CaretPoints {
    ViewPoint top, bottom;
};

// The caret as a window rectangle 1 pixel wide, at least 1 high; none without a caret or
// before the element was laid out.
std::optional<gui::Bounds> canvas_caret_rect(const GpuCanvas& canvas, const std::optional<CaretPoints>& caret,
                                             gui::Point element_origin);

}  // namespace canvas::surface
