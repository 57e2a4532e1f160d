#include <gtest/gtest.h>

#include "eval_fixtures.hpp"
#include "model/edit_access.hpp"
#include "render/render_session.hpp"

namespace {

using namespace render;

std::shared_ptr<const model::Project> one_comp(std::uint32_t w, std::uint32_t h) {
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, w, h);
    c.layers = {render::testing::solid_layer(1, w, h)};
    project->comps = {c};
    return project;
}

float alpha_at(const compositor::FloatImage& p, std::size_t x, std::size_t y) { return p.pixel(x, y)[3]; }

TEST(RenderSession, FitsTheCompositionCentredAndNeverEnlarged) {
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
    RenderSession missing = open_render_session(one_comp(64, 36), 2, std::nullopt, 64, 36, {});
    const auto failed = render_offscreen_frame(missing, 0);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "the composition 2 does not exist");

    RenderSession session = open_render_session(one_comp(64, 36), 1, std::nullopt, 64, 36, {});
    const auto first = render_offscreen_frame(session, 1);
    const auto again = render_offscreen_frame(session, 1);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->samples, again->samples);
    EXPECT_GT(session.compositor.cache.size(), 0u);
}

TEST(RenderSession, DrawsTheDocumentsEffects) {
    auto project = std::make_shared<model::Project>(*one_comp(8, 8));
    model::Layer& layer = model::mut(model::mut(project->comps, 0).layers, 0);
    layer.effects.push_back({true, model::effects::Invert{model::AnimNumber{1.0}}});
    RenderSession session = open_render_session(project, 1, std::nullopt, 8, 8, {});
    const auto frame = render_offscreen_frame(session, 0);
    ASSERT_TRUE(frame) << frame.error();
    const float* red_solid_inverted = frame->pixel(4, 4);
    EXPECT_NEAR(red_solid_inverted[0], 0, 1e-4);
    EXPECT_NEAR(red_solid_inverted[1], 1, 1e-4);
    EXPECT_NEAR(red_solid_inverted[3], 1, 1e-4);
}

}  // namespace
