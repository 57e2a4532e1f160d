/*
 * Lays out icons, images and canvases as childless nodes with their own layout style, and paints
 * an icon or image by pushing one primitive into the window's scene.
 */
#include "gui/element/media.hpp"

#include "gui/window/window.hpp"

namespace gui {

LayoutId Svg::request_layout(Window& window, App&) { return window.layout().add_node(style_.layout, {}); }

void Svg::paint(Bounds bounds, Window& window, App& app) {
    const auto svg = app.asset(path_);
    if (!svg || style_.visibility == Visibility::Hidden) return;
    // The element's own colour wins, then its text colour, then the window's current text colour.
    Hsla c = color_.value_or(style_.text.color.value_or(window.text_style().color));
    // Both opacities scale the alpha, so 0.5 and 0.5 leave a quarter of it.
    c.a *= window.opacity() * style_.opacity;
    window.scene().push(IconPrimitive{bounds, *svg, c});
}

LayoutId Img::request_layout(Window& window, App&) { return window.layout().add_node(style_.layout, {}); }

void Img::paint(Bounds bounds, Window& window, App&) {
    if (!image_ || style_.visibility == Visibility::Hidden) return;
    window.scene().push(ImagePrimitive{bounds, image_, style_.radii});
}

LayoutId Canvas::request_layout(Window& window, App&) { return window.layout().add_node(style_.layout, {}); }

}  // namespace gui
