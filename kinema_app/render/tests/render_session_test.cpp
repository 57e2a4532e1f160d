/*
 * Renders frames offscreen and checks their pixels. A test builds a project, opens a session for a
 * composition id and an output size, then asks the session for a frame and gets either a float
 * image or an error text. The checks cover how a composition is fitted into the output, how
 * failures are reported, and whether effects, shapes, masks and text are drawn in the right place.
 * For placement the picture is reduced to the box around its bright pixels, which must lie between
 * two expected boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "eval_fixtures.hpp"
#include "model/edit_access.hpp"
#include "render/render_session.hpp"

namespace {

using namespace render;

// The solid is as large as the composition, so alpha 1 tells the composition's area from the bands
// around it.
std::shared_ptr<const model::Project> one_comp(std::uint32_t w, std::uint32_t h) {
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, w, h);
    c.layers = {render::testing::solid_layer(1, w, h)};
    project->comps = {c};
    return project;
}

float alpha_at(const compositor::FloatImage& p, std::size_t x, std::size_t y) { return p.pixel(x, y)[3]; }

TEST(RenderSession, FitsTheCompositionCentredAndNeverEnlarged) {
    // The scale is the smaller of the two side ratios but at most 1, and the space left over is
    // split evenly. At 128 x 72 the composition covers x 32 to 96 and y 18 to 54, so (2, 2) is
    // outside. At 64 x 64 it covers y 14 to 50, so row 4 lies in the upper band.
    const struct {
        std::uint32_t w, h;
        // A pixel inside the composition and one outside it (or inside again when it fills).
        std::size_t in_x, in_y, out_x, out_y;
        float out_alpha;
    } cases[] = {
        {128, 72, 64, 36, 2, 2, 0},  // twice the size: drawn unscaled in the middle
        {32, 18, 16, 9, 0, 0, 1},  // half the size: drawn at half scale, filling it
        {64, 64, 32, 32, 32, 4, 0},  // taller: fitted across, bands above and below
        {64, 36, 1, 1, 63, 35, 1},  // the same size: as it is
    };
    for (const auto& c : cases) {
        RenderSession session = open_render_session(one_comp(64, 36), 1, std::nullopt, c.w, c.h, {});
        const auto frame = render_offscreen_frame(session, 0);
        ASSERT_TRUE(frame) << frame.error();
        EXPECT_EQ(frame->width, c.w);
        EXPECT_EQ(frame->height, c.h);
        EXPECT_FLOAT_EQ(alpha_at(*frame, c.in_x, c.in_y), 1) << c.w << " x " << c.h;
        EXPECT_FLOAT_EQ(alpha_at(*frame, c.out_x, c.out_y), c.out_alpha) << c.w << " x " << c.h;
    }
}

TEST(RenderSession, FailuresAreTextsAndTheSessionStaysUsable) {
    // Opening a session with an unknown id reports nothing yet; the error comes out of the render
    // call.
    RenderSession missing = open_render_session(one_comp(64, 36), 2, std::nullopt, 64, 36, {});
    const auto failed = render_offscreen_frame(missing, 0);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "the composition 2 does not exist");

    RenderSession session = open_render_session(one_comp(64, 36), 1, std::nullopt, 64, 36, {});
    const auto first = render_offscreen_frame(session, 1);
    const auto again = render_offscreen_frame(session, 1);
    ASSERT_TRUE(first && again);
    // The samples are compared exactly: drawing the same frame twice must not differ even by
    // rounding.
    EXPECT_EQ(first->samples, again->samples);
    EXPECT_EQ(session.compositor.cache.size(), 0u) << "a frame of solids leaves nothing to keep, not even itself";
}

TEST(RenderSession, DrawsTheDocumentsEffects) {
    // one_comp() hands out a const project, so a copy is made to edit.
    auto project = std::make_shared<model::Project>(*one_comp(8, 8));
    model::Layer& layer = model::mut(model::mut(project->comps, 0).layers, 0);
    layer.effects.push_back({true, model::effects::Invert{model::AnimNumber{1.0}}});
    RenderSession session = open_render_session(project, 1, std::nullopt, 8, 8, {});
    const auto frame = render_offscreen_frame(session, 0);
    ASSERT_TRUE(frame) << frame.error();
    // Red (1, 0, 0) inverts to (0, 1, 1), and alpha stays 1.
    const float* red_solid_inverted = frame->pixel(4, 4);
    EXPECT_NEAR(red_solid_inverted[0], 0, 1e-4);
    EXPECT_NEAR(red_solid_inverted[1], 1, 1e-4);
    EXPECT_NEAR(red_solid_inverted[3], 1, 1e-4);
}

using Box = std::array<std::size_t, 4>;

// The smallest box (x0, y0, x1, y1) holding every pixel at least half white, over black.
Box covered_box(const compositor::FloatImage& p) {
    // Starts inside out, so the first bright pixel sets all four sides. If no pixel is bright, the
    // left edge stays at the largest value and the comparison with any inner box fails.
    Box box{std::numeric_limits<std::size_t>::max(), std::numeric_limits<std::size_t>::max(), 0, 0};
    for (std::size_t y = 0; y < p.height; ++y) {
        for (std::size_t x = 0; x < p.width; ++x) {
            // Reading the red channel is enough because the content measured here is white.
            if (p.pixel(x, y)[0] < 0.5f) continue;
            // The right and bottom sides are exclusive: a single pixel at (3, 4) gives the box 3,
            // 4, 4, 5.
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
        }
    }
    return box;
}

// A white square of `side` with its top-left corner at (at, at) of its layer.
model::ShapeItem filled_square(double side, double at = 0) {
    model::Group g;
    // The rectangle is given by its centre and size. A side of 40 at 100 has its centre at 120 and
    // spans 100 to 140.
    g.items = {
        model::ShapeItem{model::shape::Rect{model::Vec2{at + side / 2, at + side / 2}, model::Vec2{side, side}, 0.0}},
        model::ShapeItem{model::FillItem{model::SolidPaint{model::Color{1, 1, 1, 1}}}}};
    return model::ShapeItem{std::move(g)};
}

model::Mask rect_mask(double x0, double y0, double x1, double y1) {
    animation::Path path;
    // The corners go round in order, and empty tangents keep the edges between them straight.
    for (const model::Vec2 p : {model::Vec2{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        path.vertices.push_back({p, {}, {}});
    path.closed = true;
    model::Mask m;
    m.path = path;
    return m;
}

model::TextLayer text(std::string content, double blur) {
    model::TextLayer t;
    t.text = std::move(content);
    // The boxes expected for the text cases depend on this font and size.
    t.style.family = "DejaVu Sans";
    t.style.size = 40.0;
    t.fill = model::Color{1, 1, 1, 1};
    // Without blur there is no animator, so the two text cases take different drawing paths.
    if (blur > 0) {
        model::Animator a;
        a.selector.start = 0.5;  // the second half only: the pieces draw through a nested frame
        a.blur = blur;
        t.animators = {a};
    }
    return t;
}

// Content drawn away from its layer's origin (shapes, glyphs above the baseline) lands where
// the layer puts it: the covered box holds `inner` and lies inside `outer`.
TEST(RenderSession, DrawsContentWhereItsLayerPutsIt) {
    // The square spans 0 to 40 in its layer, so the position is also its top-left corner in the
    // picture.
    auto shape = [](model::Vec2 at, std::vector<model::Mask> masks = {}) {
        auto layer = render::testing::layer_of(1, model::content::Shape{{filled_square(40)}});
        layer.transform.position = {model::Vec3{at.x, at.y, 0}, {}};
        layer.masks = std::move(masks);
        return layer;
    };
    // A square drawn far from its layer's origin, pinned to half its box by layer points.
    auto pinned = [] {
        auto layer = render::testing::layer_of(1, model::content::Shape{{filled_square(40, 100)}});
        layer.transform.position = {model::Vec3{-60, -60, 0}, {}};
        // The corners are top left, top right, bottom left and bottom right, in layer units. Moved
        // by -60 they land at 39 and 60, so the expected boxes leave one pixel of room outside and
        // two inside.
        model::effects::CornerPin pin{model::Vec2{99, 99}, model::Vec2{120, 99}, model::Vec2{99, 120},
                                      model::Vec2{120, 120}};
        layer.effects.push_back({true, pin});
        return layer;
    };
    auto text_at = [](model::Vec2 at, double blur) {
        auto layer = render::testing::layer_of(1, text("Hi", blur));
        layer.transform.position = {model::Vec3{at.x, at.y, 0}, {}};
        return layer;
    };
    // Equal inner and outer boxes demand an exact match. The shape at x = -10 spans -10 to 30 and
    // is cut at the picture's edge to 0 to 30; the mask keeps the left 20 units of its square, 60
    // to 80. Glyph edges are less exact, so text gets looser bounds, and the outer box of the
    // blurred text is 2 pixels wider on each side.
    const struct {
        const char* name;
        model::Layer layer;
        Box inner, outer;
    } cases[] = {
        {"shape", shape({60, 60}), {60, 60, 100, 100}, {60, 60, 100, 100}},
        {"shape past the left edge", shape({-10, 30}), {0, 30, 30, 70}, {0, 30, 30, 70}},
        {"masked shape", shape({60, 60}, {rect_mask(0, 0, 20, 40)}), {60, 60, 80, 100}, {60, 60, 80, 100}},
        {"corner-pinned shape", pinned(), {41, 41, 58, 58}, {38, 38, 61, 61}},
        {"text", text_at({20, 80}, 0), {26, 53, 55, 80}, {20, 45, 70, 82}},
        {"blurred text", text_at({20, 80}, 2), {26, 53, 55, 80}, {18, 43, 72, 84}},
    };
    for (const auto& c : cases) {
        auto project = std::make_shared<model::Project>();
        auto comp = render::testing::comp(1, 160, 120);
        comp.layers = {c.layer};
        project->comps = {comp};
        RenderSession session = open_render_session(project, 1, std::nullopt, 160, 120, {});
        const auto frame = render_offscreen_frame(session, 0);
        ASSERT_TRUE(frame) << frame.error();
        const Box box = covered_box(*frame);
        EXPECT_TRUE(box[0] <= c.inner[0] && box[1] <= c.inner[1] && box[2] >= c.inner[2] && box[3] >= c.inner[3] &&
                    box[0] >= c.outer[0] && box[1] >= c.outer[1] && box[2] <= c.outer[2] && box[3] <= c.outer[3])
            << c.name << ": " << box[0] << ", " << box[1] << " – " << box[2] << ", " << box[3];
    }
}

}  // namespace
