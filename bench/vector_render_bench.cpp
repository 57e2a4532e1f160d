// Drawing vector documents at 1920 × 1080 on the CPU, each against the same geometry
// drawn straight with Cairo in the same run.
//
// - VectorDocument: 2000 nodes: filled shapes and paths with solid and gradient paints,
//   dashed strokes, two path booleans computed per frame as shape evaluation makes them,
//   a clip group and a masked group.
// - OutsideStroke: one outline of 1000 curved bumps stroked outside its edge, its band
//   built per frame; Cairo strokes the outline twice as wide, clipped to its outside.

#include <cmath>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include "platform/cairo/handles.hpp"
#include "platform/cairo/trace_path.hpp"
#include "platform/geometry/segment.hpp"
#include "raster-core/path_boolean.hpp"
#include "raster-core/shape_path.hpp"
#include "raster-core/vector_render.hpp"
#include "support/paired.hpp"

namespace {

namespace mv = model::vector;
using namespace platform::geometry;
using G = mv::ShapeGeometry;

// The same size serves every target here: the render contexts, the Cairo buffers, the scene's
// coordinates and the mask's fade and rectangle. Cairo gets kWidth * 4 as its stride, 7680 bytes
// for 1920 pixels of 4 bytes.
constexpr std::uint16_t kWidth = 1920, kHeight = 1080;
// Counts everything drawn per frame: scene() makes kNodes - 4 = 1996 shapes, and the clip group,
// the masked group and the two booleans make up the rest.
constexpr int kNodes = 2000;

// One shape reduced to what the Cairo loop needs. It has room for one colour only, so a shape with
// a gradient in the document is filled there with its plain colour.
struct Drawn {
    Path path;
    mv::Color color;
    double stroke_width = 0;  // 0: filled
    bool dashed = false;
};

// A cheap repeatable sequence of numbers in [0, 1).
struct Sequence {
    // The fixed seed gives each run the same scene, so timings can be compared between runs.
    std::uint32_t state = 12345;
    double next() {
        // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on.
        state = state * 1664525u + 1013904223u;
        // Drops the 8 low bits, the least random ones of such a generator. The 24 left are divided
        // by 2^24, so the largest result is 16777215 / 16777216, still below 1 and exact even as a
        // float.
        return (state >> 8) / 16777216.0;
    }
};

mv::NodeRef share(mv::Node n) { return std::make_shared<mv::Node>(std::move(n)); }

mv::Node shape_node(G geometry, mv::Appearance look) {
    mv::Node n;
    n.kind = mv::ShapeObject{std::move(geometry), std::move(look)};
    return n;
}

mv::Node path_node(Path path, mv::Appearance look) {
    mv::Node n;
    n.kind = mv::PathObject{{std::move(path)}, std::move(look), mv::FillRule::NonZero};
    return n;
}

struct Scene {
    mv::Document doc;
    std::vector<Drawn> drawn;  // the same geometry for the bare Cairo loop
    std::vector<raster_core::CombineEntry> union_parts, subtract_parts;
};

// Builds the document and the Cairo list side by side from one number sequence. Stars and stroked
// polygons draw one number more than the other shapes, so adding, removing or reordering a draw
// changes every later shape.
Scene scene() {
    Scene s;
    Sequence r;
    std::vector<mv::NodeRef> clipped, masked;
    for (int i = 0; i < kNodes - 4; ++i) {
        const double x = r.next() * kWidth, y = r.next() * kHeight, size = 8 + r.next() * 60;
        // Alpha runs from 0.6 up to 1, so overlapping shapes have to be blended and cannot simply
        // replace what lies below.
        const mv::Color c{float(r.next()), float(r.next()), float(r.next()), 0.6f + 0.4f * float(r.next())};
        G geometry;
        switch (i % 4) {
            case 0:
                geometry.v = G::Rect{{x, y, x + size, y + size * 0.7},
                                     {mv::Corner{size * 0.15}, {}, mv::Corner{size * 0.15}, {}}};
                break;
            case 1: geometry.v = G::Ellipse{{x, y, x + size, y + size * 0.8}}; break;
            case 2: geometry.v = G::Star{{x, y}, size / 2, size / 4, 5, r.next()}; break;
            default: geometry.v = G::Polygon{{x, y}, size / 2, 6, 0, 0};
        }
        // Matches the default case of the switch: the polygons are the stroked shapes, the other
        // three kinds are filled.
        const bool stroked = i % 4 == 3;
        mv::Appearance look;
        mv::Stroke line;
        if (stroked) {
            line.paint.v = mv::Paint::Solid{c};
            line.width = 1 + r.next() * 3;
            line.dashes = {6, 3};
            look.items.push_back(line);
        } else if (i % 20 == 0) {
            // Multiples of 20 are also multiples of 4, so the gradients fall on rectangles, 100 of
            // them among the 1996 shapes.
            mv::Gradient g;
            g.start = {x, y};
            g.end = {x + size, y + size};
            g.stops = {{0, c, 0.5f}, {1, {1, 1, 1, 1}, 0.3f}};
            look.items.push_back(mv::Fill{{g}});
        } else {
            look.items.push_back(mv::Fill{{mv::Paint::Solid{c}}});
        }
        // Must come before the next statement, which moves `geometry` away. A width of 0 marks a
        // filled shape; strokes are at least 1 wide, so the two cannot be confused.
        s.drawn.push_back({raster_core::shape_to_path(geometry), c, stroked ? line.width : 0, stroked});
        mv::NodeRef node = share(shape_node(std::move(geometry), std::move(look)));
        // Takes i = 1, 51, … 1951 for the clip group and the numbers after them for the masked
        // group, 40 shapes each. These are left out of the top-level layers, or they would be
        // drawn twice.
        if (i % 50 == 1) {
            clipped.push_back(node);
        } else if (i % 50 == 2) {
            masked.push_back(node);
        } else {
            s.doc.layers.push_back(node);
        }
    }
    mv::Node clip;
    clip.kind = mv::ClipGroup{share(shape_node({G::Ellipse{{200, 100, 1700, 1000}}}, {})), clipped};
    s.doc.layers.push_back(share(std::move(clip)));
    mv::Node group;
    group.kind = mv::Group{masked};
    mv::Gradient fade;
    // The mask's paint runs from black at the left edge to white at the right over a rectangle
    // that covers the whole picture.
    fade.start = {0, 0};
    fade.end = {kWidth, 0};
    fade.stops = {{0, {0, 0, 0, 1}, 0.5f}, {1, {1, 1, 1, 1}, 0.5f}};
    group.mask = mv::OpacityMask{share(path_node({MoveTo{{0, 0}}, LineTo{{kWidth, 0}}, LineTo{{kWidth, kHeight}},
                                                  LineTo{{0, kHeight}}, ClosePath{}},
                                                 {{mv::Fill{{fade}}}})),
                                 true, false};
    s.doc.layers.push_back(share(std::move(group)));
    for (int k = 0; k < 12; ++k) {
        const auto circle = [&](double cx, double cy, double rad) {
            return raster_core::shape_to_path({G::Ellipse{{cx - rad, cy - rad, cx + rad, cy + rad}}});
        };
        // Neighbouring centres are at most about 70 px apart and the radius is 70, so each circle
        // overlaps the next and the union is one connected chain.
        s.union_parts.push_back({circle(300 + k * 40, 540 + 60 * std::sin(k), 70)});
        // The large circle has to be the first entry, since the others are subtracted from it.
        // Circles 1 to 6 lie inside it, 7 and 8 cross its edge and 9 to 11 miss it.
        s.subtract_parts.push_back({circle(1400 + 30 * std::cos(k), 300 + k * 35, k == 0 ? 260 : 40)});
    }
    return s;
}

// The two boolean nodes, as the frame's shape evaluation makes them.
void add_booleans(const Scene& s, raster_core::RenderContext& context) {
    const mv::Fill fill{{mv::Paint::Solid{{0.9f, 0.6f, 0.1f, 0.9f}}}};
    for (const auto* parts : {&s.union_parts, &s.subtract_parts}) {
        const auto mode = parts == &s.union_parts ? raster_core::PathCombineMode::Union
                                                  : raster_core::PathCombineMode::SubtractFromFirst;
        // Combining happens here and not in scene(), so that its cost is part of each frame.
        const mv::Node node = path_node(raster_core::combine_paths(mode, *parts).value(), {{fill}});
        raster_core::render_node(context, node, context.transform, 0);
    }
}

void bare_cairo(const std::vector<Drawn>& drawn, std::vector<std::uint8_t>& pixels) {
    // The surface draws straight into `pixels` without owning them, so the buffer must outlive it.
    const platform::cairo::Surface surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, kWidth, kHeight, kWidth * 4));
    const platform::cairo::Context context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    const double dashes[] = {6, 3};
    for (const Drawn& d : drawn) {
        platform::cairo::trace_path(cr, d.path, Affine{});
        cairo_set_source_rgba(cr, d.color.r, d.color.g, d.color.b, d.color.a);
        // Stroking and filling both clear Cairo's current path, so the next shape starts from an
        // empty one. The dash lengths repeat those given to the strokes in scene().
        if (d.stroke_width > 0) {
            cairo_set_line_width(cr, d.stroke_width);
            cairo_set_dash(cr, dashes, 2, 0);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }
}

void BM_VectorDocument(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the scene is built once, outside the paired loops.
    static const Scene s = scene();
    std::vector<std::uint8_t> bare(std::size_t(kWidth) * kHeight * 4);
    bench::run_paired(
        state, "bare_cairo",
        [&] {
            raster_core::RenderContext context =
                std::move(raster_core::new_render_context(s.doc, kWidth, kHeight, {}).value());
            for (const mv::NodeRef& n : s.doc.layers) raster_core::render_node(context, *n, context.transform, 0);
            // Comes after the layers, so the booleans lie on top, and before the context is moved
            // into finish_render_context.
            add_booleans(s, context);
            const raster_core::VectorPicture picture = raster_core::finish_render_context(std::move(context));
            benchmark::DoNotOptimize(picture.pixels.data());
        },
        [&] {
            // The buffer is reused, and without clearing it the translucent shapes would pile up
            // on the previous frame.
            std::fill(bare.begin(), bare.end(), 0);
            bare_cairo(s.drawn, bare);
            benchmark::DoNotOptimize(bare.data());
        });
    // The rate divides the iterations by the manual time of the run, because the benchmark is
    // registered with UseManualTime.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// A ring of `bumps` cubic bumps round the middle of the picture.
Path bumpy_outline(int bumps) {
    constexpr double kRadius = 400, kBump = 14;
    const Point centre{kWidth / 2.0, kHeight / 2.0};
    const auto at = [&](double angle, double radius) {
        return centre + Point{std::cos(angle), std::sin(angle)} * radius;
    };
    const double step = 2 * std::numbers::pi / bumps;
    Path path{MoveTo{at(0, kRadius)}};
    for (int i = 0; i < bumps; ++i) {
        const double a = i * step;
        // Both ends lie at radius 400 and both control points at 414, so a bump peaks near 400 +
        // 0.75 · 14 = 410.5. With 1000 bumps each spans about 2.5 px of the ring.
        path.push_back(
            CurveTo{at(a + step / 3, kRadius + kBump), at(a + 2 * step / 3, kRadius + kBump), at(a + step, kRadius)});
    }
    path.push_back(ClosePath{});
    return path;
}

void BM_OutsideStroke(benchmark::State& state) {
    constexpr double kStrokeWidth = 6;
    static const Path outline = bumpy_outline(1000);
    mv::Stroke outside;
    outside.paint.v = mv::Paint::Solid{{0.2f, 0.3f, 0.8f, 1}};
    outside.width = kStrokeWidth;
    outside.align = mv::StrokeAlign::Outside;
    mv::Document doc;
    doc.layers.push_back(share(path_node(outline, {{outside}})));
    std::vector<std::uint8_t> bare(std::size_t(kWidth) * kHeight * 4);
    bench::run_paired(
        state, "bare_cairo",
        [&] {
            raster_core::RenderContext context =
                std::move(raster_core::new_render_context(doc, kWidth, kHeight, {}).value());
            raster_core::render_node(context, *doc.layers.front(), context.transform, 0);
            const raster_core::VectorPicture picture = raster_core::finish_render_context(std::move(context));
            benchmark::DoNotOptimize(picture.pixels.data());
        },
        [&] {
            std::fill(bare.begin(), bare.end(), 0);
            const platform::cairo::Surface surface(
                cairo_image_surface_create_for_data(bare.data(), CAIRO_FORMAT_ARGB32, kWidth, kHeight, kWidth * 4));
            const platform::cairo::Context context(cairo_create(surface.get()));
            cairo_t* cr = context.get();
            // Under the even-odd rule the picture rectangle plus the outline covers the inside
            // twice and the outside once, so the clip keeps only the outside, whichever way the
            // outline winds.
            cairo_rectangle(cr, 0, 0, kWidth, kHeight);
            platform::cairo::trace_path(cr, outline, Affine{});
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            // Clipping cleared the path, so the outline is traced again for the stroke.
            platform::cairo::trace_path(cr, outline, Affine{});
            cairo_set_source_rgba(cr, 0.2, 0.3, 0.8, 1);
            // A Cairo stroke is centred on its path: of these 12 px the clip removes the inner 6
            // and leaves the 6 px band outside.
            cairo_set_line_width(cr, 2 * kStrokeWidth);
            cairo_stroke(cr);
            benchmark::DoNotOptimize(bare.data());
        });
}

}  // namespace

BENCHMARK(BM_OutsideStroke)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_VectorDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_MAIN();
