/*
 * Checks patch_score, which compares a square patch of a grey plane with a template and gives a
 * correlation from -1 to 1, and the setters of FollowSettings. take cuts a template out of a plane
 * together with its mean and norm, and score passes these three on, so a patch scored against
 * itself must give 1. The result -1 stands for a perfect inverse and also for flat patches and for
 * inputs that do not fit together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/point_follow.hpp"

namespace {

using model::GreyPlane;
using model::patch_score;

// norm is the root of the summed squared deviations from mean, not divided by the count, so it
// grows with the patch size.
struct Template {
    std::vector<float> values;
    float mean = 0;
    float norm = 0;
};

// The patch of radius r around (cx, cy), outside pixels as 0, with its mean and norm.
Template take(const GreyPlane& plane, std::int64_t cx, std::int64_t cy, std::int64_t r) {
    Template t;
    for (std::int64_t y = cy - r; y <= cy + r; ++y) {
        for (std::int64_t x = cx - r; x <= cx + r; ++x) {
            const bool inside = x >= 0 && x < plane.width && y >= 0 && y < plane.height;
            t.values.push_back(inside ? plane.samples[static_cast<std::size_t>(y * plane.width + x)] : 0.0f);
        }
    }
    for (float v : t.values) t.mean += v;
    t.mean /= static_cast<float>(t.values.size());
    for (float v : t.values) t.norm += (v - t.mean) * (v - t.mean);
    t.norm = std::sqrt(t.norm);
    return t;
}

// A 5 × 4 plane with detail everywhere.
GreyPlane detailed() {
    GreyPlane plane{{}, 5, 4};
    // The values repeat after 11 samples, not after a row of 5, so neighbouring rows differ: the
    // first starts 0, 0.7, 0.3 and the second 0.2, 0.9, 0.5.
    for (int i = 0; i < 20; ++i) plane.samples.push_back(static_cast<float>((i * 7) % 11) / 10.0f);
    return plane;
}

GreyPlane mapped(const GreyPlane& plane, float factor, float offset) {
    GreyPlane out = plane;
    for (float& v : out.samples) v = factor * v + offset;
    return out;
}

float score(const Template& t, const GreyPlane& plane, std::int64_t cx, std::int64_t cy, std::int64_t r) {
    return patch_score(t.values, plane, cx, cy, r, t.mean, t.norm);
}

TEST(PatchScore, IsOneForTheTemplateUpToBrightnessAndContrastAndMinusOneForItsInverse) {
    const GreyPlane plane = detailed();
    const Template t = take(plane, 2, 1, 1);
    EXPECT_NEAR(score(t, plane, 2, 1, 1), 1.0f, 1e-5);
    EXPECT_NEAR(score(t, mapped(plane, 2, 0.25f), 2, 1, 1), 1.0f, 1e-5);
    // Each v becomes 1 - v: the deviations keep their size and change sign.
    EXPECT_NEAR(score(t, mapped(plane, -1, 1), 2, 1, 1), -1.0f, 1e-5);
    const float elsewhere = score(t, plane, 2, 2, 1);
    EXPECT_GT(elsewhere, -1.0f);
    EXPECT_LT(elsewhere, 1.0f);
}

TEST(PatchScore, CountsPixelsOutsideThePlaneAsZero) {
    const GreyPlane plane = detailed();
    const Template corner = take(plane, 0, 0, 2);  // 25 values, 16 of them outside
    EXPECT_NEAR(score(corner, plane, 0, 0, 2), 1.0f, 1e-5);

    // The plain zero-mean correlation over all 25 positions, in double.
    const Template other = take(plane, 4, 3, 2);
    double sp = 0, ss = 0, st = 0;
    for (std::size_t j = 0; j < 25; ++j) {
        const double a = corner.values[j] - corner.mean;
        const double b = other.values[j] - other.mean;
        sp += a * b;
        ss += a * a;
        st += b * b;
    }
    EXPECT_NEAR(score(corner, plane, 4, 3, 2), sp / std::sqrt(ss * st), 1e-5);
}

TEST(PatchScore, FlatPatchesScoreMinusOne) {
    const GreyPlane plane = detailed();
    const Template t = take(plane, 2, 1, 1);
    const GreyPlane grey{std::vector<float>(9, 0.5f), 3, 3};
    Template flat_template = t;
    // The values still match the patch; the tiny norm passed in is what makes the template count
    // as flat.
    flat_template.norm = 9e-7f;

    EXPECT_EQ(score(t, grey, 1, 1, 1), -1.0f);  // spread exactly 0
    EXPECT_EQ(score(t, plane, 100, -100, 1), -1.0f);  // wholly outside: all samples 0
    EXPECT_EQ(score(flat_template, plane, 2, 1, 1), -1.0f);
    EXPECT_EQ(patch_score(std::vector<float>{0.3f}, plane, 2, 1, 0, 0.3f, 1), -1.0f);  // one sample: no spread
    EXPECT_EQ(patch_score({}, plane, 2, 1, -1, 0, 1), -1.0f);  // no samples at all
}

TEST(PatchScore, RefusesInputsItCannotReadSafely) {
    const GreyPlane plane = detailed();
    const Template t = take(plane, 2, 1, 1);
    const std::vector<float> short_template(t.values.begin(), t.values.end() - 1);
    GreyPlane truncated = plane;
    // A 5 × 4 plane needs 20 samples. The patch reads no further than index 13, yet the missing
    // last sample is enough to refuse the plane.
    truncated.samples.resize(19);
    // Adding the radius to a centre this large, or doubling such a radius, leaves the range of
    // int64, so both must be refused before such sums are formed.
    const std::int64_t far = std::numeric_limits<std::int64_t>::max();

    EXPECT_EQ(patch_score(short_template, plane, 2, 1, 1, t.mean, t.norm), -1.0f);
    EXPECT_EQ(score(t, plane, 2, 1, 2), -1.0f);  // 9 values for a patch of 25
    EXPECT_EQ(score(t, truncated, 2, 1, 1), -1.0f);
    EXPECT_EQ(score(t, plane, far, far, 1), -1.0f);
    EXPECT_EQ(score(t, plane, 2, 1, std::numeric_limits<std::int64_t>::max()), -1.0f);
}

TEST(FollowSettings, SettersStoreTheirValueUnchanged) {
    model::FollowSettings s;
    s.layer = 3;
    s.x = 1;
    s.y = 2;
    s.size = 3;
    // The size is set first and checked again at the end, so a setter for x or y that touched it
    // would show. -5.25 and 1e9 come back unclamped.
    model::set_follow_size(s, 40);
    EXPECT_EQ(s.size, 40.0);
    model::set_follow_x(s, -5.25);
    model::set_follow_y(s, 1e9);
    EXPECT_EQ(s.x, -5.25);
    EXPECT_EQ(s.y, 1e9);
    EXPECT_EQ(s.layer, 3u);
    EXPECT_EQ(s.size, 40.0);
}

}  // namespace
