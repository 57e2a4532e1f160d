/*
 * Draws vector paths through Cairo into an ARGB32 surface that lies directly over the canvas's own
 * byte buffer. A fill maps its path to device pixels first, clipping it when it reaches too far
 * out, then turns the current paint into a Cairo source and fills. A stroke lets Cairo work under
 * the current transform, or becomes a filled outline when it reaches too far. Layers are Cairo
 * groups and clips are saved states, both recorded on one stack so that each pop undoes the latest
 * push. Taking the result closes what is still pushed, then releases the surface before the buffer
 * is moved out.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

#include "platform/cairo/handles.hpp"
#include "platform/cairo/trace_path.hpp"
#include "platform/geometry/flatten.hpp"
#include "platform/overloaded.hpp"
#include "raster-core/render_context.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;
using model::vector::Extend;
using model::vector::MixMode;

// How far beyond a surface coordinates may lie before they are clipped (the library's
// scan converter overflows past about 2^16).
constexpr double kSafeMargin = 16384;
// The box that far geometry is clipped to, a little larger than the surface.
constexpr double kClipPad = 4;
// The largest distance in pixels between a far curve and the lines that replace it. `stroke`
// converts it to path units before outlining.
constexpr double kFarTolerance = 0.1;

// NaN needs its own test because `std::clamp` returns it unchanged, every comparison with it being
// false.
float unit_float(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

cairo_operator_t operator_of(MixMode mode) {
    switch (mode) {
        case MixMode::Normal: return CAIRO_OPERATOR_OVER;
        case MixMode::Darken: return CAIRO_OPERATOR_DARKEN;
        case MixMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
        case MixMode::ColorBurn: return CAIRO_OPERATOR_COLOR_BURN;
        case MixMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
        case MixMode::Screen: return CAIRO_OPERATOR_SCREEN;
        case MixMode::ColorDodge: return CAIRO_OPERATOR_COLOR_DODGE;
        case MixMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
        case MixMode::SoftLight: return CAIRO_OPERATOR_SOFT_LIGHT;
        case MixMode::HardLight: return CAIRO_OPERATOR_HARD_LIGHT;
        case MixMode::Difference: return CAIRO_OPERATOR_DIFFERENCE;
        case MixMode::Exclusion: return CAIRO_OPERATOR_EXCLUSION;
        case MixMode::Hue: return CAIRO_OPERATOR_HSL_HUE;
        case MixMode::Saturation: return CAIRO_OPERATOR_HSL_SATURATION;
        case MixMode::Color: return CAIRO_OPERATOR_HSL_COLOR;
        case MixMode::Luminosity: return CAIRO_OPERATOR_HSL_LUMINOSITY;
    }
    // Reached only by a value outside the enumerators, which then composites normally.
    return CAIRO_OPERATOR_OVER;
}

cairo_extend_t extend_of(Extend extend) {
    switch (extend) {
        case Extend::Pad: return CAIRO_EXTEND_PAD;
        case Extend::Repeat: return CAIRO_EXTEND_REPEAT;
        case Extend::Reflect: return CAIRO_EXTEND_REFLECT;
    }
    return CAIRO_EXTEND_PAD;
}

// Positional: Cairo's fields are xx, yx, xy, yy, x0, y0, so (a, b) is where the x unit vector goes
// and (e, f) is the translation.
cairo_matrix_t matrix_of(const Affine& t) { return {t.a, t.b, t.c, t.d, t.e, t.f}; }

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The native premultiplied ARGB word of each RGBA pixel (in and out may be the same), or back.
void rgba_to_native(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, in += 4, out += 4) {
        // The whole word is built before any byte is written, which is what lets `in` and `out` be
        // the same. The bytes 11 22 33 FF (hex) give the word FF112233, stored in the machine's
        // byte order as Cairo expects.
        const std::uint32_t word =
            std::uint32_t(in[3]) << 24 | std::uint32_t(in[0]) << 16 | std::uint32_t(in[1]) << 8 | in[2];
        std::memcpy(out, &word, 4);
    }
}

// Undoes `rgba_to_native` in place. The shifts work on the word's value, so the result does not
// depend on the machine's byte order.
void native_to_rgba(std::uint8_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, pixels += 4) {
        std::uint32_t word;
        std::memcpy(&word, pixels, 4);
        pixels[0] = std::uint8_t(word >> 16);
        pixels[1] = std::uint8_t(word >> 8);
        pixels[2] = std::uint8_t(word);
        pixels[3] = std::uint8_t(word >> 24);
    }
}

// The surface borrows the pixels, so the buffer must outlive it and must not be reallocated
// meanwhile. Four bytes per pixel already meet Cairo's stride alignment, so the rows need no
// padding.
cairo_surface_t* argb_surface(std::uint8_t* pixels, int width, int height) {
    return cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, width * 4);
}

bool drawable_size(std::uint32_t width, std::uint32_t height) {
    return width != 0 && height != 0 && width <= kMaxCanvasSide && height <= kMaxCanvasSide;
}

// The ring clipped to the box, one side after the other.
void clip_ring(std::vector<Point>& ring, const Rect& box, std::vector<Point>& scratch) {
    // One side of the box per pass: each edge a to b, the last point joining back to the first,
    // keeps `a` when it is inside and adds the crossing when the ends lie on different sides.
    // Against x0 = -4, the edge (-10, 0) to (2, 12) is cut at (-4, 6). An empty ring skips the
    // loop, so the modulo by its size is not reached.
    const auto pass = [&](auto inside, auto cut) {
        scratch.clear();
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point a = ring[i], b = ring[(i + 1) % ring.size()];
            if (inside(a)) scratch.push_back(a);
            if (inside(a) != inside(b)) scratch.push_back(cut(a, b));
        }
        ring.swap(scratch);
    };
    const auto at_x = [](double x) {
        // Called only for an edge whose ends lie on different sides, so b.x - a.x is not zero.
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto at_y = [](double y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    // A concave ring cut into several parts stays one ring, its parts joined by edges along the
    // box side. Those edges do not show as long as the box reaches beyond the surface.
    pass([&](Point p) { return p.x >= box.x0; }, at_x(box.x0));
    pass([&](Point p) { return p.x <= box.x1; }, at_x(box.x1));
    pass([&](Point p) { return p.y >= box.y0; }, at_y(box.y0));
    pass([&](Point p) { return p.y <= box.y1; }, at_y(box.y1));
}

// The path with every curve whose control points map by `m` to a box that misses `box`
// replaced by the line to its end: the region between curve and chord lies within the
// control hull, so nothing inside `box` changes, and far curves cost no flattening.
Path without_far_curves(const Path& path, const Affine& m, const Rect& box) {
    Path out;
    out.reserve(path.size());
    Point start, current;
    // Also moves `current` on to the mapped end point, so it has to run exactly once for each
    // curve, kept or replaced. The hull starts from the point where the curve begins.
    const auto misses = [&](Point end, std::initializer_list<Point> controls) {
        Rect hull{current.x, current.y, current.x, current.y};
        for (Point p : controls) {
            p = apply(m, p);
            hull = {std::min(hull.x0, p.x), std::min(hull.y0, p.y), std::max(hull.x1, p.x), std::max(hull.y1, p.y)};
        }
        current = apply(m, end);
        hull = {std::min(hull.x0, current.x), std::min(hull.y0, current.y), std::max(hull.x1, current.x),
                std::max(hull.y1, current.y)};
        // A hull that only touches the box does not count as missing it, so such a curve is kept.
        return hull.x1 < box.x0 || hull.x0 > box.x1 || hull.y1 < box.y0 || hull.y0 > box.y1;
    };
    for (const PathElement& e : path) {
        std::visit(platform::Overloaded{
                       [&](const MoveTo& v) { out.push_back(v), start = current = apply(m, v.p); },
                       [&](const LineTo& v) { out.push_back(v), current = apply(m, v.p); },
                       [&](const QuadTo& v) {
                           if (misses(v.p2, {v.p1})) return out.push_back(LineTo{v.p2});
                           out.push_back(v);
                       },
                       [&](const CurveTo& v) {
                           if (misses(v.p3, {v.p1, v.p2})) return out.push_back(LineTo{v.p3});
                           out.push_back(v);
                       },
                       [&](const ClosePath& v) { out.push_back(v), current = start; },
                   },
                   e);
    }
    return out;
}

}  // namespace

// `pixels_` is initialised before `surface_`, so `data()` already points into the moved-in buffer.
// The object can be neither copied nor moved, which keeps that pointer valid.
CanvasImage::CanvasImage(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)),
      surface_(argb_surface(pixels_.data(), int(width), int(height))) {}

CanvasImage::CanvasImage(std::uint32_t width, std::uint32_t height, std::unique_ptr<std::uint8_t[]> pixels)
    : width_(width), height_(height), adopted_(std::move(pixels)),
      surface_(argb_surface(adopted_.get(), int(width), int(height))) {}

// Copies width × height × 4 bytes from `rgba`, so the caller keeps its buffer and may free it
// afterwards.
std::shared_ptr<const CanvasImage> CanvasImage::from_rgba(std::uint32_t width, std::uint32_t height,
                                                          const std::uint8_t* rgba) {
    if (!drawable_size(width, height)) return nullptr;
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    rgba_to_native(rgba, pixels.data(), std::size_t(width) * height);
    // The constructor is private, out of reach of `std::make_shared`, hence the plain `new`.
    return std::shared_ptr<const CanvasImage>(new CanvasImage(width, height, std::move(pixels)));
}

// Takes ownership even when it refuses the size: the bytes are then freed on return.
std::shared_ptr<const CanvasImage> CanvasImage::adopt_rgba(std::uint32_t width, std::uint32_t height,
                                                           std::unique_ptr<std::uint8_t[]> rgba) {
    if (!drawable_size(width, height)) return nullptr;
    rgba_to_native(rgba.get(), rgba.get(), std::size_t(width) * height);
    return std::shared_ptr<const CanvasImage>(new CanvasImage(width, height, std::move(rgba)));
}

// What lives only while the canvas is being drawn on. The context is declared after the surface
// and so is released first. `ring` and `scratch` are kept here so that clipping reuses their
// memory.
struct Canvas::State {
    struct Layer {
        // Tells `pop` how to undo the entry: a clip restores a saved state, anything else
        // composites a group.
        bool clip = false;
        MixMode blend = MixMode::Normal;
        float opacity = 1;
        std::vector<std::uint8_t> mask;  // A8 rows, empty without a mask
    };
    platform::cairo::Surface surface;
    platform::cairo::Context cr;
    std::vector<Layer> layers;
    std::vector<Point> ring, scratch;
};

Canvas::Canvas(std::uint16_t width, std::uint16_t height)
    : width_(width), height_(height), state_(std::make_unique<State>()) {
    // Leaves `cr` null and the pixels empty. The drawing methods test `cr` and do nothing without
    // it.
    if (!drawable_size(width, height)) return;
    pixels_.assign(std::size_t(width) * height * 4, 0);
    // Cairo writes straight into `pixels_` from here on, so the vector must keep its size and
    // place until `close_layers` has released the surface.
    state_->surface.reset(argb_surface(pixels_.data(), width, height));
    state_->cr.reset(cairo_create(state_->surface.get()));
    // `cairo_create` reports failure through the status of the context it returns, not by
    // returning null. Dropping that context makes a failed canvas behave like one of undrawable
    // size.
    if (cairo_status(state_->cr.get()) != CAIRO_STATUS_SUCCESS) state_->cr.reset();
}

Canvas::~Canvas() = default;

// Only stores the paint. It is checked and turned into a Cairo pattern at each draw.
void Canvas::set_paint(CanvasPaint paint) { paint_ = std::move(paint); }

// Makes the current paint the library's source, the paint transform followed by
// `node_to_user` mapping it into the library's user space. False when the paint cannot
// be drawn.
bool Canvas::apply_paint(const Affine& node_to_user) {
    cairo_t* cr = state_->cr.get();
    const auto stops = [](cairo_pattern_t* p, const std::vector<CanvasStop>& list) {
        for (const CanvasStop& s : list) {
            cairo_pattern_add_color_stop_rgba(p, unit_float(s.offset), unit_float(s.color.r), unit_float(s.color.g),
                                              unit_float(s.color.b), unit_float(s.color.a));
        }
    };
    // The handle releases the pattern on every way out. `cairo_set_source` takes a reference of
    // its own, so the source stays valid after this function returns.
    const platform::cairo::Pattern pattern(std::visit(
        platform::Overloaded{
            [&](const SolidPaint& s) {
                return cairo_pattern_create_rgba(unit_float(s.color.r), unit_float(s.color.g), unit_float(s.color.b),
                                                 unit_float(s.color.a));
            },
            [&](const LinearPaint& g) -> cairo_pattern_t* {
                if (!finite(g.start) || !finite(g.end)) return nullptr;
                cairo_pattern_t* p = cairo_pattern_create_linear(g.start.x, g.start.y, g.end.x, g.end.y);
                stops(p, g.stops);
                cairo_pattern_set_extend(p, extend_of(g.extend));
                return p;
            },
            [&](const RadialPaint& g) -> cairo_pattern_t* {
                // Written as !(radius >= 0) so that NaN is refused along with negative values.
                if (!finite(g.focus) || !finite(g.centre) || !(g.radius >= 0) || !std::isfinite(g.radius))
                    return nullptr;
                cairo_pattern_t* p =
                    cairo_pattern_create_radial(g.focus.x, g.focus.y, 0, g.centre.x, g.centre.y, g.radius);
                stops(p, g.stops);
                cairo_pattern_set_extend(p, extend_of(g.extend));
                return p;
            },
            [&](const ImagePaint& i) -> cairo_pattern_t* {
                if (!i.image) return nullptr;
                cairo_pattern_t* p = cairo_pattern_create_for_surface(i.image->surface_.get());
                // Only Repeat is told apart here, so Reflect on an image paint acts as Pad.
                cairo_pattern_set_extend(p, i.extend == Extend::Repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
                return p;
            },
        },
        paint_));
    if (!pattern) return false;
    // A solid colour has no geometry, so a paint transform without an inverse does not stop it
    // from drawing.
    if (!std::holds_alternative<SolidPaint>(paint_)) {
        // The library wants the map from its user space to the paint's space.
        const std::optional<Affine> inverse = invert(compose(node_to_user, paint_transform_));
        if (!inverse) return false;
        // With no other transform, a paint scaled by 2 gets a matrix that halves: the pixel at x =
        // 10 reads the paint at x = 5.
        const cairo_matrix_t m = matrix_of(*inverse);
        cairo_pattern_set_matrix(pattern.get(), &m);
    }
    // A pattern keeps the first error from any call above. Setting a failed one as source would
    // put the context itself into a lasting error state and end all later drawing.
    if (cairo_pattern_status(pattern.get()) != CAIRO_STATUS_SUCCESS) return false;
    cairo_set_source(cr, pattern.get());
    cairo_set_operator(cr, operator_of(blend_));
    return true;
}

// Fills the current path with the source, through a clip where an image paint has an
// opacity of its own.
void Canvas::paint_area() {
    cairo_t* cr = state_->cr.get();
    cairo_set_fill_rule(cr,
                        rule_ == model::vector::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    const auto* image = std::get_if<ImagePaint>(&paint_);
    if (image && image->opacity < 1) {
        // `cairo_fill` takes no alpha, so the area becomes a clip and the image is painted through
        // it. The save and restore keep that clip from limiting later draws.
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, unit_float(image->opacity));
        cairo_restore(cr);
    } else {
        cairo_fill(cr);
    }
}

// Makes the mapped path the context's current path, for a fill or a clip. Geometry within the
// margin goes to Cairo with its curves; anything farther is flattened and clipped here.
void Canvas::append_device_path(const Path& path, const Affine& m) {
    cairo_t* cr = state_->cr.get();
    const Rect safe{-kSafeMargin, -kSafeMargin, width_ + kSafeMargin, height_ + kSafeMargin};
    // Control points are tested too, since a curve stays within the hull of its points. A NaN
    // coordinate fails the comparisons and so counts as far. For a surface 100 wide, x may run
    // from -16384 to 16484.
    bool near = true;
    for (const PathElement& e : path) {
        for_each_point(e, [&](Point p) {
            const Point d = apply(m, p);
            near = near && d.x >= safe.x0 && d.x <= safe.x1 && d.y >= safe.y0 && d.y <= safe.y1;
        });
    }
    if (near) return platform::cairo::trace_path(cr, path, m);
    cairo_new_path(cr);
    // Far geometry: lines within a tenth of a pixel, each subpath clipped to a box just
    // larger than the surface as the closed ring a fill makes of it.
    const Rect box{-kClipPad, -kClipPad, width_ + kClipPad, height_ + kClipPad};
    std::vector<Point>& ring = state_->ring;
    // Finishes the collected subpath and empties the ring, so a call with nothing collected adds
    // nothing.
    const auto emit = [&] {
        clip_ring(ring, box, state_->scratch);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (i == 0) {
                cairo_move_to(cr, ring[i].x, ring[i].y);
            } else {
                cairo_line_to(cr, ring[i].x, ring[i].y);
            }
        }
        if (!ring.empty()) cairo_close_path(cr);
        ring.clear();
    };
    ring.clear();
    // Far curves are replaced first, then the path is mapped, then flattened. In this order the
    // tolerance is in pixels and the flattening deals only with curves near the box.
    for (const PathElement& e :
         flatten(platform::geometry::apply(m, without_far_curves(path, m, box)), kFarTolerance)) {
        if (const auto* move = std::get_if<MoveTo>(&e)) {
            emit();
            ring.push_back(move->p);
        } else if (const auto* line = std::get_if<LineTo>(&e)) {
            ring.push_back(line->p);
        } else if (std::holds_alternative<ClosePath>(e)) {
            // Copied before `emit` clears the ring. Lines that follow a close without a move start
            // from this point; if none follow, the single point left over encloses no area.
            const Point start = ring.empty() ? Point{} : ring.front();
            emit();
            ring.push_back(start);
        }
    }
    // The last subpath may have no close after it.
    emit();
}

// The path is already in device pixels, so the paint is the part that still needs `transform_`,
// which `apply_paint` receives here.
void Canvas::fill(const Path& path) {
    if (!state_->cr || !invert(transform_)) return;
    append_device_path(path, transform_);
    if (apply_paint(transform_)) paint_area();
    // Clears a path left over when the paint was refused; otherwise it would join the next one.
    cairo_new_path(state_->cr.get());
}

void Canvas::fill_rect(const Rect& r) { fill(rect_outline(r)); }

void Canvas::stroke(const Path& path) {
    const StrokeStyle& s = stroke_;
    if (!state_->cr || !(s.width > 0) || !std::isfinite(s.width) || !invert(transform_) || path.empty()) return;
    // How far the stroke reaches beyond its path, in pixels.
    const double norm = std::sqrt(transform_.a * transform_.a + transform_.b * transform_.b +
                                  transform_.c * transform_.c + transform_.d * transform_.d);
    // A miter reaches up to `miter_limit` half-widths and the corner of a square cap √2 of them.
    // Width 2, miter limit 4 and a uniform scale of 3 give 1 × 4.24 × 4, about 17 pixels.
    const double reach =
        s.width / 2 * norm * std::max(s.join == Join::Miter ? s.miter_limit : 1.0, std::numbers::sqrt2);
    bool near = std::isfinite(reach);
    for (const PathElement& e : path) {
        for_each_point(e, [&](Point p) {
            const Point d = apply(transform_, p);
            near = near && d.x - reach >= -kSafeMargin && d.x + reach <= width_ + kSafeMargin &&
                   d.y - reach >= -kSafeMargin && d.y + reach <= height_ + kSafeMargin;
        });
    }
    if (!near) {
        // Outlined here and filled, so the far parts can be clipped.
        // Undashed, curves whose stroke misses the surface become lines; dashed, they keep
        // their lengths so the pattern stays in place.
        const double tolerance = kFarTolerance / std::max(std::sqrt(std::abs(determinant(transform_))), 1e-12);
        // Grown by the reach, because a curve outside the surface can still have a stroke that
        // enters it.
        const Rect reach_box{-kClipPad - reach, -kClipPad - reach, width_ + kClipPad + reach,
                             height_ + kClipPad + reach};
        const bool dashed = !s.dashes.empty();
        const model::vector::FillRule rule = rule_;
        // Parts of an outline may overlap, and under the even-odd rule the overlaps would become
        // holes. The caller's rule is put back after the fill.
        rule_ = model::vector::FillRule::NonZero;
        fill(stroke_outline(dashed ? path : without_far_curves(path, transform_, reach_box), s, tolerance));
        rule_ = rule;
        return;
    }
    cairo_t* cr = state_->cr.get();
    cairo_save(cr);
    const cairo_matrix_t m = matrix_of(transform_);
    // Set before tracing, since Cairo maps points as they are added. It also shapes the pen, so a
    // non-uniform scale makes the line thicker in one direction.
    cairo_set_matrix(cr, &m);
    platform::cairo::trace_path(cr, path, Affine{});
    cairo_set_line_width(cr, s.width);
    cairo_set_line_join(cr, s.join == Join::Round   ? CAIRO_LINE_JOIN_ROUND
                            : s.join == Join::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                    : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, s.start_cap == Cap::Round    ? CAIRO_LINE_CAP_ROUND
                           : s.start_cap == Cap::Square ? CAIRO_LINE_CAP_SQUARE
                                                        : CAIRO_LINE_CAP_BUTT);
    cairo_set_miter_limit(cr, std::isfinite(s.miter_limit) ? std::max(s.miter_limit, 1.0) : 1.0);
    double total = 0;
    bool usable = !s.dashes.empty();
    // Cairo puts the context into a lasting error for a negative dash or for dashes that are all
    // zero, so such patterns are left out and the line is solid: {0, 0} has total 0.
    for (double d : s.dashes) usable = usable && d >= 0 && std::isfinite(d), total += d;
    if (usable && total > 0) {
        cairo_set_dash(cr, s.dashes.data(), int(s.dashes.size()), std::isfinite(s.dash_offset) ? s.dash_offset : 0);
    }
    // Identity, because the context's matrix already holds `transform_`; passing it again would
    // apply it twice to the paint.
    if (apply_paint(Affine{})) {
        const auto* image = std::get_if<ImagePaint>(&paint_);
        if (image && image->opacity < 1) {
            // The stroke is drawn whole into a group with the plain operator, and only the
            // finished group meets the backdrop, with the blend mode and the image's opacity.
            cairo_push_group(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_stroke(cr);
            cairo_pop_group_to_source(cr);
            cairo_set_operator(cr, operator_of(blend_));
            cairo_paint_with_alpha(cr, unit_float(image->opacity));
        } else {
            cairo_stroke(cr);
        }
    }
    // The path is not part of what `cairo_restore` brings back, so it is cleared separately.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void Canvas::push_layer(MixMode blend, float opacity, const std::vector<std::uint8_t>* mask) {
    State::Layer layer{false, blend, unit_float(opacity), {}};
    // A mask of any other size is ignored and the layer composites as if it had none.
    if (mask && mask->size() == std::size_t(width_) * height_) {
        // A8 rows, padded to the library's stride.
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width_);
        layer.mask.assign(std::size_t(stride) * height_, 0);
        for (std::size_t y = 0; y < height_; ++y) {
            std::memcpy(layer.mask.data() + y * std::size_t(stride), mask->data() + y * width_, width_);
        }
    }
    // Recorded even without a context, so that pushes and pops still pair up.
    state_->layers.push_back(std::move(layer));
    if (state_->cr) cairo_push_group(state_->cr.get());
}

void Canvas::push_clip(const Path& path) {
    state_->layers.push_back({true});
    cairo_t* cr = state_->cr.get();
    if (!cr) return;
    cairo_save(cr);
    // A transform without an inverse leaves the path empty, and clipping to an empty path hides
    // everything drawn until the matching pop.
    if (invert(transform_)) {
        append_device_path(path, transform_);
    } else {
        cairo_new_path(cr);
    }
    cairo_set_fill_rule(cr,
                        rule_ == model::vector::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

void Canvas::pop() {
    if (state_->layers.empty()) return;
    // Moved into a local because the mask surface below borrows its bytes; they must last until
    // the compositing is done.
    State::Layer layer = std::move(state_->layers.back());
    state_->layers.pop_back();
    cairo_t* cr = state_->cr.get();
    if (!cr) return;
    if (layer.clip) {
        cairo_restore(cr);
        return;
    }
    // Ends the redirection begun by the push and brings back the state saved with it, including
    // the clip, so the group is composited under the clips around the layer.
    const platform::cairo::Pattern group(cairo_pop_group(cr));
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, group.get());
    cairo_set_operator(cr, operator_of(layer.blend));
    if (!layer.mask.empty()) {
        // The opacity scales the mask.
        if (layer.opacity < 1) {
            // Done before a surface is made over the bytes, so Cairo sees the final values.
            // Coverage 200 at opacity 0.5 becomes 100; with the opacity within 0..1 the result
            // fits a byte.
            for (std::uint8_t& v : layer.mask) v = std::uint8_t(std::lround(v * layer.opacity));
        }
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width_);
        const platform::cairo::Surface mask(
            cairo_image_surface_create_for_data(layer.mask.data(), CAIRO_FORMAT_A8, width_, height_, stride));
        cairo_mask_surface(cr, mask.get(), 0, 0);
    } else {
        cairo_paint_with_alpha(cr, layer.opacity);
    }
    cairo_restore(cr);
}

void Canvas::close_layers() {
    while (!state_->layers.empty()) pop();
    // Makes sure pending drawing has reached `pixels_` before the surface goes.
    if (state_->surface) cairo_surface_flush(state_->surface.get());
    // The fresh state has no context, so later draws do nothing and `pixels_` is free to be
    // changed or moved.
    state_ = std::make_unique<State>();
}

// The layers are closed first: that completes the picture and detaches Cairo from the bytes, which
// are then converted in place.
std::vector<std::uint8_t> Canvas::take_rgba() {
    close_layers();
    native_to_rgba(pixels_.data(), pixels_.size() / 4);
    return std::move(pixels_);
}

// The bytes stay in native word order, the form `CanvasImage` holds, so nothing is converted or
// copied.
std::shared_ptr<const CanvasImage> Canvas::take_image() {
    close_layers();
    if (!drawable_size(width_, height_)) return nullptr;
    return std::shared_ptr<const CanvasImage>(new CanvasImage(width_, height_, std::move(pixels_)));
}

}  // namespace raster_core
