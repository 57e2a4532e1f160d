/*
 * Checks how a font style string becomes a weight and an italic flag, how the font list becomes a
 * map keyed by name, and how markers become times in seconds. Small inputs are parsed from JSON
 * text, while the long lists that reach the size limits are built value by value. Results are
 * mostly compared whole, so a changed default fails a test just as a changed value does.
 */
#include <gtest/gtest.h>

#include <string>

#include "lottie/fonts.hpp"
#include "lottie/markers.hpp"
#include "lottie_json.hpp"
#include "platform/utf8.hpp"

using namespace lottie;
using lottie::test::js;
using platform::json::Value;

TEST(LottieFontStyle, WeightFromTheFirstWordFoundAndItalic) {
    struct Case {
        const char* style;
        std::uint16_t weight;
        bool italic;
    };
    // Matching ignores case and finds a weight inside a longer word: "ExtraLight" gives 300
    // through "Light". Where two weights occur, as in "Black Bold", the result is 900.
    const Case cases[] = {
        {"SemiBold Italic", 700, true},
        {"DemiBold", 700},
        {"Bold", 700},
        {"BLACK", 900},
        {"Heavy Oblique", 900},
        {"Medium", 500},
        {"Light", 300},
        {"ExtraLight Italic", 300, true},
        {"Regular", 400},
        {"", 400},
        {"Black Bold", 900},
        {"italic", 400, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lottie_font_style("F", c.style), (LottieFont{"F", c.weight, c.italic})) << c.style;
}

TEST(LottieFonts, ReadsTheListByNameWithTheLastEntryWinning) {
    const Value file = js(R"({"fonts": {"list": [
        {"fName": "Roboto-Bold", "fFamily": "Roboto", "fStyle": "Bold"},
        {"fName": "Sans", "fFamily": "Old", "fStyle": "Light"},
        {"fName": "Sans", "fFamily": "Open Sans", "fStyle": "Italic"},
        {"fName": "NoFamily", "fFamily": 3},
        {"fFamily": "Nameless", "fStyle": 7},
        "not a font"
    ]}})");
    // The later "Sans" replaces the earlier one completely: its weight is 400, not the 300 that
    // "Light" gave before. An entry without a name is kept under the empty key, and the bare
    // string is skipped.
    const LottieFonts expected{
        {"Roboto-Bold", {"Roboto", 700, false}},
        {"Sans", {"Open Sans", 400, true}},
        {"NoFamily", {"NoFamily", 400, false}},  // the family defaults to the name
        {"", {"Nameless", 400, false}},
    };
    EXPECT_EQ(read_lottie_fonts(file), expected);

    for (const char* json : {R"({})", R"({"fonts": [1]})", R"({"fonts": {"list": {}}})", R"([])"})
        EXPECT_TRUE(read_lottie_fonts(js(json)).empty()) << json;
}

TEST(LottieFonts, ReadsAThousandEntriesAndCutsFamilies) {
    Value list = Value::array();
    // One entry more than the limit, so the last one, "f1000", must be missing.
    for (int i = 0; i < 1001; ++i) {
        Value font = Value::object();
        (void)font.push_member("fName", "f" + std::to_string(i));
        (void)font.push_member("fFamily", std::string(i == 0 ? 1500 : 1, 'a'));
        (void)list.push_back(std::move(font));
    }
    Value fonts = Value::object();
    (void)fonts.push_member("list", std::move(list));
    Value file = Value::object();
    (void)file.push_member("fonts", std::move(fonts));

    const LottieFonts read = read_lottie_fonts(file);
    EXPECT_EQ(read.size(), kMaxLottieFonts);
    EXPECT_FALSE(read.contains("f1000"));
    EXPECT_EQ(read.at("f0").family.size(), kMaxFontFamilyChars);
}

TEST(LottieMarkers, ReadsFramesAsSecondsAndSkipsEntriesWithoutATime) {
    const Value file = js(R"({"ip": 30, "markers": [
        {"tm": 45, "dr": 15, "cm": "intro"},
        {"tm": "x", "cm": "dropped"},
        {"cm": "no time"},
        {"tm": 0, "dr": "long", "cm": 5},
        {"tm": -3.0}
    ]})");
    // Times are frames divided by the rate: 45 / 30 = 1.5 and -3 / 30 = -0.1. The file's "ip" of
    // 30 is not subtracted, and negative times are kept.
    const std::vector<model::Marker> expected{{1.5, 0.5, "intro"}, {0, 0, ""}, {-0.1, 0, ""}};
    EXPECT_EQ(read_lottie_markers(file, 30), expected);
    EXPECT_TRUE(read_lottie_markers(js(R"({"markers": {"tm": 1}})"), 30).empty());
}

TEST(LottieMarkers, LooksAtTheFirstEntriesOnlyAndCutsLabels) {
    Value markers = Value::array();
    for (int i = 0; i < 20001; ++i) {
        Value marker = Value::object();
        (void)marker.push_member("tm", i);
        if (i == 0) (void)marker.push_member("cm", std::string(1200, 'x'));
        (void)markers.push_back(std::move(marker));
    }
    Value file = Value::object();
    (void)file.push_member("markers", std::move(markers));
    const std::vector<model::Marker> read = read_lottie_markers(file, 1);
    ASSERT_EQ(read.size(), kMaxLottieMarkers);
    // At one frame per second the time equals the index, so 19999 shows that the first 20000
    // entries were kept.
    EXPECT_EQ(read.back().time, 19999);
    EXPECT_EQ(read.front().label.size(), kMaxMarkerLabelChars);
}
