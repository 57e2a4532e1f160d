/*
 * Feeds small JSON texts to read_lottie_text and compares the whole text layer, or one field of
 * it, with a hand-written one. Most tests go through `styled`, which wraps a style object as the
 * only keyframe of a document, while `read` takes the full "t" object for tests of the keyframe
 * list. Inputs of the wrong type stand beside good ones, because the reader must fall back to a
 * default rather than fail. The context carries the frame rate, the stretch, the font table and
 * the warnings, so each test builds its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lottie/text_reader.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using lottie::test::js;
using model::Color;
using platform::json::Value;

namespace {

// The text layer of a "t" object, read with the given context.
std::optional<model::TextLayer> read(LottieReadContext& context, const std::string& t) {
    // The reader takes a pointer, so the parsed value needs a name that lives through the call.
    const Value value = js(t);
    return read_lottie_text(context, &value);
}

// The text layer of one document keyframe with this style object, at 30 frames per second.
model::TextLayer styled(const std::string& style, const LottieReadContext* fonts = nullptr) {
    // Only the font table is taken over from `fonts`; its frame rate and warnings stay behind.
    LottieReadContext context(30);
    if (fonts) context.fonts = fonts->fonts;
    std::optional<model::TextLayer> layer = read(context, R"({"d": {"k": [{"t": 0, "s": )" + style + "}]}}");
    // A missing layer is a failure but does not stop the test, so the remaining cases of a table
    // still run against an empty layer.
    EXPECT_TRUE(layer) << style;
    return layer.value_or(model::TextLayer{});
}

// What a style without any usable entry gives: "Sans" at 36 in opaque white, with no text, box,
// stroke or keys.
model::TextLayer default_layer() {
    model::TextLayer layer;
    layer.style.family = "Sans";
    layer.style.size = 36.0;
    layer.fill = Color{1, 1, 1, 1};
    return layer;
}

}  // namespace

TEST(LottieText, GivesNothingWithoutATextDocument) {
    LottieReadContext context(30);
    EXPECT_EQ(read_lottie_text(context, nullptr), std::nullopt);
    // The first entry of "k" decides alone: a number in front, or a first keyframe without "s",
    // gives no layer even when a good keyframe follows. A "k" that is a bare keyframe object
    // instead of an array is refused too.
    const char* const cases[] = {
        "[]",
        "{}",
        R"({"d": 1})",
        R"({"d": {}})",
        R"({"d": {"k": {"t": 0, "s": {}}}})",
        R"({"d": {"k": []}})",
        R"({"d": {"k": [1, {"t": 0, "s": {}}]}})",
        R"({"d": {"k": [{"t": 0}, {"t": 30, "s": {}}]}})",
        R"({"a": [{}], "d": {"k": [{"t": 0, "e": {}}]}})",
    };
    for (const char* t : cases) EXPECT_EQ(read(context, t), std::nullopt) << t;
    // A layer without a text document is skipped silently.
    EXPECT_TRUE(context.warnings.empty());
}

TEST(LottieText, TakesEveryDefaultForAnUnusableStyle) {
    // An "s" that is a number, null or text still counts as a style, unlike an absent "s", so a
    // layer comes back. In the last case every entry is present but of the wrong type, and each
    // falls back by itself.
    for (const char* style : {"{}", "5", "null", R"("text")", R"({"s": "12", "fc": "red", "j": "1", "t": 7})"})
        EXPECT_EQ(styled(style), default_layer()) << style;
}

TEST(LottieText, ReadsTheStyleOfTheFirstKeyframe) {
    const model::TextLayer layer = styled(R"({"f": "Mono", "s": 24.5, "t": "Hello", "tr": -12, "lh": 30,
        "j": 2, "fc": [0.1, 0.2, 0.3], "sz": [300, 100], "sc": [0, 0, 1], "sw": 2, "of": true})");
    // Tracking, leading and size are taken over unscaled, the box width is the first number of
    // "sz", and both colours get an alpha of 1 because three components were given.
    model::TextLayer expected;
    expected.text = "Hello";
    expected.style.family = "Mono";
    expected.style.size = 24.5;
    expected.style.tracking = -12.0;
    expected.style.leading = 30;
    expected.style.align = model::TextAlign::Center;
    expected.fill = Color{0.1, 0.2, 0.3, 1};
    expected.box_width = 300;
    expected.stroke = model::TextStroke{Color{0, 0, 1, 1}, 2.0, true};
    EXPECT_EQ(layer, expected);
}

TEST(LottieText, TakesTheFontOfTheTableByItsExactName) {
    LottieReadContext fonts(30);
    // The second entry is listed under the default family name, to show that the default goes
    // through the table as well.
    fonts.fonts["Inter-BoldItalic"] = LottieFont{"Inter", 700, true};
    fonts.fonts["Sans"] = LottieFont{"Open Sans", 300, false};
    struct Case {
        const char* style;
        LottieFont expected;
    };
    // A name that is not in the table becomes the family itself, with weight 400 and no italic; a
    // different case or a trailing space is enough to miss. A name that is not text is replaced by
    // "Sans" first and looked up afterwards, which gives "Open Sans" at 300.
    const Case cases[] = {
        {R"({"f": "Inter-BoldItalic"})", {"Inter", 700, true}},
        {R"({"f": "inter-bolditalic"})", {"inter-bolditalic", 400, false}},
        {R"({"f": "Inter-BoldItalic "})", {"Inter-BoldItalic ", 400, false}},
        {R"({"f": "Papyrus"})", {"Papyrus", 400, false}},
        {R"({"f": 5})", {"Open Sans", 300, false}},
        {"{}", {"Open Sans", 300, false}},
    };
    for (const Case& c : cases) {
        const model::TextStyle style = styled(c.style, &fonts).style;
        // LottieFont serves here as a plain triple of family, weight and italic, so that one
        // comparison covers all three.
        EXPECT_EQ((LottieFont{style.family, style.weight, style.italic}), c.expected) << c.style;
    }
    // With an empty table the same style keeps the default name.
    EXPECT_EQ(styled(R"({"f": 5})").style.family, "Sans");
}

TEST(LottieText, LimitsTheSizeAndReadsAlignmentFromIntegersOnly) {
    struct SizeCase {
        const char* style;
        double size;
    };
    // Sizes are held to 0 through 4096, so 5000 gives 4096 and -3 gives 0. A null is no number and
    // takes the default of 36, not the lower limit.
    const SizeCase sizes[] = {
        {R"({"s": 5000})", 4096}, {R"({"s": -3})", 0},    {R"({"s": 4096})", 4096},
        {R"({"s": 12})", 12},     {R"({"s": null})", 36}, {"{}", 36},
    };
    for (const SizeCase& c : sizes) EXPECT_EQ(styled(c.style).style.size, model::AnimNumber(c.size)) << c.style;

    struct AlignCase {
        const char* style;
        model::TextAlign align;
    };
    // Only the integers 1 and 2 change the alignment. A number written as 1.0 or 2.0 is not taken
    // for an integer and stays Left, like 0 and 3.
    const AlignCase aligns[] = {
        {R"({"j": 1})", model::TextAlign::Right},  {R"({"j": 2})", model::TextAlign::Center},
        {R"({"j": 3})", model::TextAlign::Left},   {R"({"j": 0})", model::TextAlign::Left},
        {R"({"j": 1.0})", model::TextAlign::Left}, {R"({"j": 2.0})", model::TextAlign::Left},
    };
    for (const AlignCase& c : aligns) EXPECT_EQ(styled(c.style).style.align, c.align) << c.style;
}

TEST(LottieText, HoldsTheFillAndTheStrokeColourToUnits) {
    struct FillCase {
        const char* style;
        Color fill;
    };
    // Entries that are not numbers are dropped before the first three are taken, so [1, "x", 0,
    // 0.5] reads as 1, 0, 0.5. A fourth number never becomes the alpha. With fewer than three
    // numbers the whole colour is the default white, not a partly filled one.
    const FillCase fills[] = {
        {R"({"fc": [2, 0.5, -1]})", {1, 0.5, 0, 1}},
        {R"({"fc": [0.2, 0.4, 0.6, 0.1]})", {0.2, 0.4, 0.6, 1}},
        {R"({"fc": [1, "x", 0, 0.5]})", {1, 0, 0.5, 1}},
        {R"({"fc": [1, 0]})", {1, 1, 1, 1}},
        {R"({"fc": 0.5})", {1, 1, 1, 1}},
    };
    for (const FillCase& c : fills) EXPECT_EQ(styled(c.style).fill, model::AnimColor(c.fill)) << c.style;

    struct StrokeCase {
        const char* style;
        std::optional<model::TextStroke> stroke;
    };
    // A stroke needs both a colour of three numbers and a numeric width; lacking either, there is
    // none at all. A width of 0 still makes a stroke, and "of" counts only as a true boolean, so 1
    // reads as false.
    const StrokeCase strokes[] = {
        {R"({"sc": [2, 0, 0], "sw": 3})", model::TextStroke{Color{1, 0, 0, 1}, 3.0, false}},
        {R"({"sc": [0, -1, 0, 0.5], "sw": 0, "of": true})", model::TextStroke{Color{0, 0, 0, 1}, 0.0, true}},
        {R"({"sc": [0, 0, 0], "sw": 1, "of": 1})", model::TextStroke{Color{0, 0, 0, 1}, 1.0, false}},
        {R"({"sc": [2, 0, 0]})", std::nullopt},
        {R"({"sc": [2, 0, 0], "sw": "3"})", std::nullopt},
        {R"({"sc": [2, 0], "sw": 3})", std::nullopt},
        {R"({"sw": 3})", std::nullopt},
    };
    for (const StrokeCase& c : strokes) EXPECT_EQ(styled(c.style).stroke, c.stroke) << c.style;
}

TEST(LottieText, KeepsTheBoxWidthOfATwoNumberSize) {
    struct Case {
        const char* style;
        std::optional<double> width;
    };
    // What counts is how many numbers remain once other entries are dropped: [300, "tall", 100]
    // leaves two and gives 300, while one or three numbers give no box.
    const Case cases[] = {
        {R"({"sz": [300, 100]})", 300},     {R"({"sz": [300, "tall", 100]})", 300},
        {R"({"sz": [300]})", std::nullopt}, {R"({"sz": [300, 100, 5]})", std::nullopt},
        {R"({"sz": 300})", std::nullopt},   {"{}", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(styled(c.style).box_width, c.width) << c.style;
}

TEST(LottieText, TurnsCarriageReturnsIntoLineFeedsAndCutsLongTexts) {
    struct Case {
        std::string style;
        std::string text;
    };
    std::string wide;
    // Each character is two bytes in UTF-8, so the text has 20001 characters in 40002 bytes.
    for (int n = 0; n < 20001; ++n) wide += "\xc3\xa9";
    // Each carriage return becomes a line feed by itself, so a "\r\n" pair gives two. The limit of
    // 20000 counts characters, not bytes: the wide text keeps 40000 bytes and is not cut at 20000.
    const Case cases[] = {
        {R"({"t": "a\rb"})", "a\nb"},
        {R"({"t": "a\r\nb\n"})", "a\n\nb\n"},
        {R"({"t": ""})", ""},
        {R"({"t": ["a"]})", ""},
        {R"({"t": ")" + std::string(30000, 'a') + "\"}", std::string(20000, 'a')},
        {R"({"t": ")" + wide + "\"}", wide.substr(0, 40000)},
    };
    // Only the start of the style is printed, since the long cases would flood the output.
    for (const Case& c : cases) EXPECT_EQ(styled(c.style).text, c.text) << c.style.substr(0, 30);
    // A bare JSON string yields no text, although it holds one.
    EXPECT_EQ(lottie_text_value(js(R"("a\rb")")), "");
}

TEST(LottieText, MakesTextKeysOfTheLaterKeyframesInFileOrder) {
    // The first keyframe gives the layer its text and makes no key. Of the later ones, those
    // without "s", without a numeric "t" or that are not objects are passed over, whereas an
    // unusable "s" such as 3 still makes a key with empty text.
    const std::string t = R"({"d": {"k": [
        {"t": 15, "s": {"t": "first"}},
        {"t": 30, "s": {"t": "one\r"}},
        {"t": 60},
        {"s": {"t": "no time"}},
        {"t": "90", "s": {"t": "text time"}},
        7,
        {"t": 15, "s": 3},
        {"t": 45.5, "s": {"t": "late"}}]}})";
    struct Case {
        double stretch;
        std::vector<model::TextKey> keys;
    };
    // Times are frames over the rate, times the stretch: frame 30 at 30 per second is 1.0, or 2.0
    // with a stretch of 2. The key at 0.5 stays behind the one at 1.0, as the reader does not
    // sort.
    const Case cases[] = {
        {1, {{1.0, "one\n"}, {0.5, ""}, {45.5 / 30, "late"}}},
        {2, {{2.0, "one\n"}, {1.0, ""}, {45.5 / 30 * 2, "late"}}},
    };
    for (const Case& c : cases) {
        LottieReadContext context(30);
        context.stretch = c.stretch;
        const std::optional<model::TextLayer> layer = read(context, t);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->text, "first");
        EXPECT_EQ(layer->keys, c.keys) << c.stretch;
    }
}

TEST(LottieText, ReadsAtMostTenThousandTextKeys) {
    std::string k = R"([{"t": 0, "s": {"t": "start"}})";
    // With the starting keyframe in front, this makes 10001 later keyframes, one more than is
    // kept.
    for (int n = 1; n <= 10001; ++n) k += R"(, {"t": )" + std::to_string(n) + R"(, "s": {}})";
    // At one frame per second a key's time equals its frame number.
    LottieReadContext context(1);
    const std::optional<model::TextLayer> layer = read(context, R"({"d": {"k": )" + k + "]}}");
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->keys.size(), 10000u);
    EXPECT_EQ(layer->keys.front().time, 1);
    // The surplus is cut from the end, so frame 10001 is the one missing.
    EXPECT_EQ(layer->keys.back().time, 10000);
}
