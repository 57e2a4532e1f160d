/*
 * Finds the outline the renderer reported for a layer and turns it into a box in the layer's own
 * units or the composition's.
 */
#include "editor/commands/drawn_boxes.hpp"

#include <algorithm>
#include <cmath>

#include "document/gestures/affine2.hpp"

namespace editor::commands {

document::Affine2 placement(const render::LayerOutline& o) { return {o.a, o.b, o.c, o.d, o.e, o.f}; }

bool usable_outline(const render::LayerOutline& o) {
    // A zero height is accepted, a zero width is not.
    return std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.width) && std::isfinite(o.height) &&
           o.width > 0 && o.height >= 0 && platform::geometry::is_finite(placement(o));
}

const render::LayerOutline* drawn_outline(const Editor& editor, std::uint64_t layer) {
    // Outlines count only for the view they were rendered for. The returned pointer leads into
    // editor.layer_boxes and dies when that list is replaced.
    if (current_view(editor) != editor.layer_boxes_of) return nullptr;
    const auto found =
        std::find_if(editor.layer_boxes.begin(), editor.layer_boxes.end(),
                     [&](const render::LayerOutline& o) { return o.layer == layer && usable_outline(o); });
    return found == editor.layer_boxes.end() ? nullptr : &*found;
}

document::LayerBox content_box(const render::LayerOutline& o) {
    return {{o.x, o.y}, {o.x + o.width, o.y + o.height}};
}

document::LayerBox comp_box(const render::LayerOutline& o) {
    const document::LayerBox own = content_box(o);
    const document::Affine2 m = placement(o);
    // Rotation can make any corner the extreme one: a 100 by 50 box at the origin, turned so that
    // (x, y) becomes (-y, x), spans (-50, 0) to (0, 100).
    const animation::Vec2 corners[] = {document::apply(m, own.a), document::apply(m, {own.b.x, own.a.y}),
                                       document::apply(m, {own.a.x, own.b.y}), document::apply(m, own.b)};
    document::LayerBox box{corners[0], corners[0]};
    for (const animation::Vec2& p : corners) {
        box.a = {std::min(box.a.x, p.x), std::min(box.a.y, p.y)};
        box.b = {std::max(box.b.x, p.x), std::max(box.b.y, p.y)};
    }
    return box;
}

}  // namespace editor::commands
