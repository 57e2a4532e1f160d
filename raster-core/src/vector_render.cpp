/*
 * Draws a tree of vector nodes onto a canvas. render_node composes the transforms, rejects what is
 * hidden, too deep or too large, opens a layer when the node needs one, and then draws by kind;
 * containers, symbol instances and clips lead back to it with a greater depth. Opacity masks are
 * rendered the same way on a canvas of their own. Counters in the shared state add up from call to
 * call, so repeated symbols and masks are limited in total, not only one by one.
 */
#include "raster-core/vector_render.hpp"

#include <algorithm>
#include <cmath>

#include "canvas.hpp"
#include "platform/overloaded.hpp"
#include "raster-core/appearance.hpp"
#include "raster-core/image_node.hpp"
#include "raster-core/shape_path.hpp"
#include "raster-core/vector_paint.hpp"
#include "render_shared.hpp"
#include "saturating.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;
namespace mv = model::vector;

// NaN fails the comparison and gives 0.
double positive_or_zero(double v) { return v > 0 ? v : 0; }

// How far the strokes of an appearance may reach beyond the path, four times over.
double stroke_allowance(const mv::Appearance& appearance) {
    double most = 0;
    for (const mv::AppearanceItem& item : appearance.items) {
        const auto* s = std::get_if<mv::Stroke>(&item);
        if (!s || !s->visible) continue;
        double factor = 1;
        if (s->profile) {
            for (const auto& p : s->profile->points) {
                if (!std::isnan(p.second)) factor = std::max(factor, p.second);
            }
        }
        // The widest profile point scales the stroke, and the factor starts at 1, so a narrow
        // profile does not shrink the allowance.
        const double w = positive_or_zero(s->width) * factor;
        const double outset = s->align == mv::StrokeAlign::Center ? w / 2 : s->align == mv::StrokeAlign::Inside ? 0 : w;
        const double arrow = s->start_arrow || s->end_arrow ? 4 * w : 0;
        // The largest reach counts, not the sum: a centred stroke of width 10 reaches 5 and yields
        // 20, and with an arrow it reaches 40 and yields 160.
        most = std::max({most, outset, arrow});
    }
    return 4 * most;
}

// False when the local box grown by the allowance spans more than kMaxNodeExtent pixels.
bool drawable_extent(const Rect& box, double allowance, const Affine& m) {
    const Rect grown{box.x0 - allowance, box.y0 - allowance, box.x1 + allowance, box.y1 + allowance};
    std::optional<Rect> device;
    // All four corners are mapped, since a rotation or skew can make any of them the outermost.
    for (Point c :
         {Point{grown.x0, grown.y0}, Point{grown.x1, grown.y0}, Point{grown.x1, grown.y1}, Point{grown.x0, grown.y1}}) {
        const Point p = apply(m, c);
        device = device ? united(*device, p) : Rect{p.x, p.y, p.x, p.y};
    }
    const double w = device->width() + 2, h = device->height() + 2;
    return w <= kMaxNodeExtent && h <= kMaxNodeExtent;  // false for NaN too
}

void draw_children(RenderContext& context, const mv::NodeList& children, const Affine& m, int depth) {
    for (const mv::NodeRef& child : children) {
        if (child) render_node(context, *child, m, depth);
    }
}

// An unknown symbol draws nothing. The child count is charged before drawing and never lowered
// here, so once the total passes the limit later instances draw nothing; the depth limit ends a
// symbol that contains itself.
void draw_instance(RenderContext& context, const mv::Instance& instance, const Affine& m, int depth) {
    const auto& symbols = context.document->symbols;
    const auto symbol =
        std::find_if(symbols.begin(), symbols.end(), [&](const auto& s) { return s && s->id == instance.symbol; });
    if (symbol == symbols.end()) return;
    RenderShared& shared = *context.shared;
    shared.children = saturating_add(shared.children, (*symbol)->children.size());
    if (shared.children > kMaxRenderedChildren) return;
    draw_children(context, (*symbol)->children, m, depth + 1);
}

void draw_clip(RenderContext& context, const mv::ClipGroup& clip, const Affine& m, int depth) {
    const std::optional<NodeOutline> outline = clip.clip ? node_outline(*clip.clip) : std::nullopt;
    // No clip node, or one of a kind without an outline, leaves the children unclipped.
    if (!outline) {
        draw_children(context, clip.children, m, depth + 1);
        return;
    }
    Canvas& canvas = *context.canvas;
    // The clip node's own transform shapes the outline only; the children are drawn with m.
    const Affine to_device = compose(m, clip.clip->transform);
    canvas.set_transform(to_device);
    canvas.set_fill_rule(outline->rule);
    // An outline with bad coordinates, or one spanning too far on the device, clips
    // everything away.
    std::optional<Path> path = sanitize_path(outline->path);
    if (path && !drawable_extent(point_bounds(*path).value_or(Rect{}), 0, to_device)) path.reset();
    // Pushed even when the path was dropped, so that the pop below has its match.
    canvas.push_clip(path.value_or(Path{}));
    draw_children(context, clip.children, m, depth + 1);
    canvas.pop();
}

}  // namespace

// The outline is in the node's local coordinates: its transform is not applied, so callers must
// compose it.
std::optional<NodeOutline> node_outline(const mv::Node& node) {
    return std::visit(platform::Overloaded{
                          [](const mv::PathObject& p) -> std::optional<NodeOutline> {
                              return NodeOutline{p.path.elements, p.fill_rule};
                          },
                          [](const mv::ShapeObject& s) -> std::optional<NodeOutline> {
                              return NodeOutline{shape_to_path(s.shape), mv::FillRule::NonZero};
                          },
                          [](const mv::ImageObject& i) -> std::optional<NodeOutline> {
                              return NodeOutline{rect_outline(i.rect), mv::FillRule::NonZero};
                          },
                          [](const auto&) -> std::optional<NodeOutline> { return std::nullopt; },
                      },
                      node.kind);
}

// Gives one byte per pixel of the context, or nullopt when the limit is passed or no nested
// context can be made; render_node then skips the node.
std::optional<std::vector<std::uint8_t>> render_opacity_mask(RenderContext& context, const mv::OpacityMask& mask,
                                                             const Affine& m, int depth) {
    RenderShared& shared = *context.shared;
    // A small canvas still pays the minimum, so many tiny masks also reach the limit.
    const std::uint64_t charge = std::max<std::uint64_t>(std::uint64_t(context.width) * context.height, kMinMaskCharge);
    shared.mask_pixels = saturating_add(shared.mask_pixels, charge);
    if (shared.mask_pixels > kMaxMaskPixels) return std::nullopt;
    std::optional<RenderContext> nested =
        nested_render_context(context, context.width, context.height, context.transform);
    if (!nested) return std::nullopt;
    // Without clip, pixels that the mask node does not touch come out as 255, or 0 when inverted.
    if (!mask.clip) {
        nested->canvas->set_transform({});
        nested->canvas->set_paint(SolidPaint{{1, 1, 1, 1}});
        nested->canvas->fill_rect({0, 0, double(context.width), double(context.height)});
    }
    if (mask.node) render_node(*nested, *mask.node, m, depth + 1);
    const VectorPicture picture = finish_render_context(std::move(*nested));
    std::vector<std::uint8_t> out(std::size_t(context.width) * context.height);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* px = &picture.pixels[i * 4];
        // Alpha is not read. Pure red gives 0.2126 * 255 = 54.2, so the level is 54, or 201 when
        // inverted.
        const float v = 0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2];
        // Half away from zero: v is not negative, and v + 0.5 is exact in a double.
        const auto level = static_cast<std::uint8_t>(std::min(double(v) + 0.5, 255.0));
        out[i] = mask.invert ? std::uint8_t(255 - level) : level;
    }
    return out;
}

void render_node(RenderContext& context, const mv::Node& node, const Affine& parent, int depth) {
    if (depth > kMaxNodeDepth || !node.visible) return;
    const Affine m = compose(parent, node.transform);

    // The outline of a shape node, made once for the bounds and the drawing.
    std::optional<Path> shape;
    // Stays empty for groups, layers, clips and instances, whose children are tested when they are
    // drawn.
    std::optional<Rect> local;
    double allowance = 0;
    if (const auto* p = std::get_if<mv::PathObject>(&node.kind)) {
        local = point_bounds(p->path.elements).value_or(Rect{});
        allowance = stroke_allowance(p->appearance);
    } else if (const auto* s = std::get_if<mv::ShapeObject>(&node.kind)) {
        shape = shape_to_path(s->shape);
        local = point_bounds(*shape).value_or(Rect{});
        allowance = stroke_allowance(s->appearance);
    } else if (const auto* i = std::get_if<mv::ImageObject>(&node.kind)) {
        local = i->rect;
    }
    if (local && !drawable_extent(*local, allowance, m)) return;

    const auto* layer_node = std::get_if<mv::Layer>(&node.kind);
    const auto* group = std::get_if<mv::Group>(&node.kind);
    // Template layers are drawn at half strength: 0.8 becomes 0.4.
    const float opacity = layer_node && layer_node->template_ ? node.opacity * 0.5f : node.opacity;

    std::optional<std::vector<std::uint8_t>> mask;
    if (node.mask) {
        mask = render_opacity_mask(context, *node.mask, m, depth);
        // Drawing without the mask would show what it hides, so the node is left out.
        if (!mask) return;
    }
    Canvas& canvas = *context.canvas;
    // A layer draws the content apart and blends it once as a whole; otherwise overlapping
    // children would show through one another at partial opacity.
    const bool layer =
        opacity < 1 || mask || node.blend != mv::MixMode::Normal || (group && (group->isolated || group->knockout));
    if (layer) {
        // The layer gets a pointer into mask, which lives until after the pop.
        canvas.set_transform({});
        canvas.push_layer(node.blend, limit(opacity, 0, 1), mask ? &*mask : nullptr);
    }
    std::visit(
        platform::Overloaded{
            [&](const mv::Layer& l) { draw_children(context, l.children, m, depth + 1); },
            [&](const mv::Group& g) { draw_children(context, g.children, m, depth + 1); },
            [&](const mv::PathObject& p) { paint_appearance(context, p.path.elements, p.fill_rule, p.appearance, m); },
            [&](const mv::ShapeObject& s) {
                paint_appearance(context, *shape, mv::FillRule::NonZero, s.appearance, m);
            },
            [](const mv::TextObject&) {},
            [&](const mv::ImageObject& i) { draw_image_node(context, i, m); },
            [&](const mv::ClipGroup& c) { draw_clip(context, c, m, depth); },
            [&](const mv::Instance& i) { draw_instance(context, i, m, depth); },
        },
        node.kind);
    if (layer) canvas.pop();
}

}  // namespace raster_core
