#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lottie/property_readers.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using animation::Ease;
using animation::Interp;
using lottie::test::js;
using model::Vec2;
using model::Vec3;
using platform::json::Value;

namespace {

constexpr KeyTiming kAt30{30, 1};

// The keys of a keyed value; none, and a failure, for any other.
template <class T>
std::vector<animation::Key<T>> keys_of(const animation::Animated<T>& value) {
    if (!value.track()) {
        ADD_FAILURE() << "the value is not keyed";
        return {};
    }
    return value.track()->keys();
}

model::AnimNumber number(const std::string& json, KeyTiming timing = kAt30, double factor = 1, double fallback = -1) {
    const Value envelope = js(json);
    return lottie_number_prop(&envelope, timing, factor, fallback);
}

}  // namespace

TEST(LottieKindReaders, FallBackOrConvertStaticValues) {
    const Value white = js(R"({"k": [2, -1, 0.5]})");
    EXPECT_EQ(lottie_color_prop(&white, kAt30), model::AnimColor(model::Color{1, 0, 0.5, 1}));
    const Value two_parts = js(R"({"k": [0.2, 0.3]})");
    EXPECT_EQ(lottie_color_prop(&two_parts, kAt30), model::AnimColor(model::Color{1, 1, 1, 1}));
    const Value alpha = js(R"({"k": [0.2, 0.3, 0.4, 0.5, 9]})");
    EXPECT_EQ(lottie_color_prop(&alpha, kAt30), model::AnimColor(model::Color{0.2, 0.3, 0.4, 0.5}));

    EXPECT_EQ(number(R"({"k": 50})", kAt30, 0.01), model::AnimNumber(0.5));
    EXPECT_EQ(number(R"({"k": []})"), model::AnimNumber(-1.0));
    EXPECT_EQ(number(R"({"a": 1, "k": 50})"), model::AnimNumber(-1.0));
    EXPECT_EQ(lottie_number_prop(nullptr, kAt30, 1, 4), model::AnimNumber(4.0));

    const Value single = js(R"({"k": 5})");
    EXPECT_EQ(lottie_vec2_prop(&single, kAt30, 2, Vec2{}), model::AnimVec2(Vec2{10, 10}));
    const Value scale = js(R"({"k": [50, 200]})");
    EXPECT_EQ(lottie_vec3_prop(&scale, kAt30, 0.01, Vec3{1, 1, 1}, false), model::AnimVec3(Vec3{0.5, 2, 1}));
    const Value one = js(R"({"k": [10]})");
    EXPECT_EQ(lottie_vec3_prop(&one, kAt30, 0.01, Vec3{0, 0, 7}, false), model::AnimVec3(Vec3{0.1, 0.1, 7}));
    const Value angle = js(R"({"k": 720})");
    EXPECT_EQ(lottie_angle_prop(&angle, kAt30), model::AnimAngle(animation::Angle{720}));
}

TEST(LottieKindReaders, DivideFramesByTheRateThenStretch) {
    const auto keys = keys_of(number(R"({"k": [{"t": 0, "s": [1]}, {"t": 10, "s": [2]}]})", {25, 2}));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].time, 0);
    EXPECT_EQ(keys[1].time, 0.8);
    // Dividing first: 1 / 49 x 49 is one ulp short of 1, where 49 / 49 would be 1.
    const auto rounded = keys_of(number(R"({"k": [{"t": 0, "s": [1]}, {"t": 1, "s": [2]}]})", {49, 49}));
    ASSERT_EQ(rounded.size(), 2u);
    EXPECT_EQ(rounded[1].time, 0.9999999999999999);
}

TEST(LottieKindReaders, ReadAtMostTheFirstHundredThousandElements) {
    // One key more than a track may hold: read whole, the list would be refused.
    std::string json = R"({"k": [)";
    for (int n = 0; n <= 100000; ++n)
        json += (n ? "," : "") + std::string(R"({"t":)") + std::to_string(n) + R"(,"s":1})";
    json += "]}";
    const auto keys = keys_of(number(json));
    ASSERT_EQ(keys.size(), 100000u);
    EXPECT_EQ(keys.back().time, 99999.0 / 30);
}

TEST(LottieKindReaders, TurnEasingHandlesIntoSpeedAndInfluence) {
    struct Case {
        const char* out_handle;  // of the key at 0
        const char* in_handle;  // of the key at 0, easing into the key at 1 s
        double factor;
        Interp interp_out;
        Ease ease_out;
        Interp interp_in;
        Ease ease_in;
    };
    const Ease linear{};
    const Case cases[] = {
        {R"({"x": 0.5, "y": 0.25})", "null", 1, Interp::Bezier, {50, 0.5}, Interp::Linear, linear},
        {R"({"x": 0.3, "y": 0.3})", R"({"x": 0.7, "y": 0.7000001})", 1, Interp::Linear, linear, Interp::Linear, linear},
        {R"({"x": 0.5, "y": 0.25})",
         R"({"x": 0.5, "y": 0.75})",
         0.01,
         Interp::Bezier,
         {0.5, 0.5},
         Interp::Bezier,
         {0.5, 0.5}},
        // Influences are held to 0.01..1; the speed follows the held influence.
        {R"({"x": 0, "y": 0.5})", R"({"x": -1, "y": 0})", 1, Interp::Bezier, {5000, 0.01}, Interp::Bezier, {100, 1}},
        {R"({"x": 0.4, "y": 0})", R"({"x": 0.6, "y": 1})", 1, Interp::Bezier, {0, 0.4}, Interp::Bezier, {0, 0.4}},
    };
    for (const Case& c : cases) {
        const std::string json = std::string(R"({"k": [{"t": 0, "s": 0, "o": )") + c.out_handle + R"(, "i": )" +
                                 c.in_handle + R"(}, {"t": 30, "s": 100}]})";
        const auto keys = keys_of(number(json, kAt30, c.factor));
        ASSERT_EQ(keys.size(), 2u) << json;
        EXPECT_EQ(keys[1].value, 100 * c.factor) << json;
        EXPECT_EQ(keys[0].interp_out, c.interp_out) << json;
        EXPECT_DOUBLE_EQ(keys[0].ease_out.speed, c.ease_out.speed) << json;
        EXPECT_DOUBLE_EQ(keys[0].ease_out.influence, c.ease_out.influence) << json;
        EXPECT_EQ(keys[1].interp_in, c.interp_in) << json;
        EXPECT_DOUBLE_EQ(keys[1].ease_in.speed, c.ease_in.speed) << json;
        EXPECT_DOUBLE_EQ(keys[1].ease_in.influence, c.ease_in.influence) << json;
        // The open ends stay linear.
        EXPECT_EQ(keys[0].interp_in, Interp::Linear) << json;
        EXPECT_EQ(keys[1].interp_out, Interp::Linear) << json;
    }
}

TEST(LottieKindReaders, MeasureSpeedsAlongTheValueChange) {
    // Signed between single numbers: a falling number has a negative speed.
    const auto falling = keys_of(number(R"({"k": [{"t": 0, "s": 100, "o": {"x": 0.5, "y": 1}}, {"t": 30, "s": 0}]})"));
    ASSERT_EQ(falling.size(), 2u);
    EXPECT_DOUBLE_EQ(falling[0].ease_out.speed, -200);
    // Euclidean over the parts both keys have: (0, 0) to (30, 40) is 50 long.
    const Value moving = js(R"({"k": [{"t": 0, "s": [0, 0, 9], "o": {"x": 0.5, "y": 1}}, {"t": 60, "s": [30, 40]}]})");
    const auto vec = keys_of(lottie_vec2_prop(&moving, kAt30, 1, Vec2{}));
    ASSERT_EQ(vec.size(), 2u);
    EXPECT_DOUBLE_EQ(vec[0].ease_out.speed, 50);
}

TEST(LottieKindReaders, CarryHoldsOverWithoutEasingPastThem) {
    const auto keys = keys_of(number(R"({"k": [
        {"t": 0, "s": 0, "i": {"x": 0.5, "y": 0.75}},
        {"t": 30, "s": 100, "h": 1, "o": {"x": 0.5, "y": 0.25}, "i": {"x": 0.5, "y": 0.75}},
        {"t": 60, "s": 50, "h": 1}
    ]})"));
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[1].interp_in, Interp::Bezier);  // eased by the key before the hold
    EXPECT_EQ(keys[1].interp_out, Interp::Hold);
    EXPECT_EQ(keys[1].ease_out, Ease{});
    EXPECT_EQ(keys[2].interp_in, Interp::Linear);  // the hold key's own "i" counts for nothing
    EXPECT_EQ(keys[2].ease_in, Ease{});
    EXPECT_EQ(keys[2].interp_out, Interp::Linear);  // the last key, hold or not
}

TEST(LottieKindReaders, DropUnusableKeysButEaseAgainstThemAsWritten) {
    // The middle colour has two numbers and is dropped; the first key's handle still eases
    // towards it: half a second and a distance of sqrt(2) over the parts both have.
    const Value envelope = js(R"({"k": [
        {"t": 0, "s": [0, 0, 0], "o": {"x": 0.5, "y": 0.25}},
        {"t": 15, "s": [1, 1]},
        {"t": 30, "s": [1, 1, 1]}
    ]})");
    const auto keys = keys_of(lottie_color_prop(&envelope, kAt30));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].interp_out, Interp::Bezier);
    EXPECT_DOUBLE_EQ(keys[0].ease_out.speed, std::sqrt(2.0));
    EXPECT_EQ(keys[0].ease_out.influence, 0.5);
    EXPECT_EQ(keys[1].value, (model::Color{1, 1, 1, 1}));
    EXPECT_EQ(keys[1].interp_in, Interp::Linear);
}

TEST(LottieKindReaders, GiveSpatialKeysTheirTangents) {
    const Value envelope = js(R"({"k": [
        {"t": 0, "s": [0, 0], "to": [1, 2], "ti": [3, 4, 5]},
        {"t": 30, "s": [10, 10], "to": [], "ti": [6]},
        {"t": 60, "s": [20, 20]}
    ]})");
    const model::AnimVec3 spatial = lottie_vec3_prop(&envelope, kAt30, 2, Vec3{0, 0, 9}, true);
    ASSERT_NE(spatial.track(), nullptr);
    EXPECT_TRUE(spatial.track()->spatial());
    const auto& keys = spatial.track()->keys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].value, (Vec3{0, 0, 9}));
    EXPECT_EQ(keys[0].tangent_in, std::nullopt);
    EXPECT_EQ(keys[0].tangent_out, (Vec3{2, 4, 9}));
    EXPECT_EQ(keys[1].tangent_in, (Vec3{6, 8, 10}));  // the "ti" of the key before
    EXPECT_EQ(keys[1].tangent_out, std::nullopt);  // an empty "to"
    EXPECT_EQ(keys[2].tangent_in, (Vec3{12, 12, 9}));

    const model::AnimVec3 plain = lottie_vec3_prop(&envelope, kAt30, 2, Vec3{0, 0, 9}, false);
    ASSERT_NE(plain.track(), nullptr);
    EXPECT_FALSE(plain.track()->spatial());
    for (const auto& key : plain.track()->keys()) EXPECT_FALSE(key.tangent_in || key.tangent_out);
}

TEST(LottieKindReaders, TurnRefusedKeyListsIntoTheirFirstValue) {
    struct Case {
        const char* json;
        double expected;
    };
    const Case cases[] = {
        // A time beyond the animation limits, the first key not first in time.
        {R"({"k": [{"t": 30, "s": 7}, {"t": 0, "s": 3}, {"t": 1e12, "s": 8}]})", 7},
        // The out-of-range key drops before the build; the next in range stands.
        {R"({"k": [{"t": 0, "s": 2e9}, {"t": 30, "s": 5}, {"t": 1e12, "s": 8}]})", 5},
        {R"({"k": [{"t": 0, "s": 2e9}, {"t": 1e12, "s": -2e9}]})", -1},
        // An ease too fast for the limits.
        {R"({"k": [{"t": 0, "s": 0, "o": {"x": 0.5, "y": 1}}, {"t": 1e-12, "s": 1e8}]})", 0},
        // Every key dropped.
        {R"({"k": [{"t": 0, "s": []}, {"t": 30}]})", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(number(c.json), model::AnimNumber(c.expected)) << c.json;
}

TEST(LottieKindReaders, KeepValuesWithinTheModelLimits) {
    // Constants out of range (after the unit factor) give the default.
    EXPECT_EQ(number(R"({"k": 2e9})"), model::AnimNumber(-1.0));
    EXPECT_EQ(number(R"({"k": 2e11})", kAt30, 0.01), model::AnimNumber(-1.0));
    EXPECT_EQ(number(R"({"k": 9e10})", kAt30, 0.01), model::AnimNumber(9e8));
    const Value far = js(R"({"k": [1, 2e9, 3]})");
    EXPECT_EQ(lottie_vec3_prop(&far, kAt30, 1, Vec3{0, 0, 0}, false), model::AnimVec3(Vec3{0, 0, 0}));

    // Keys out of range drop; the others still make a track.
    const model::AnimNumber keyed = number(R"({"k": [{"t": 0, "s": [2e9]}, {"t": 30, "s": [7]}, {"t": 60, "s": [8]}]})");
    const std::vector<animation::Key<double>> keys = keys_of(keyed);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].value, 7);
    EXPECT_EQ(keys[1].value, 8);
}
