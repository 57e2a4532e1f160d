#pragma once
// Turning laid-out glyphs into something to draw: the outline through a pen that maps font
// units (y up) to output coordinates, or, for faces that carry colour bitmaps instead of
// outlines (bitmap emoji), the glyph's bitmap with its placement.

#include <cstdint>
#include <optional>
#include <vector>

#include "text-engine/face_instance.hpp"
#include "text-engine/path.hpp"

namespace text_engine {

// Collects one glyph's outline as path elements, each point mapped by `transform`
// (widened to f64 first). Elements are kept exactly as the font reader sends them.
class GlyphPathPen {
public:
    explicit GlyphPathPen(const Affine& transform) : transform_(transform) {}

    void move_to(float x, float y);
    void line_to(float x, float y);
    void quad_to(float cx, float cy, float x, float y);
    void curve_to(float c1x, float c1y, float c2x, float c2y, float x, float y);
    void close_path();

    const Path& elements() const { return elements_; }
    Path take_elements() { return std::move(elements_); }

private:
    Point map(float x, float y) const;
    Affine transform_;
    Path elements_;
};

// Sends the glyph's outline (font units, y up) to the pen; false when the glyph has none.
bool draw_glyph_outline(const FaceInstance& face, std::uint32_t glyph, GlyphPathPen& pen);

// A glyph bitmap: premultiplied 8-bit RGBA rows, top row first. A mask (a monochrome or
// grey strike) holds coverage in every channel and is tinted by the text's colour; a
// colour bitmap is drawn as it is. Pixel (i, j) covers font units
// [left + i·units_per_pixel, …) horizontally and goes down from `top` (y up).
struct GlyphBitmap {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
    bool mask = false;
    double left = 0;
    double top = 0;
    double units_per_pixel = 1;

    // Bitmap pixel coordinates (x right, y down) to output, given the glyph's
    // font-units-to-output transform.
    Affine placement(const Affine& glyph_transform) const;
};

// The bitmap of a glyph from the face's strikes: the smallest strike of at least
// `pixels_per_em`, else the largest. Nothing when the face has no strikes or no bitmap for
// the glyph.
std::optional<GlyphBitmap> glyph_bitmap(const FaceInstance& face, std::uint32_t glyph, float pixels_per_em);

// What a renderer draws for one glyph: its outline through `transform` when it has one,
// otherwise its bitmap.
struct GlyphDrawing {
    Path outline;
    std::optional<GlyphBitmap> bitmap;
};
GlyphDrawing draw_glyph(const FaceInstance& face, std::uint32_t glyph, const Affine& transform, float pixels_per_em);

}  // namespace text_engine
