/*
 * Builds the viewer: the canvas with the editor's overlay drawn over it, and the mouse handlers
 * that pass presses and scrolling to the editor. When there is a canvas, the order matters: a
 * pending fit runs first, then the colours are applied, then the frame is prepared, and the view
 * transform is read last, so that the overlay gets the view as those steps left it. The pending
 * fit is a flag in the editor, while the colours applied last are kept in the window's element
 * state.
 */
#include "editor/views/viewer_area.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "canvas/canvas_element.hpp"
#include "canvas/gpu_canvas.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/commands/viewer_press.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/paint/overlay_of_editor.hpp"
#include "editor/paint/selection_accent.hpp"
#include "editor/paint/viewer_overlay.hpp"
#include "editor/views/canvas_text_input.hpp"
#include "editor/views/empty_comp_prompt.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui/scene/scene.hpp"
#include "ui/palette.hpp"

namespace editor::views {

namespace {

using canvas::surface::CanvasHandle;

// Every tool is named and there is no default case, so a compiler can warn when a new tool lacks a
// choice here. The tools that break out, and any number outside the enum, get the arrow.
gui::CursorStyle cursor_for(Tool tool) {
    switch (tool) {
        case Tool::Hand: return gui::CursorStyle::OpenHand;
        case Tool::Rectangle:
        case Tool::Ellipse:
        case Tool::Polygon:
        case Tool::Star:
        case Tool::Pen: return gui::CursorStyle::Crosshair;
        case Tool::Type: return gui::CursorStyle::IBeam;
        case Tool::Select:
        case Tool::Zoom:
        case Tool::Rotate:
        case Tool::Orbit:
        case Tool::PanBehind:
        case Tool::Pin: break;
    }
    return gui::CursorStyle::Arrow;
}

// The composition the canvas is to be fitted to now: the one in view while the editor waits
// for a fit and the canvas has been laid out (a viewport wider than a pixel).
const model::Composition* fit_target(gui::App& app, const controller::EditorEntity& entity,
                                     const CanvasHandle& canvas) {
    const Editor& editor = app.read(entity);
    if (!editor.fit_pending || app.read(canvas).viewport_width <= 1) return nullptr;
    return document::comp_in_view(editor.documents);
}

// The flag is cleared only after a fit has been made. With no composition in view or no layout
// yet, it stays set and a later frame tries again.
void fit_if_pending(gui::App& app, const controller::EditorEntity& entity, const CanvasHandle& canvas) {
    const model::Composition* comp = fit_target(app, entity, canvas);
    if (!comp) return;
    // The rectangle runs from the composition's origin to its full size, so a 1920 by 1080
    // composition is fitted as 0, 0, 1920, 1080.
    canvas::surface::canvas_fit_rect(app, canvas, 0, 0, double(comp->width), double(comp->height));
    app.update(entity, [](Editor& e, gui::Context<Editor>&) { e.fit_pending = false; });
}

// Alpha is dropped, and each channel is capped at 1, since the conversion may give slightly more.
canvas::surface::Rgb opaque_rgb(gui::Hsla colour) {
    const gui::Rgba c = colour.to_rgba();
    return {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f)};
}

// The canvas's colours, changed only when they differ from those this window gave it last:
// each change draws the canvas anew and renders the editor again.
void apply_canvas_colours(gui::App& app, const Editor& editor, const CanvasHandle& canvas, gui::Window& window) {
    struct Applied {
        gui::EntityId canvas = 0;
        std::optional<canvas::surface::ViewerColours> colours;
    };
    const ui::Palette& palette = ui::current_palette(app);
    const canvas::surface::Rgb colour = opaque_rgb(palette.sunken_strong);
    // Computed from the same three inputs that `canvas_set_colours` gets below, so comparing the
    // results shows whether that call would change anything.
    const canvas::surface::ViewerColours wanted =
        canvas::surface::viewer_colours(colour, editor.show_checkerboard, palette.is_dark);
    // The canvas id is remembered along with the colours, because a new canvas needs them even
    // when they are unchanged. The initial state has no colours and so never equals `wanted`,
    // which makes the first call apply them.
    const auto applied = window.element_state<Applied>(gui::ElementId("viewer-colours"), [] { return Applied{}; });
    if (applied->canvas == canvas.id() && applied->colours == wanted) return;
    *applied = Applied{canvas.id(), wanted};
    canvas::surface::canvas_set_colours(app, canvas, colour, editor.show_checkerboard, palette.is_dark);
}

// Draws the overlay over the canvas's frame, clipped to the viewer.
gui::AnyElement overlay_layer(paint::OverlayPainter painter, paint::ViewerOverlay overlay,
                              canvas::surface::ViewTransform view) {
    // The first callback is empty, as nothing has to happen before painting. Painter, overlay and
    // view are held by the closure, because painting comes after this function has returned.
    return gui::canvas({},
                       [painter = std::move(painter), overlay = std::move(overlay), view](
                           gui::Bounds bounds, gui::Window& window, gui::App& app) {
                           // Push and pop must stay paired around the painting, or the clip would
                           // also cut whatever is drawn after the viewer.
                           window.scene().push(gui::PushClip{bounds, {}});
                           paint::paint_viewer_overlay(painter, overlay, bounds, view, window, app);
                           window.scene().push(gui::PopClip{});
                       })
        .absolute()
        .left(0)
        .top(0)
        .size_full();
}

}  // namespace

gui::AnyElement viewer_area(gui::App& app, const controller::EditorEntity& entity, gui::Window& window) {
    const controller::WeakEditor weak = entity.downgrade();
    // The handle is copied out of the editor, since the steps below update the app and the editor
    // while it is in use.
    const std::optional<CanvasHandle> canvas = app.read(entity).views.canvas;
    // Without a canvas, both keep their default values, and the viewer is still built from them
    // with its handlers and overlay.
    canvas::surface::CanvasFrame frame;
    canvas::surface::ViewTransform view;
    if (canvas) {
        fit_if_pending(app, entity, *canvas);
        apply_canvas_colours(app, app.read(entity), *canvas, window);
        frame = canvas::surface::prepare_canvas_frame(app, *canvas, window);
        view = app.read(*canvas).view;
        // The canvas took its first layout in this frame: the fit runs in the next.
        if (fit_target(app, entity, *canvas)) window.refresh();
    }

    // Read after the fit, which may have changed the editor, so that the rest is built from its
    // current state.
    const Editor& editor = app.read(entity);
    const ui::Palette& palette = ui::current_palette(app);
    paint::OverlayPainter painter;
    painter.canvas_focus = editor.views.canvas_focus;
    painter.editor = weak;
    painter.accent = paint::selection_accent(palette.is_dark ? gui_kit::ThemeMode::Dark : gui_kit::ThemeMode::Light);
    painter.typing = editor.text_edit.has_value();
    // The text input is made only during a text edit; otherwise the painter's field keeps its
    // default.
    if (painter.typing) painter.text_input = canvas_text_input(app, weak);

    // Later children lie over earlier ones: canvas, overlay, then the prompt if there is one. The
    // relative position makes the viewer the frame for the absolute overlay. The painter is moved
    // into the overlay, so it must be complete by this point.
    gui::Div viewer =
        gui::div()
            .id("viewer")
            .size_full()
            .relative()
            .cursor(cursor_for(editor.tool))
            .on_mouse_down(gui::MouseButton::Left,
                           controller::run_on_editor_for<gui::MouseDownEvent>(weak, commands::viewer_press))
            .on_mouse_down(gui::MouseButton::Right, controller::open_layer_menu_at(weak))
            .on_scroll_wheel(controller::run_on_editor_for<gui::ScrollWheelEvent>(weak, commands::viewer_wheel))
            .child(canvas::surface::canvas_element(std::move(frame)).size_full())
            .child(overlay_layer(std::move(painter), paint::viewer_overlay(editor), view));
    // The prompt needs a composition that has no layers. It stays away during a text edit, so it
    // does not cover the text being typed.
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (comp && comp->layers.empty() && !editor.text_edit) viewer.child(empty_comp_prompt(palette));
    return viewer;
}

}  // namespace editor::views
