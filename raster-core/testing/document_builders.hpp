/*
 * Builds small vector documents from short helpers and renders them to pixels that tests can read
 * back. Arguments are taken by value and moved upwards: a colour becomes a paint, a paint a fill
 * or stroke, and those an appearance on a node. Groups and documents then hold their nodes through
 * shared references. A finished document goes through render, and pixel reads one place of the
 * resulting picture.
 */
#pragma once
// Vector documents for the renderer's tests: nodes, appearances and a render helper.

#include <array>
#include <memory>

#include "raster-core/render_context.hpp"
#include "raster-core/vector_render.hpp"
#include "vector_builders.hpp"

namespace raster_core::testing {

namespace mv = model::vector;

inline constexpr mv::Color kRed{1, 0, 0, 1};
inline constexpr mv::Color kGreen{0, 1, 0, 1};
inline constexpr mv::Color kBlue{0, 0, 1, 1};
inline constexpr mv::Color kWhite{1, 1, 1, 1};
inline constexpr mv::Color kBlack{0, 0, 0, 1};

inline mv::Paint solid(mv::Color c) { return {mv::Paint::Solid{c}}; }

inline mv::Fill fill(mv::Paint paint, float opacity = 1) {
    mv::Fill f;
    f.paint = std::move(paint);
    f.opacity = opacity;
    return f;
}

inline mv::Stroke stroke(mv::Paint paint, double width) {
    mv::Stroke s;
    s.paint = std::move(paint);
    s.width = width;
    return s;
}

inline mv::Appearance appearance(std::vector<mv::AppearanceItem> items) { return {std::move(items)}; }

inline mv::Node make(mv::NodeKind kind) {
    mv::Node n;
    n.kind = std::move(kind);
    return n;
}

inline mv::NodeRef share(mv::Node node) { return std::make_shared<mv::Node>(std::move(node)); }

inline mv::Node path_node(Path path, mv::Appearance look, mv::FillRule rule = mv::FillRule::NonZero) {
    return make(mv::PathObject{{std::move(path)}, std::move(look), rule});
}

inline mv::Node filled_rect(double x0, double y0, double x1, double y1, mv::Color c) {
    return path_node(rect_path(x0, y0, x1, y1), appearance({fill(solid(c))}));
}

inline mv::Node group(std::vector<mv::Node> children) {
    mv::Group g;
    for (mv::Node& c : children) g.children.push_back(share(std::move(c)));
    return make(std::move(g));
}

inline mv::Document document(std::vector<mv::Node> layers) {
    mv::Document doc;
    for (mv::Node& n : layers) doc.layers.push_back(share(std::move(n)));
    return doc;
}

inline VectorPicture render(const mv::Document& doc, std::uint16_t width, std::uint16_t height,
                            const mv::Affine& transform = {}) {
    // The context and the nodes must get the same transform. Finishing consumes the context, so
    // every layer has to be drawn before it, in list order.
    RenderContext context = std::move(new_render_context(doc, width, height, transform).value());
    for (const mv::NodeRef& n : doc.layers) render_node(context, *n, transform, 0);
    return finish_render_context(std::move(context));
}

// Rows follow each other without padding, four bytes to a pixel: in a picture 20 wide, (3, 2)
// starts at byte (2 · 20 + 3) · 4 = 172. Nothing checks x and y, so they must lie inside the
// picture.
inline std::array<int, 4> pixel(const VectorPicture& p, int x, int y) {
    const std::uint8_t* px = &p.pixels[(std::size_t(y) * p.width + std::size_t(x)) * 4];
    return {px[0], px[1], px[2], px[3]};
}

inline std::array<int, 4> rgba(int r, int g, int b, int a) { return {r, g, b, a}; }

}  // namespace raster_core::testing
