/*
 * Checks how apply_comp_settings() writes a set of settings onto the composition with a given id.
 * Rate, duration and size are refused when out of range, before the id is looked up, and a refusal
 * leaves the compositions as they were. Name, shutter angle and sample count are brought into
 * range instead of refused. A work area is fitted to the new duration, while the layers are left
 * alone. Each case starts from a new fixture, so one case cannot affect the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/ops/comp_settings.hpp"

namespace document {
namespace {

using animation::Refusal;

// NaN makes every ordered comparison false, so a check for "too small or too large" alone would
// let it pass. It is refused as a duration and becomes 0 as a shutter angle.
const double kNaN = std::nan("");

// Composition 4, with a work area from 5 to 12 and a layer out at 30 seconds.
model::Comps comps_fixture() {
    model::Composition comp;
    comp.id = 4;
    comp.duration = 30;
    // The settings in valid() have nothing for the middle value, -33, so it shows that applying
    // them keeps what they do not cover.
    comp.dizore_blur = {180, -33, 16};
    comp.work_area = std::pair{5.0, 12.0};
    model::Layer layer;
    layer.out_point = 30;
    comp.layers = std::vector<model::Layer>{layer};
    return model::Comps{comp};
}

// Everything here is in range, so a case that changes one field can only be refused for that
// field. The values also differ from the fixture's, which makes a field that was not written show
// up.
CompSettings valid() {
    CompSettings s;
    s.name = "Shot";
    s.rate = {30000, 1001};
    s.duration = 20;
    s.background = {0.1, 0.2, 0.3, 1};
    s.shutter_angle = 90;
    s.width = 1280;
    s.height = 720;
    s.samples = 8;
    return s;
}

// Id 99 is not in the fixture, so getting Invalid rather than NoComp proves the values are checked
// first.
TEST(CompSettings, RefusesValuesOutOfRangeBeforeTheComposition) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; kNaN is at
        // namespace scope and needs no capture.
        void (*change)(CompSettings&);
    };
    const Case cases[] = {
        {"rate 1/200",
         [](CompSettings& s) {
             s.rate = {1, 200};
         }},
        {"rate 1001/1",
         [](CompSettings& s) {
             s.rate = {1001, 1};
         }},
        {"rate 0/1",
         [](CompSettings& s) {
             s.rate = {0, 1};
         }},
        {"rate 1/0",
         [](CompSettings& s) {
             s.rate = {1, 0};
         }},
        {"duration 0.03", [](CompSettings& s) { s.duration = 0.03; }},
        {"duration 100001", [](CompSettings& s) { s.duration = 100001; }},
        {"duration NaN", [](CompSettings& s) { s.duration = kNaN; }},
        {"width 16385", [](CompSettings& s) { s.width = 16385; }},
        {"width 0", [](CompSettings& s) { s.width = 0; }},
        {"height -1", [](CompSettings& s) { s.height = -1; }},
    };
    for (const Case& c : cases) {
        CompSettings s = valid();
        c.change(s);
        model::Comps comps = comps_fixture();
        EXPECT_EQ(apply_comp_settings(comps, 99, s), Refusal::Invalid) << c.what;
        EXPECT_EQ(comps, comps_fixture()) << c.what;
    }
    // The same id with good values now gives NoComp, which shows the refusals above came from the
    // values.
    model::Comps comps = comps_fixture();
    EXPECT_EQ(apply_comp_settings(comps, 99, valid()), Refusal::NoComp);
    EXPECT_EQ(comps, comps_fixture());
}

// The new duration of 0.04 is far shorter than the layer's out point of 30, yet the layers must
// compare equal to the fixture's: a shorter composition does not trim them.
TEST(CompSettings, SetsTheCompositionAndLeavesItsLayers) {
    model::Comps comps = comps_fixture();
    CompSettings s = valid();
    s.rate = {1, 100};  // the edges of each range pass
    s.duration = 0.04;
    s.width = 16384;
    s.height = 1;
    std::string long_name;
    // 250 characters of two bytes make 500 bytes. The name is cut by characters, to 200, so a
    // limit counted in bytes would give a different length here.
    for (int i = 0; i < 250; ++i) long_name += "\u00e9";
    s.name = long_name;
    ASSERT_EQ(apply_comp_settings(comps, 4, s), Refusal::Done);
    const model::Composition& comp = comps[0];
    EXPECT_EQ(comp.name, long_name.substr(0, 400));  // 200 two-byte characters
    EXPECT_EQ(comp.rate, (model::Rate{1, 100}));
    EXPECT_EQ(comp.duration, 0.04);
    EXPECT_EQ(comp.width, 16384u);
    EXPECT_EQ(comp.height, 1u);
    EXPECT_EQ(comp.background, (model::Color{0.1, 0.2, 0.3, 1}));
    // Angle and samples come from the settings, -33 from the composition as it was.
    EXPECT_EQ(comp.dizore_blur, (model::DizoreBlur{90, -33, 8}));
    EXPECT_EQ(comp.layers, comps_fixture()[0].layers);
}

// Angles are held to 0 to 720 and samples to 2 to 64: 1000 becomes 720, -5 becomes 0, 0 samples
// become 2 and 100 become 64. The values at the edges pass unchanged.
TEST(CompSettings, KeepsShutterAndSamplesInRange) {
    struct Case {
        double angle;
        std::int32_t samples;
        double want_angle;
        std::uint32_t want_samples;
    };
    const Case cases[] = {
        {1000, 0, 720, 2}, {-5, 100, 0, 64}, {kNaN, -1, 0, 64},  // -1 read as unsigned is large
        {720, 2, 720, 2},  {0, 64, 0, 64},
    };
    for (const Case& c : cases) {
        model::Comps comps = comps_fixture();
        CompSettings s = valid();
        s.shutter_angle = c.angle;
        s.samples = c.samples;
        ASSERT_EQ(apply_comp_settings(comps, 4, s), Refusal::Done);
        EXPECT_EQ(comps[0].dizore_blur.shutter_angle, c.want_angle) << c.angle;
        EXPECT_EQ(comps[0].dizore_blur.samples, c.want_samples) << c.samples;
    }
}

// With a new duration of 10, an area from 5 to 12 ends at 10, one from 2 to 4 is kept, and one
// that starts at 10 or later is removed rather than left empty or reversed.
TEST(CompSettings, EndsTheWorkAreaByTheNewDuration) {
    using Area = std::optional<std::pair<double, double>>;
    struct Case {
        Area before;
        Area want;
    };
    const Case cases[] = {
        {std::pair{5.0, 12.0}, std::pair{5.0, 10.0}}, {std::pair{11.0, 12.0}, std::nullopt},
        {std::pair{10.0, 12.0}, std::nullopt},  // nothing left once it ends at 10
        {std::pair{2.0, 4.0}, std::pair{2.0, 4.0}},   {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        model::Composition comp = comps_fixture()[0];
        comp.work_area = c.before;
        model::Comps comps{comp};
        CompSettings s = valid();
        s.duration = 10;
        ASSERT_EQ(apply_comp_settings(comps, 4, s), Refusal::Done);
        EXPECT_EQ(comps[0].work_area, c.want);
    }
}

}  // namespace
}  // namespace document
