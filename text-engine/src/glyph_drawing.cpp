/*
 * Turns a glyph into either a path or a bitmap. HarfBuzz walks the outline and calls back into a
 * GlyphPathPen, which transforms each point and stores the path elements. draw_glyph asks for a
 * bitmap only when the outline added nothing. Path points are already transformed, whereas a
 * bitmap is placed afterwards through GlyphBitmap::placement.
 */
#include "text-engine/glyph_drawing.hpp"

#include <hb.h>

#include "face_handle.hpp"

namespace text_engine {

namespace {

// The pointer is the pen that draw_glyph_outline hands to HarfBuzz, so it must be a GlyphPathPen
// that outlives the drawing call.
GlyphPathPen& pen_of(void* data) { return *static_cast<GlyphPathPen*>(data); }

// The callbacks hold no state of their own, so one table serves every pen. It is built on the
// first call and kept for the life of the process.
hb_draw_funcs_t* pen_funcs() {
    static hb_draw_funcs_t* funcs = [] {
        hb_draw_funcs_t* f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            f, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) { pen_of(d).move_to(x, y); },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            f, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) { pen_of(d).line_to(x, y); },
            nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            f,
            [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
                pen_of(d).quad_to(cx, cy, x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(
            f,
            [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x,
               float y, void*) { pen_of(d).curve_to(c1x, c1y, c2x, c2y, x, y); },
            nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(
            f, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, void*) { pen_of(d).close_path(); }, nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

}  // namespace

// Control points go through the same map as end points; an affine map of a curve's points gives
// the mapped curve, so nothing has to be flattened first.
Point GlyphPathPen::map(float x, float y) const {
    return transform_.apply({static_cast<double>(x), static_cast<double>(y)});
}

void GlyphPathPen::move_to(float x, float y) { elements_.push_back({PathKind::MoveTo, {map(x, y)}}); }
void GlyphPathPen::line_to(float x, float y) { elements_.push_back({PathKind::LineTo, {map(x, y)}}); }
void GlyphPathPen::quad_to(float cx, float cy, float x, float y) {
    elements_.push_back({PathKind::QuadTo, {map(cx, cy), map(x, y)}});
}
void GlyphPathPen::curve_to(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    elements_.push_back({PathKind::CubicTo, {map(c1x, c1y), map(c2x, c2y), map(x, y)}});
}
void GlyphPathPen::close_path() { elements_.push_back({PathKind::Close, {}}); }

bool draw_glyph_outline(const FaceInstance& face, std::uint32_t glyph, GlyphPathPen& pen) {
    if (!face.face) return false;
    const std::size_t before = pen.elements().size();
    hb_font_get_glyph_shape(face.face->hb(), glyph, pen_funcs(), &pen);
    // The pen may already hold other glyphs, so only growth counts. A space or a glyph that exists
    // only as a bitmap adds nothing and gives false.
    return pen.elements().size() > before;
}

Affine GlyphBitmap::placement(const Affine& glyph_transform) const {
    // Bitmap rows run downwards while font units run upwards, hence the negative scale. With 8
    // units per pixel, left 16 and top 800, pixel (2, 10) lands at (32, 720) before the glyph's
    // transform is applied.
    const Affine to_units{units_per_pixel, 0, 0, -units_per_pixel, left, top};
    return glyph_transform.after(to_units);
}

std::optional<GlyphBitmap> glyph_bitmap(const FaceInstance& face, std::uint32_t glyph, float pixels_per_em) {
    if (!face.face) return std::nullopt;
    return face.face->bitmap(glyph, pixels_per_em);
}

GlyphDrawing draw_glyph(const FaceInstance& face, std::uint32_t glyph, const Affine& transform, float pixels_per_em) {
    GlyphDrawing drawing;
    GlyphPathPen pen(transform);
    if (draw_glyph_outline(face, glyph, pen)) {
        drawing.outline = pen.take_elements();
    } else {
        // The size in pixels per em matters only here; when there is no bitmap either, both parts
        // of the drawing stay empty.
        drawing.bitmap = glyph_bitmap(face, glyph, pixels_per_em);
    }
    return drawing;
}

}  // namespace text_engine
