// Projects evaluated and drawn through the whole CPU path, compared with stored pictures
// within one 8-bit level per channel. KINEMA_UPDATE_GOLDENS=1 writes them anew instead.

#include <string>

#include <gtest/gtest.h>

#include "eval_fixtures.hpp"
#include "golden_compare.hpp"
#include "model/scene/frame_conversion.hpp"
#include "render/render_session.hpp"

namespace {

using namespace render;
namespace rt = raster_core::testing;

// Renders frame 0 of a small scene off screen and compares its RGBA8 pixels with a stored picture.
// camera_scene builds one composition from a camera and two solids, and the test opens a session
// on composition 1 at that composition's own size before it converts and compares the frame.
constexpr std::uint32_t kWidth = 96, kHeight = 64;

model::Layer solid(std::uint64_t id, std::uint32_t w, std::uint32_t h, model::Color color) {
    model::Layer l = render::testing::solid_layer(id, w, h);
    l.content = model::content::Solid{w, h, color};
    // With the anchor in the middle, a layer's position places its centre and its rotation turns
    // it about that centre: a 40 × 30 solid gets the anchor (20, 15).
    l.transform.anchor.value = model::Vec3{w / 2.0, h / 2.0, 0};
    return l;
}

// Two layers turned in depth before a camera that looks at the frame's centre.
std::shared_ptr<const model::Project> camera_scene() {
    model::Composition c = render::testing::comp(1, kWidth, kHeight);
    c.background = model::Color{0.15, 0.15, 0.2, 1};
    model::Camera lens;
    lens.two_node = true;
    lens.zoom = 120.0;
    lens.point_of_interest = model::Vec3{48, 32, 0};
    model::Layer camera = render::testing::layer_of(1, lens);
    // The eye shares x and y with the point of interest, so the view runs straight along z. The
    // front layer's centre is 120 away and the back one's 160.
    camera.transform.position.value = model::Vec3{48, 32, -120};
    model::Layer back = solid(2, 40, 30, {0.2, 0.6, 1, 1});
    back.three_d = true;
    back.transform.position.value = model::Vec3{36, 28, 40};
    back.transform.rotation_y.value = model::Angle{50};
    model::Layer front = solid(3, 30, 24, {1, 0.5, 0.1, 1});
    front.three_d = true;
    front.transform.position.value = model::Vec3{62, 38, 0};
    front.transform.rotation_x.value = model::Angle{-35};
    c.layers = {camera, back, front};
    auto project = std::make_shared<model::Project>();
    project->comps = {c};
    return project;
}

TEST(SceneGolden, ThreeDimensionalLayersBeforeACamera) {
    RenderSession session = open_render_session(camera_scene(), 1, std::nullopt, kWidth, kHeight, {});
    const auto frame = render_offscreen_frame(session, 0);
    // The frame is dereferenced below, so a failed render has to end the test here.
    ASSERT_TRUE(frame) << frame.error();
    rt::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/camera.png",
                              {kWidth, kHeight, model::scene::frame_to_rgba8(*frame)});
}

}  // namespace
