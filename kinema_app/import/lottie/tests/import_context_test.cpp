/*
 * Checks the helpers that the Lottie readers share: the warning list of a read context, number
 * lookup, frame rate and duration conversion, error texts and the decoding of data URLs. Most
 * tests run a table of inputs against exact results and print the input on failure. The warning
 * test instead builds up state in one context, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "lottie/conversions.hpp"
#include "lottie/data_url.hpp"
#include "lottie/read_context.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using lottie::test::js;
using platform::json::Value;

TEST(LottieWarnings, KeepEachTextOnceAndAtMostAHundred) {
    LottieReadContext context(30);
    add_import_warning(context, "sound layers are not imported");
    add_import_warning(context, "sound layers are not imported");
    EXPECT_EQ(context.warnings, std::vector<std::string>{"sound layers are not imported"});

    // One warning is already held, so 99 of these 150 fit: "warning 0" to "warning 98".
    for (int i = 0; i < 150; ++i) add_import_warning(context, "warning " + std::to_string(i));
    ASSERT_EQ(context.warnings.size(), kMaxImportWarnings);
    EXPECT_EQ(context.warnings[1], "warning 0");
    EXPECT_EQ(context.warnings.back(), "warning 98");
    // A text already held is still recognised once the list is full.
    add_import_warning(context, "sound layers are not imported");
    EXPECT_EQ(context.warnings.size(), kMaxImportWarnings);
}

TEST(LottieFiniteNumber, TakesNumbersOfEveryFormAndNothingElse) {
    const Value file = js(R"({"int": 5, "neg": -3, "float": 2.5, "text": "5", "null": null, "list": [1]})");
    EXPECT_EQ(json_finite_number(file, "int"), 5.0);
    EXPECT_EQ(json_finite_number(file, "neg"), -3.0);
    EXPECT_EQ(json_finite_number(file, "float"), 2.5);
    for (const char* key : {"text", "null", "list", "absent"})
        EXPECT_EQ(json_finite_number(file, key), std::nullopt) << key;
    // An array has no members, so a key that looks like an index finds nothing.
    EXPECT_EQ(json_finite_number(js("[5]"), "0"), std::nullopt);

    Value built = Value::object();
    // JSON text has no spelling for infinity or NaN, so these two values are set on a built
    // object.
    built["inf"] = std::numeric_limits<double>::infinity();
    built["nan"] = std::nan("");
    EXPECT_EQ(json_finite_number(built, "inf"), std::nullopt);
    EXPECT_EQ(json_finite_number(built, "nan"), std::nullopt);
}

TEST(LottieFrameRate, GivesTheBroadcastFractionsWholeRatesAndThousandths) {
    struct Case {
        double fps;
        model::Rate rate;
    };
    // Rates near a broadcast fraction or a whole number snap to it; others become rounded
    // thousandths, so 0.0005 gives 1/1000. The numerator stops at 4294967295, while the
    // denominator still tells which path was taken: 1 for 1e10, 1000 for 1e10 + 0.5. Negative
    // rates and NaN give a numerator of 0, which a caller must not divide by.
    const Case cases[] = {
        {29.97, {30000, 1001}},
        {29.975, {30000, 1001}},
        {59.94, {60000, 1001}},
        {23.98, {24000, 1001}},
        {23.976023976023978, {24000, 1001}},
        {30, {30, 1}},
        {24.0000004, {24, 1}},
        {29.9, {29900, 1000}},
        {0.5, {500, 1000}},
        {12.5, {12500, 1000}},
        {0.0005, {1, 1000}},
        {1e10, {4294967295u, 1}},
        {1e10 + 0.5, {4294967295u, 1000}},
        {-2.5, {0, 1000}},
        {std::nan(""), {0, 1000}},
    };
    for (const Case& c : cases) EXPECT_EQ(frame_rate_to_rate(c.fps), c.rate) << c.fps;
}

TEST(LottieDuration, StaysWithinOneFrameAndTheLongestComposition) {
    struct Case {
        double seconds, lower, expected;
    };
    // The second number is the lower bound: -5 rises to 0.5, while ten million seconds fall to
    // 100000.
    const Case cases[] = {
        {0.0, 1.0 / 30, 1.0 / 30},  // "ip" 0, "op" 0
        {70.0 / 30, 1.0 / 30, 70.0 / 30}, {2.0, 1.0 / 30, 2.0}, {10000000.0, 1.0, 100000.0}, {-5.0, 0.5, 0.5},
    };
    for (const Case& c : cases) EXPECT_EQ(clamp_duration(c.seconds, c.lower), c.expected) << c.seconds;
    // NaN comes back unchanged instead of turning into one of the bounds, so a caller cannot rely
    // on the result being a number.
    EXPECT_TRUE(std::isnan(clamp_duration(std::nan(""), 1.0)));
}

TEST(LottieReadErrors, NameWhatIsMissing) {
    EXPECT_EQ(lottie_error_no_height().display(), "the Lottie file could not be read: no height");
    EXPECT_EQ(lottie_error_no_end_frame().display(), "the Lottie file could not be read: no end frame");
    EXPECT_EQ(lottie_read_error("no width").display(), "the Lottie file could not be read: no width");
}

TEST(LottieDataUrl, DecodesStandardBase64AfterItsMarker) {
    // The first bytes of a PNG file.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    struct Case {
        std::string text;
        std::optional<DataUrlPayload> expected;
    };
    // Whitespace is accepted around the payload but not within it. In "AB==" the single byte takes
    // six bits from "A" and two from "B"; the four bits left over are 0001 and not zero, so the
    // text is refused.
    const Case cases[] = {
        {"data:image/png;base64,iVBORw0KGgo=", DataUrlPayload{"image/png", png}},
        {"data:image/png;base64, \n iVBORw0KGgo=\r\n\t", DataUrlPayload{"image/png", png}},
        {"data:;base64,AAAA", DataUrlPayload{"", {0, 0, 0}}},
        {"data:;base64,", DataUrlPayload{"", {}}},
        {"data:text/plain;charset=utf-8;base64,YQ==", DataUrlPayload{"text/plain;charset=utf-8", {'a'}}},
        {"data:image/png,iVBORw0KGgo=", std::nullopt},  // not base64
        {"data:image/png;base64", std::nullopt},  // no comma
        {"DATA:image/png;base64,AAAA", std::nullopt},
        {"data:base64,AAAA", std::nullopt},  // the marker needs its ";"
        {"data:;base64,iVBORw0 KGgo=", std::nullopt},  // space inside
        {"data:;base64,iVBORw0KGgo", std::nullopt},  // padding missing
        {"data:;base64,AB==", std::nullopt},  // unused bits set
        {"data:;base64,AA-A", std::nullopt},  // not the standard alphabet
    };
    for (const Case& c : cases) EXPECT_EQ(decode_data_url(c.text), c.expected) << c.text;
}

TEST(LottieDataUrl, CutsTheMimeTypeToAHundredCharactersAndRefusesHugePayloads) {
    std::string mime;
    for (int i = 0; i < 150; ++i) mime += "\xc3\xa9";  // é, two bytes each
    const auto decoded = decode_data_url("data:" + mime + ";base64,YQ==");
    ASSERT_TRUE(decoded);
    // The limit counts characters, not bytes: 100 characters of two bytes make 200 bytes, and no
    // character is split.
    EXPECT_EQ(decoded->mime, mime.substr(0, 200));

    // Valid base64 one quantum beyond the limit.
    const std::string huge = "data:;base64," + std::string(kMaxDataUrlPayload + 4, 'A');
    // The payload is well formed, so its size alone causes the refusal.
    EXPECT_EQ(decode_data_url(huge), std::nullopt);
}
