/*
 * Checks the values the renderer derives from a composition at one instant: the camera view, the
 * choice of camera, the light records and a layer's local time. Each test builds a composition,
 * wraps it in a ScopeFixture and passes that scope to the function under test, except for camera
 * choice, which takes the composition itself. Layers are addressed by their index in the list,
 * while parents and the active camera are given by id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "eval_fixtures.hpp"
#include "model/edit_access.hpp"
#include "render/camera.hpp"
#include "render/lights.hpp"
#include "render/local_time.hpp"

namespace {

using namespace render;
using render::testing::ScopeFixture;

TEST(Camera, DefaultCamera) {
    ScopeFixture f(render::testing::comp());
    // With no camera layer, the view is centred on the composition and pulled back along z by the
    // zoom. The view matrix undoes that placement, so its translation is the negated position: x
    // 960 becomes -960 and z -2666.67 becomes 2666.67.
    const CameraView v = camera_view_at(f.scope, std::nullopt, 0);
    EXPECT_DOUBLE_EQ(v.zoom, 2666.6666666666665);
    EXPECT_DOUBLE_EQ(v.position.z, -2666.6666666666665);
    EXPECT_EQ(v.position.x, 960);
    EXPECT_EQ(translation_of(v.view).x, -960);
    EXPECT_EQ(translation_of(v.view).y, -540);
    EXPECT_DOUBLE_EQ(translation_of(v.view).z, 2666.6666666666665);
    EXPECT_FALSE(v.depth_of_field);
}

TEST(Camera, SettingsAreClamped) {
    struct Case {
        const char* name;
        double zoom, focus, aperture;
        double want_zoom, want_focus, want_blur;
    };
    // Zoom is held between 1 and 10000000, focus distance is at least 1 and a negative aperture
    // becomes 0. For example, a focus of 0.2 becomes 1, while the aperture of 2 comes through
    // unchanged as blur.
    const Case cases[] = {
        {"zoom 0", 0, 500, 2, 1, 500, 2},
        {"negative zoom", -5, 500, 2, 1, 500, 2},
        {"huge zoom", 1e9, 500, 2, 10000000, 500, 2},
        {"tiny focus", 100, 0.2, 2, 100, 1, 2},
        {"negative aperture", 100, 500, -3, 100, 500, 0},
    };
    for (const Case& c : cases) {
        auto comp = render::testing::comp();
        model::Camera cam;
        cam.zoom = c.zoom;
        cam.depth_of_field = true;
        cam.focus_distance = c.focus;
        cam.aperture = c.aperture;
        comp.layers = {render::testing::layer_of(1, cam)};
        ScopeFixture f(comp);
        const CameraView v = camera_view_at(f.scope, 0, 0);
        EXPECT_EQ(v.zoom, c.want_zoom) << c.name;
        EXPECT_EQ(v.focus_distance, c.want_focus) << c.name;
        EXPECT_EQ(v.blur, c.want_blur) << c.name;
        EXPECT_TRUE(v.depth_of_field) << c.name;
    }
}

TEST(Camera, SingularWorldGivesTheIdentityView) {
    auto comp = render::testing::comp();
    auto parent = render::testing::layer_of(1, model::content::Null{});
    // A scale of 0 on x flattens the parent's world matrix, which the camera inherits. Such a
    // matrix has no inverse, so the view falls back to the identity.
    parent.transform.scale.value = model::Vec3{0, 1, 1};
    auto cam = render::testing::layer_of(2, model::Camera{});
    cam.parent = 1;
    comp.layers = {parent, cam};
    ScopeFixture f(comp);
    EXPECT_EQ(camera_view_at(f.scope, 1, 0).view, Mat4{});
}

TEST(Camera, Choice) {
    auto comp = render::testing::comp();
    auto hidden = render::testing::layer_of(1, model::Camera{});
    hidden.visible = false;
    auto early = render::testing::layer_of(2, model::Camera{});
    auto late = render::testing::layer_of(3, model::Camera{});
    auto out_of_range = render::testing::layer_of(4, model::Camera{});
    out_of_range.in_point = 5;
    comp.layers = {hidden, early, late, out_of_range};
    // The result is an index, not an id: 2 is the layer with id 3. The hidden camera and the one
    // starting at 5 are passed over, and the later of the two left wins.
    EXPECT_EQ(choose_camera(comp, 0), 2u);
    // An active camera is looked up by id and used even though its layer is hidden: id 1 is index
    // 0.
    comp.active_camera = 1;
    EXPECT_EQ(choose_camera(comp, 0), 0u);
    // An id that matches no layer falls back to the automatic choice.
    comp.active_camera = 99;
    EXPECT_EQ(choose_camera(comp, 0), 2u);
}

TEST(Lights, RecordsOfShownLights) {
    auto comp = render::testing::comp();
    model::Light light;
    light.color = model::Color{1, 0.5, 0, 1};
    light.intensity = 2.0;
    // A reach of 0 is raised to 1e-6, which keeps it usable as a divisor; a reach that is not set
    // stays empty, as the next test shows.
    light.reach = 0.0;
    auto shown = render::testing::layer_of(1, light);
    shown.solo = true;
    auto hidden = render::testing::layer_of(2, light);
    hidden.visible = false;
    auto later = render::testing::layer_of(3, light);
    later.in_point = 5;
    comp.layers = {shown, hidden, later};
    ScopeFixture f(comp);
    const auto lights = scene_lights(f.scope, 0);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_NEAR(lights[0].colour.x, 2, 1e-6);
    // Colour is converted from sRGB to linear before the intensity is applied: 0.5 becomes about
    // 0.214, and times 2 that is 0.428.
    EXPECT_NEAR(lights[0].colour.y, 0.428, 1e-3);
    EXPECT_EQ(lights[0].colour.z, 0);
    EXPECT_EQ(lights[0].reach, 1e-6);
    // The outer cosine is taken from half the cone angle, here 45 degrees. The inner cone is half
    // as wide, 22.5 degrees.
    EXPECT_NEAR(lights[0].cos_outer, std::cos(std::numbers::pi / 4), 1e-12);
    EXPECT_NEAR(lights[0].cos_inner, std::cos(std::numbers::pi / 8), 1e-12);
    EXPECT_EQ(lights[0].direction.x, 0);  // the point of interest is the position
}

TEST(Lights, SettingsDefaultsAndParents) {
    auto comp = render::testing::comp();
    auto null = render::testing::layer_of(1, model::content::Null{});
    null.transform.position.value = model::Vec3{100, 0, 0};
    model::Light light;
    light.intensity = std::nan("");
    light.cone_angle = 400.0;
    light.cone_feather = std::nan("");
    // The parent moves both the light and this point by 100 on x, so the direction stays (0, 0,
    // 1). If only the light moved, it would tilt towards (-100, 0, 10).
    light.point_of_interest = model::Vec3{0, 0, 10};
    auto lit = render::testing::layer_of(2, light);
    lit.parent = 1;
    lit.three_d = true;
    comp.layers = {null, lit};
    ScopeFixture f(comp);
    const auto lights = scene_lights(f.scope, 0);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_FALSE(lights[0].reach);
    EXPECT_EQ(lights[0].position.x, 100);  // follows the parent
    EXPECT_NEAR(lights[0].direction.z, 1, 1e-12);  // the point of interest moves with the parent too
    // A cone angle of 400 is limited to 180, so its half is 90 degrees. The NaN feather takes the
    // default, which puts the inner half-angle at 45.
    EXPECT_NEAR(lights[0].cos_outer, std::cos(std::numbers::pi / 2), 1e-12);
    EXPECT_NEAR(lights[0].cos_inner, std::cos(std::numbers::pi / 4), 1e-12);
    EXPECT_EQ(lights[0].colour.x, 0);  // the default colour is black
}

TEST(LocalTime, StretchReverseAndRemap) {
    struct Case {
        const char* name;
        double start, stretch;
        bool reversed;
        bool known;
        double duration, t, want;
    };
    const double nan = std::nan("");
    // Local time is the time since the start divided by the stretch: (3 - 2) / 0.5 = 2. Reversing
    // subtracts that from the duration, 10 - 3 = 7, or from 0 when the duration is not known,
    // which gives -3.
    const Case cases[] = {
        {"stretched", 2, 0.5, false, false, 0, 3, 2},
        {"stretch 0 counts as 1", 0, 0, false, false, 0, 3, 3},
        {"tiny stretch counts as 1", 0, 0.0000005, false, false, 0, 3, 3},
        {"nan stretch counts as 1", 0, nan, false, false, 0, 3, 3},
        {"negative stretch runs back", 1, -1, false, false, 0, 3, -2},
        {"reversed with a duration", 0, 1, true, true, 10, 3, 7},
        {"reversed without one", 0, 1, true, false, 0, 3, -3},
    };
    for (const Case& c : cases) {
        auto comp = render::testing::comp();
        auto l = render::testing::solid_layer(1);
        l.start = c.start;
        l.stretch = c.stretch;
        l.reversed = c.reversed;
        comp.layers = {l};
        ScopeFixture f(comp);
        EXPECT_DOUBLE_EQ(layer_local_time(f.scope, 0, c.known, c.t, c.duration), c.want) << c.name;
    }

    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    l.reversed = true;
    l.stretch = 2;
    // A remap replaces the whole calculation. Reversal and stretch alone would give 10 - 3 / 2 =
    // 8.5, but the result is 4.5.
    l.time_remap = animation::Prop<double>{4.5, {}};
    comp.layers = {l};
    ScopeFixture f(comp);
    EXPECT_EQ(layer_local_time(f.scope, 0, true, 3, 10), 4.5);
    // A remap value that is not a number counts as 0 and does not bring back the stretched time.
    model::mut(f.composition.layers, 0).time_remap = animation::Prop<double>{nan, {}};
    ScopeFixture g(f.composition);
    EXPECT_EQ(layer_local_time(g.scope, 0, true, 3, 10), 0);
}

}  // namespace
