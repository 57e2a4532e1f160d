// Animated values as Lottie properties: constants, keyframes with their eased handles,
// separate parts and loops left out with their notes, and paths.
#include "export/lottie/property_writer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "lottie_writer_fixtures.hpp"

namespace exports {
namespace {

using animation::Interp;
using animation::Key;
using model::AnimNumber;
using test::key;
using test::keyed;
using test::text;

// Builds on key(), which takes only the time, value and interpolation, and then sets both eases,
// each a speed followed by an influence. A segment reads the ease_out of its earlier key and the
// ease_in of its later one. In a two-key track the first key's ease_in and the last key's ease_out
// therefore leave no trace in the expected text.
Key<double> bezier(double time, double value, animation::Ease in, animation::Ease out) {
    Key<double> k = key(time, value, Interp::Bezier);
    k.ease_in = in;
    k.ease_out = out;
    return k;
}

// Compared only through the written text, since a NaN never equals itself; the writer is expected
// to put null in its place.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(LottieProperty, ValueKindsAreWrittenWithTheirFactorsAndHandles) {
    // Speed 0 at influence 0.5. As an incoming ease it gives the handle x = 1 - 0.5 = 0.5 and y =
    // 1.
    const animation::Ease flat{0, 0.5};
    const struct {
        const char* name;
        // Each case is a callable, so that number, angle, vector and colour writers fit one table
        // and get the notes of their own run.
        std::function<platform::json::Value(LottieNotes&)> write;
        std::string expected;
    } cases[] = {
        {"constant number, percent", [](LottieNotes& n) { return lottie_number_prop(AnimNumber(0.5), n, 30, 100); },
         R"({"a":0,"k":50.0})"},
        {"not finite", [](LottieNotes& n) { return lottie_number_prop(AnimNumber(kNaN), n, 30, 1); },
         R"({"a":0,"k":null})"},
        {"one key: time and value only",
         [](LottieNotes& n) { return lottie_number_prop(keyed<double>({key(1.0, 0.5)}), n, 30, 100); },
         R"({"a":1,"k":[{"t":30.0,"s":[50.0]}]})"},
        {"linear keys: flat handles, none on the last",
         [](LottieNotes& n) {
             // Handles (0,0) and (1,1) lie on the straight line between the keys, which is how a
             // linear segment is written. They sit on the key that starts the segment, so the last
             // key has none. Its time is 2 s x 30 = frame 60.
             return lottie_number_prop(keyed<double>({key(0.0, 0.0), key(2.0, 10.0)}), n, 30, 1);
         },
         R"({"a":1,"k":[{"t":0.0,"s":[0.0],"o":{"x":[0.0],"y":[0.0]},"i":{"x":[1.0],"y":[1.0]}},{"t":60.0,"s":[10.0]}]})"},
        // Out: slope 5 x 2 / 10 = 1 at influence 0.25. In: slope 2.5 x 2 / 10 = 0.5 at
        // influence 0.5, so y = 1 - 0.5 x 0.5.
        {"eases become handles",
         [&](LottieNotes& n) {
             // At a frame rate and a factor of 1, times and values pass through unchanged and only
             // the handle arithmetic is tested.
             return lottie_number_prop(keyed<double>({bezier(0, 0, flat, {5, 0.25}), bezier(2, 10, {2.5, 0.5}, flat)}),
                                       n, 1, 1);
         },
         R"({"a":1,"k":[{"t":0.0,"s":[0.0],"o":{"x":[0.25],"y":[0.25]},"i":{"x":[0.5],"y":[0.75]}},{"t":2.0,"s":[10.0]}]})"},
        {"the factor scales speeds as it scales values",
         [&](LottieNotes& n) {
             // The value change is 0.1 x 100 = 10 and the speed 0.5 x 100 = 50, so the slope is 50
             // x 2 / 10 = 10 and y = 10 x 0.25 = 2.5. Scaling the values alone would give a slope
             // of 0.1 and y = 0.025.
             return lottie_number_prop(keyed<double>({bezier(0, 0, flat, {0.5, 0.25}), bezier(2, 0.1, flat, flat)}), n,
                                       1, 100);
         },
         R"({"a":1,"k":[{"t":0.0,"s":[0.0],"o":{"x":[0.25],"y":[2.5]},"i":{"x":[0.5],"y":[1.0]}},{"t":2.0,"s":[10.0]}]})"},
        {"equal values give slope 0",
         [&](LottieNotes& n) {
             // With no change in value there is nothing to divide the speed by, so both speeds of
             // 7 are ignored. The influences still count: x is 0.3 going out and 1 - 0.4 = 0.6
             // coming in.
             return lottie_number_prop(keyed<double>({bezier(0, 3, flat, {7, 0.3}), bezier(1, 3, {7, 0.4}, flat)}), n,
                                       1, 1);
         },
         R"({"a":1,"k":[{"t":0.0,"s":[3.0],"o":{"x":[0.3],"y":[0.0]},"i":{"x":[0.6],"y":[1.0]}},{"t":1.0,"s":[3.0]}]})"},
        {"an influence of 0 is written as 0.01, steep slopes held to 10",
         [&](LottieNotes& n) {
             // The limit applies to the handle's y. Coming in, y = 1 + 1000 x 1 = 1001 is cut to
             // 10; going out, 1000 x 0.01 is exactly 10.
             return lottie_number_prop(keyed<double>({bezier(0, 0, flat, {1000, 0}), bezier(1, 1, {-1000, 1}, flat)}),
                                       n, 1, 1);
         },
         R"({"a":1,"k":[{"t":0.0,"s":[0.0],"o":{"x":[0.01],"y":[10.0]},"i":{"x":[0.0],"y":[10.0]}},{"t":1.0,"s":[1.0]}]})"},
        {"a hold key has no handles and is reached eased; the next is written normally",
         [](LottieNotes& n) {
             // The interpolation of the arriving key shapes the incoming handle. Towards the hold
             // key it is x = 1 - 1/3 at slope 0, while the key at 3 s, being linear, gets (1,1).
             return lottie_number_prop(
                 keyed<double>({key(0.0, 1.0), key(1.0, 2.0, Interp::Hold), key(2.0, 3.0), key(3.0, 4.0)}), n, 1, 1);
         },
         R"({"a":1,"k":[{"t":0.0,"s":[1.0],"o":{"x":[0.0],"y":[0.0]},"i":{"x":[0.6666666666666667],"y":[1.0]}},)"
         R"({"t":1.0,"s":[2.0],"h":1},)"
         R"({"t":2.0,"s":[3.0],"o":{"x":[0.0],"y":[0.0]},"i":{"x":[1.0],"y":[1.0]}},{"t":3.0,"s":[4.0]}]})"},
        {"frame rate 0", [](LottieNotes& n) { return lottie_number_prop(keyed<double>({key(1.5, 1.0)}), n, 0, 1); },
         R"({"a":1,"k":[{"t":0.0,"s":[1.0]}]})"},
        {"angle: degrees, bare", [](LottieNotes& n) { return lottie_angle_prop(animation::Angle{45}, n, 30); },
         R"({"a":0,"k":45.0})"},
        // The distance (0,0)-(3,4) is 5: slope 5 x 1 / 5 = 1.
        {"vectors ease over their Euclidean distance",
         [](LottieNotes& n) {
             // Only the first key is Bezier. The second is linear, so its incoming handle stays at
             // (1,1) beside the eased outgoing one.
             Key<model::Vec2> a = key(0.0, model::Vec2{0, 0}, Interp::Bezier);
             a.ease_out = {5, 0.5};
             return lottie_vec2_prop(keyed<model::Vec2>({a, key(1.0, model::Vec2{3, 4})}), n, 1, 1);
         },
         R"({"a":1,"k":[{"t":0.0,"s":[0.0,0.0],"o":{"x":[0.5],"y":[0.5]},"i":{"x":[1.0],"y":[1.0]}},{"t":1.0,"s":[3.0,4.0]}]})"},
        {"3D vector, percent",
         [](LottieNotes& n) {
             return lottie_vec3_prop(model::Vec3{1, 0.5, 2}, n, 30, 100);
         },
         R"({"a":0,"k":[100.0,50.0,200.0]})"},
        {"colour: four parts as stored",
         [](LottieNotes& n) {
             // Values below 0 and above 1 are there to show that colour parts are not clamped.
             return lottie_color_prop(model::Color{1.5, 0.25, -0.5, 0.75}, n, 30);
         },
         R"({"a":0,"k":[1.5,0.25,-0.5,0.75]})"},
    };
    // Comparing text also pins key order and number forms. The notes start empty for each case and
    // must stay so: none of these values loses anything in the writing.
    for (const auto& c : cases) {
        LottieNotes notes;
        EXPECT_EQ(text(c.write(notes)), c.expected) << c.name;
        EXPECT_TRUE(notes.empty()) << c.name;
    }
}

// The first part moves from 10 to 20, but only its value at 0 s is kept: 10 x 100 = 1000, written
// as a constant with "a" 0.
TEST(LottieProperty, SeparatePartsAreSampledAtZeroWithANote) {
    const model::AnimVec3 position(
        animation::Parts{keyed<double>({key(0.0, 10.0), key(1.0, 20.0)}), AnimNumber(2.0), AnimNumber(-1.0)});
    LottieNotes notes;
    EXPECT_EQ(text(lottie_vec3_prop(position, notes, 30, 100)), R"({"a":0,"k":[1000.0,200.0,-100.0]})");
    EXPECT_EQ(notes, LottieNotes{std::string(kNoteSeparateParts)});
}

TEST(LottieProperty, LoopsAndWigglesAddOneNotePerProperty) {
    // Takes a generic setter so that each case can change one field of the same two-key track
    // before the track is moved into the value.
    auto looped = [](auto set) {
        auto track = animation::track_from_keys(std::vector<Key<double>>{key(0.0, 0.0), key(1.0, 1.0)});
        EXPECT_TRUE(track);
        set(*track);
        return AnimNumber(std::move(*track));
    };
    const AnimNumber values[] = {
        looped([](auto& t) { t.loop_in = animation::Loop{}; }),
        looped([](auto& t) {
            t.loop_out = animation::Loop{animation::LoopMode::PingPong, 0};
        }),
        looped([](auto& t) {
            t.wiggle = animation::Wiggle{2, 5};
        }),
    };
    // Shared by all three writes on purpose, to show that equal notes pile up and are not merged
    // by the property writer.
    LottieNotes notes;
    for (const AnimNumber& v : values) {
        // Only "k" is compared: the keys come out as for a plain linear track, whatever the loop
        // or wiggle.
        const platform::json::Value written = lottie_number_prop(v, notes, 1, 1);
        EXPECT_EQ(text(written["k"]), R"([{"t":0.0,"s":[0.0],"o":{"x":[0.0],"y":[0.0]},"i":{"x":[1.0],"y":[1.0]}},)"
                                      R"({"t":1.0,"s":[1.0]}])");
    }
    EXPECT_EQ(notes, LottieNotes(3, std::string(kNoteLoopsAndWiggles)));
}

TEST(LottieProperty, PathKeysAllCarryLinearHandlesAndKeepHolds) {
    // The vertices are written as three parallel lists, positions in "v" and handles in "i" and
    // "o", with the handle values as stored.
    const animation::Path open{{{{1, 2}, {0, 0}, {3, 4}}}, false};
    const animation::Path closed{{{{5, 6}, {-1, 0}, {1, 0}}}, true};
    // A constant path is the bare object in "k"; in a key below, the same object is wrapped in a
    // list of one under "s".
    EXPECT_EQ(text(lottie_path_prop(model::AnimPath(closed), 30)),
              R"({"a":0,"k":{"c":true,"v":[[5.0,6.0]],"i":[[-1.0,0.0]],"o":[[1.0,0.0]]}})");

    Key<animation::Path> first = key(0.0, open, Interp::Bezier);
    first.ease_out = {100, 0.9};  // eases are not written for paths
    // The last key is a hold and still gets both handles along with "h". Number keys differ here:
    // neither a hold nor a last key has handles.
    const model::AnimPath moving = keyed<animation::Path>({first, key(1.0, closed, Interp::Hold)});
    EXPECT_EQ(text(lottie_path_prop(moving, 30)),
              R"({"a":1,"k":[{"t":0.0,"s":[{"c":false,"v":[[1.0,2.0]],"i":[[0.0,0.0]],"o":[[3.0,4.0]]}],)"
              R"("o":{"x":[0.0],"y":[0.0]},"i":{"x":[1.0],"y":[1.0]}},)"
              R"({"t":30.0,"s":[{"c":true,"v":[[5.0,6.0]],"i":[[-1.0,0.0]],"o":[[1.0,0.0]]}],)"
              R"("o":{"x":[0.0],"y":[0.0]},"i":{"x":[1.0],"y":[1.0]},"h":1}]})");
}

}  // namespace
}  // namespace exports
