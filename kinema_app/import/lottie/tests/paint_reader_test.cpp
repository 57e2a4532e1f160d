/*
 * Checks how gradients and strokes are read from JSON into the model's paints. Gradients arrive as
 * one flat run of numbers, which is split into stops first; the keys of an animated gradient then
 * become a colour track for each stop. The helpers parse a text and read it with one shared
 * timing, and the stroke helper reads the paint first because the stroke reader takes it as an
 * argument. Several tests feed lists beyond a limit to see what is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "lottie/paint_reader.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using animation::Color;
using animation::Interp;
using lottie::test::js;
using model::Vec2;
using platform::json::Value;

namespace {

// Ten frames per second with a stretch of 2, so frame 10 lands at 10 / 10 * 2 = 2 seconds.
constexpr KeyTiming kTiming{10, 2};

model::Gradient gradient(const std::string& json) { return read_lottie_gradient(js(json), kTiming); }

model::StrokeItem stroke(const std::string& json) {
    const Value item = js(json);
    // The false asks for a solid paint; the gradient stroke test passes true. Both readers take
    // the same item, one for its colour and one for the style.
    model::ShapeItem read = read_lottie_stroke(item, read_lottie_paint(item, false, kTiming), kTiming);
    return std::get<model::StrokeItem>(read.v);
}

}  // namespace

TEST(LottiePaint, SplitsPackedGradientNumbersIntoStops) {
    struct Case {
        std::vector<double> numbers;
        std::size_t count;
        std::vector<GradientStop> want;
    };
    // The first four numbers per stop are offset, red, green and blue; after the stated count of
    // stops come pairs of offset and alpha. With a count of 2 and twelve numbers, the pairs start
    // at the ninth: 0 gets 0.5 and 1 gets 1. Stops with no pairs are opaque, and 0.2000000001 is
    // near enough to match 0.2.
    const std::vector<Case> cases = {
        {{0, 1, 0, 0, 1, 0, 0, 1}, 2, {{0, 1, 0, 0, 1}, {1, 0, 0, 1, 1}}},
        {{0, 1, 0, 0, 1, 0, 0, 1, 0, 0.5, 1, 1}, 2, {{0, 1, 0, 0, 0.5}, {1, 0, 0, 1, 1}}},
        // Pairs are matched by offset, not by position; a trailing single number is ignored.
        {{0.2, 1, 1, 1, 0.7, 0, 0, 0, 0.7, 0.25, 0.2000000001, 0.75, 0.9},
         2,
         {{0.2, 1, 1, 1, 0.75}, {0.7, 0, 0, 0, 0.25}}},
        // More stops asked for than written: the complete groups only, and the alpha pairs
        // would start past the end.
        {{0, 1, 1, 1, 1, 0, 0, 0, 1, 0.5}, 3, {{0, 1, 1, 1, 1}, {1, 0, 0, 0, 1}}},
        {{0, 1, 1, 1, 0.5}, 1, {{0, 1, 1, 1, 1}}},
        // Everything is held to 0..1; the order is the file's.
        {{1.5, 2, -1, 0.5, -0.5, 0, 0, 0, 1.5, 3, -0.5, -2}, 2, {{1, 1, 0, 0.5, 1}, {0, 0, 0, 0, 0}}},
        {{0, 1, 1, 1}, 0, {}},
        // Stops sharing an offset share its first pair; the pairs may follow a single group.
        {{0.5, 1, 1, 1, 0.5, 0, 0, 0, 0.2, 1, 1, 1, 0.5, 0.3, 0.2, 0.4, 0.5, 0.9},
         3,
         {{0.5, 1, 1, 1, 0.3}, {0.5, 0, 0, 0, 0.3}, {0.2, 1, 1, 1, 0.4}}},
        {{0, 1, 1, 1, 0, 0.5}, 1, {{0, 1, 1, 1, 0.5}}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_gradient_stops(c.numbers, c.count), c.want) << c.numbers.size();
}

TEST(LottiePaint, ReadsTheStopCountOnlyFromANonNegativeInteger) {
    std::string many = "[";
    // 300 groups of four numbers, so the result of 256 comes from the cap on the count and not
    // from a lack of data.
    for (int i = 0; i < 300; ++i) many += std::string(i ? "," : "") + "0,0,0,0";
    many += "]";
    struct Case {
        std::string p;
        std::string k;
        std::size_t stops;
    };
    const std::vector<Case> cases = {
        {"2", "[0, 1, 0, 0, 1, 0, 0, 1]", 2},
        {"3.0", "[0, 1, 0, 0, 1, 0, 0, 1]", 0},
        {"-1", "[0, 1, 0, 0, 1, 0, 0, 1]", 0},
        {"\"2\"", "[0, 1, 0, 0, 1, 0, 0, 1]", 0},
        {"300", many, 256},
    };
    // The count has to be written as an integer: 3.0 gives no stops rather than being rounded,
    // even though the numbers would fill two.
    for (const Case& c : cases)
        EXPECT_EQ(gradient(R"({"g": {"p": )" + c.p + R"(, "k": {"a": 0, "k": )" + c.k + "}}}").stops.size(), c.stops)
            << c.p;
    EXPECT_TRUE(gradient(R"({"g": [2]})").stops.empty());
}

TEST(LottiePaint, ReadsGradientKindAndEnds) {
    const model::Gradient plain = gradient(R"({"g": {"p": 1, "k": {"k": [0.5, 1, 0, 0]}}})");
    ASSERT_EQ(plain.stops.size(), 1u);
    // Four numbers fill one stop and leave no alpha pair, so it is opaque.
    EXPECT_EQ(plain.stops[0], (model::Stop{0.5, Color{1, 0, 0, 1}}));
    EXPECT_EQ(plain.kind, model::GradientKind::Linear);
    EXPECT_EQ(plain.start, model::AnimVec2(Vec2{0, 0}));
    EXPECT_EQ(plain.end, model::AnimVec2(Vec2{100, 0}));

    const model::Gradient radial = gradient(R"({"t": 2, "s": {"k": [1, 2]}, "e": {"k": [3, 4]}})");
    EXPECT_EQ(radial.kind, model::GradientKind::Radial);
    EXPECT_EQ(radial.start, model::AnimVec2(Vec2{1, 2}));
    EXPECT_EQ(radial.end, model::AnimVec2(Vec2{3, 4}));
    // Written as a float, 2.0 does not count as the radial kind.
    EXPECT_EQ(gradient(R"({"t": 2.0})").kind, model::GradientKind::Linear);
}

TEST(LottiePaint, AnimatesStopColoursButNeverTheirOffsets) {
    // The second key moves stop 0 and has no stop 1; the third is a hold.
    const model::Gradient g = gradient(R"({"g": {"p": 2, "k": {"a": 1, "k": [
        {"t": 0, "s": [0, 1, 0, 0, 1, 0, 0, 1], "o": {"x": 0.2, "y": 0.9}, "i": {"x": 0.1, "y": 0.8}},
        {"t": 10, "s": [0.4, 0, 1, 0]},
        {"t": 20, "s": [0, 0, 0, 0, 1, 1, 1, 1], "h": 1}]}}})");
    ASSERT_EQ(g.stops.size(), 2u);
    // Offsets come from the first key alone: the 0.4 in the second key is dropped and the stop
    // stays at 0, while its colour still changes.
    EXPECT_EQ(g.stops[0].offset, 0);
    EXPECT_EQ(g.stops[1].offset, 1);

    // Sets just the time, value and interpolation; everything else stays at its default, so the
    // comparison also proves that the easing handles in the first key are not carried over.
    auto key = [](double time, Color value, Interp out) {
        animation::Key<Color> k;
        k.time = time;
        k.value = value;
        k.interp_out = out;
        return k;
    };
    const auto* first = g.stops[0].color.track();
    ASSERT_NE(first, nullptr);
    // Frames 0, 10 and 20 become 0, 2 and 4 seconds.
    EXPECT_EQ(first->keys(), (std::vector<animation::Key<Color>>{key(0, {1, 0, 0, 1}, Interp::Linear),
                                                                 key(2, {0, 1, 0, 1}, Interp::Linear),
                                                                 key(4, {0, 0, 0, 1}, Interp::Hold)}));
    const auto* second = g.stops[1].color.track();
    ASSERT_NE(second, nullptr);
    // The second key holds numbers for one stop only, so this track has no key at 2 seconds and
    // runs straight from 0 to 4.
    EXPECT_EQ(second->keys(), (std::vector<animation::Key<Color>>{key(0, {0, 0, 1, 1}, Interp::Linear),
                                                                  key(4, {1, 1, 1, 1}, Interp::Hold)}));
}

TEST(LottiePaint, KeepsTheFirstKeysColourWhenTheTrackIsRefused) {
    const model::Gradient g = gradient(R"({"g": {"p": 1, "k": {"a": 1, "k": [
        {"t": 0, "s": [0.3, 0, 1, 0]}, {"t": 1e12, "s": [0.3, 1, 0, 0]}]}}})");
    ASSERT_EQ(g.stops.size(), 1u);
    // Frame 1e12 would land at 2e11 seconds, and the track is refused for it. The stop then holds
    // the constant green of the first key instead of vanishing.
    EXPECT_EQ(g.stops[0], (model::Stop{0.3, Color{0, 1, 0, 1}}));
    // A first key without stops leaves the gradient without any.
    EXPECT_TRUE(gradient(R"({"g": {"p": 1, "k": {"a": 1, "k": [{"t": 0, "s": [0.3]}, {"t": 5, "s": [0, 1, 1, 1]}]}}})")
                    .stops.empty());
}

TEST(LottiePaint, KeepsTheFirstKeysColoursWhenAGradientWouldMakeTooManyKeys) {
    // 256 stops: 256 keys make tracks, 257 would make more colour keys than one gradient may.
    std::string numbers;
    for (int i = 0; i < 256; ++i) numbers += std::string(i ? "," : "") + "0.5, 1, 0, 0";
    // The product counts: 256 * 256 = 65536 colour keys still fit, 256 * 257 = 65792 do not.
    for (std::size_t keys : {std::size_t{256}, std::size_t{257}}) {
        std::string json = R"({"g": {"p": 256, "k": {"a": 1, "k": [)";
        for (std::size_t t = 0; t < keys; ++t) json += (t ? ", {\"t\": " : "{\"t\": ") + std::to_string(t) +
                                                     ", \"s\": [" + numbers + "]}";
        const model::Gradient g = gradient(json + "]}}}");
        ASSERT_EQ(g.stops.size(), 256u);
        const bool tracks = 256 * keys <= kMaxGradientColorKeys;
        EXPECT_EQ(g.stops[255].color.track() != nullptr, tracks) << keys;
        if (!tracks) {
            // Beyond the limit the stops survive with constant colours, so the gradient still
            // paints.
            EXPECT_EQ(g.stops[255], (model::Stop{0.5, Color{1, 0, 0, 1}}));
        }
    }
}

TEST(LottiePaint, ReadsDashesAndTheirOffset) {
    const model::StrokeItem s = stroke(R"({"d": [{"n": "d", "v": {"k": 4}}, {"n": "g", "v": {"k": 2}},
        {"n": "o", "v": {"k": 9}}, {"n": "d", "v": {"k": 1}}, 7, {"n": "o", "v": {"k": 3}}]})");
    // Dashes and gaps go into one list in file order. The bare 7 keeps its place as a length of 0,
    // which preserves the position of whatever follows, while "o" entries stay out of the list and
    // the last of them, 3, sets the offset.
    EXPECT_EQ(s.dashes, (std::vector<model::AnimNumber>{4.0, 2.0, 1.0, 0.0}));
    EXPECT_EQ(s.dash_offset, model::AnimNumber(3.0));

    std::string many = R"({"d": [)";
    for (int i = 0; i < 17; ++i) many += std::string(i ? "," : "") + R"({"n": "d", "v": {"k": 1}})";
    // Seventeen entries are more than the list may hold, so the rest are cut.
    EXPECT_EQ(stroke(many + "]}").dashes.size(), kMaxDashEntries);

    const model::StrokeItem plain = stroke("{}");
    EXPECT_TRUE(plain.dashes.empty());
    EXPECT_EQ(plain.dash_offset, model::AnimNumber(0.0));
}

TEST(LottiePaint, ReadsStrokeStyle) {
    // These are values of the wrong form: cap and join need integers, and the miter limit needs a
    // bare number, not an animated property. They read as if absent, giving Butt, Miter and 4, and
    // the missing colour gives opaque white.
    const model::StrokeItem defaults = stroke(R"({"lc": 3.0, "lj": 2.0, "ml": {"a": 0, "k": 9}})");
    EXPECT_EQ(defaults.paint, model::Paint(model::SolidPaint{Color{1, 1, 1, 1}}));
    EXPECT_EQ(defaults.opacity, model::AnimNumber(1.0));
    EXPECT_EQ(defaults.width, model::AnimNumber(1.0));
    EXPECT_EQ(defaults.cap, model::LineCap::Butt);
    EXPECT_EQ(defaults.join, model::LineJoin::Miter);
    EXPECT_EQ(defaults.miter_limit, 4);

    // Colours outside 0..1 are held there, as for fills.
    const model::StrokeItem s =
        stroke(R"({"c": {"k": [2, -1, 0.5, 3]}, "o": {"k": 50}, "w": {"k": 6}, "lc": 3, "lj": 3, "ml": 2.5})");
    // The colour channels 2, -1 and 3 are held to 1, 0 and 1, and the opacity of 50 percent stays
    // apart from the colour's alpha.
    EXPECT_EQ(s.paint, model::Paint(model::SolidPaint{Color{1, 0, 0.5, 1}}));
    EXPECT_EQ(s.opacity, model::AnimNumber(0.5));
    EXPECT_EQ(s.width, model::AnimNumber(6.0));
    EXPECT_EQ(s.cap, model::LineCap::Square);
    EXPECT_EQ(s.join, model::LineJoin::Bevel);
    EXPECT_EQ(s.miter_limit, 2.5);
    EXPECT_EQ(stroke(R"({"lc": 2, "lj": 2})").cap, model::LineCap::Round);
    EXPECT_EQ(stroke(R"({"lc": 2, "lj": 2})").join, model::LineJoin::Round);
}

TEST(LottiePaint, GivesGradientStrokesTheirGradient) {
    // The item has no colour of its own: the paint comes from "g", while the width is read from
    // the item as for a solid stroke.
    const Value item = js(R"({"g": {"p": 1, "k": {"k": [0, 0, 1, 0]}}, "w": {"k": 3}})");
    const model::ShapeItem read = read_lottie_stroke(item, read_lottie_paint(item, true, kTiming), kTiming);
    const auto& s = std::get<model::StrokeItem>(read.v);
    // Ends the test before std::get, which would throw if the paint were solid.
    ASSERT_TRUE(std::holds_alternative<model::Gradient>(s.paint));
    EXPECT_EQ(std::get<model::Gradient>(s.paint).stops, (std::vector<model::Stop>{{0, Color{0, 1, 0, 1}}}));
    EXPECT_EQ(s.width, model::AnimNumber(3.0));
}
