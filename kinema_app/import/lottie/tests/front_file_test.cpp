/*
 * Checks which files read_lottie_file accepts and what it derives from the top-level fields. Each
 * test passes a complete JSON text and compares either the error message or the returned rate,
 * size, duration and name. Broken limits on bytes and nesting are reported as a project that is
 * too large; bad syntax or unusable fields as a file that could not be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "expected_matchers.hpp"
#include "lottie/lottie_file.hpp"
#include "platform/utf8.hpp"

using namespace lottie;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

// nested(2) gives "[[1]]"; the depth counts the arrays only, not the inner value.
std::string nested(std::size_t depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

}  // namespace

TEST(LottieFile, SizeLimitCountsEveryByte) {
    std::string bytes = R"({"fr": 30, "w": 10, "h": 10, "op": 30})";
    // Trailing spaces keep the JSON valid, so the size alone decides: exactly the limit passes and
    // one more space fails.
    bytes.resize(kMaxLottieFileBytes, ' ');
    EXPECT_THAT(read_lottie_file(bytes), Succeeded());
    bytes.push_back(' ');
    EXPECT_THAT(read_lottie_file(bytes), FailsWith("the project is too large: the Lottie file is too large"));
}

TEST(LottieFile, NestingLimitHoldsEvenInsideAValidFile) {
    const auto file = [](std::size_t depth) {
        // The outer object is a level of its own, hence depth - 1 arrays: 99 of them reach the
        // allowed 100.
        return R"({"fr": 30, "w": 10, "h": 10, "op": 30, "x": )" + nested(depth - 1) + "}";
    };
    EXPECT_THAT(read_lottie_file(file(100)), Succeeded());
    EXPECT_THAT(read_lottie_file(file(101)),
                FailsWith("the project is too large: the Lottie file is nested too deeply"));
    // Text that only looks deep stays readable.
    EXPECT_THAT(read_lottie_file(R"({"fr": 30, "w": 10, "h": 10, "op": 30, "nm": ")" + std::string(200, '[') + "\"}"),
                Succeeded());
}

TEST(LottieFile, RefusesFilesWithoutUsableTopLevelFields) {
    struct Case {
        const char* json;
        const char* error;
    };
    // A root that is no object lacks all the fields and is reported as "no frame rate", the first
    // one checked. At 0.000009 frames per second one frame would last about 111111 seconds, over
    // the limit of 100000. A width of 16384.5 is refused although cutting it would give 16384, so
    // the range is checked before rounding down.
    const Case cases[] = {
        {R"({"fr": 0, "w": 10, "h": 10, "op": 1})", "no frame rate"},
        {R"({"fr": -30, "w": 10, "h": 10, "op": 1})", "no frame rate"},
        {R"({"fr": 1000.5, "w": 10, "h": 10, "op": 1})", "no frame rate"},
        {R"({"fr": 0.000009, "w": 10, "h": 10, "op": 1})", "no frame rate"},  // one frame would outlast the limit
        {R"({"fr": 0.0099, "w": 10, "h": 10, "op": 1})", "no frame rate"},  // slower than a project may run
        {R"({"fr": "30", "w": 10, "h": 10, "op": 1})", "no frame rate"},
        {R"({"w": 10, "h": 10, "op": 1})", "no frame rate"},
        {R"([{"fr": 30, "w": 10, "h": 10, "op": 1}])", "no frame rate"},
        {R"("text")", "no frame rate"},
        {R"({"fr": 30, "w": 16384.5, "h": 10, "op": 1})", "no width"},
        {R"({"fr": 30, "w": 0.5, "h": 10, "op": 1})", "no width"},
        {R"({"fr": 30, "w": null, "h": 10, "op": 1})", "no width"},
        {R"({"fr": 30, "w": 10, "op": 1})", "no height"},
        {R"({"fr": 30, "w": 10, "h": 20000, "op": 1})", "no height"},
        {R"({"fr": 30, "w": 10, "h": 10})", "no end frame"},
        {R"({"fr": 30, "w": 10, "h": 10, "op": "60"})", "no end frame"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(read_lottie_file(c.json), FailsWith(std::string("the Lottie file could not be read: ") + c.error))
            << c.json;
}

TEST(LottieFile, NotJsonNamesTheParserPosition) {
    using ::testing::AllOf;
    using ::testing::EndsWith;
    using ::testing::HasSubstr;
    using ::testing::StartsWith;
    // Fixes the start, the line number and the closing bracket, and leaves the parser's own
    // wording open.
    const auto not_json =
        AllOf(StartsWith("the Lottie file could not be read: not JSON ("), HasSubstr("line 2"), EndsWith(")"));
    EXPECT_THAT(read_lottie_file("{\"fr\": 30,\n \"w\": }"), FailsWith(not_json));
    EXPECT_THAT(read_lottie_file("{\"fr\": 30, \"w\": 10, \"h\": 10, \"op\": 1}\n x"), FailsWith(not_json));
    EXPECT_THAT(read_lottie_file("{\"fr\": 30, \"w\": 10, \"h\": 10, \"op\": 1} \t\r\n"), Succeeded());
}

TEST(LottieFile, ReadsRateSizeAndDuration) {
    struct Case {
        const char* json;
        model::Rate rate;
        std::uint32_t width;
        std::uint32_t height;
        double duration;
    };
    // 29.97 becomes the exact rate 30000/1001, yet the duration divides by the written 29.97.
    // Other fractional rates are expected over 1000, so 12.5 is 12500/1000. With "ip" -30 and "op"
    // 70 the length is 100 frames, or 100/30 seconds. Fractional sizes are cut, 1.9 to 1.
    const Case cases[] = {
        {R"({"fr": 29.97, "w": 1920, "h": 1080, "op": 60})", {30000, 1001}, 1920, 1080, 60 / 29.97},
        {R"({"fr": 25.0, "w": 16383.5, "h": 1, "op": 50})", {25, 1}, 16383, 1, 2},
        {R"({"fr": 12.5, "w": 16384, "h": 1.9, "op": 25})", {12500, 1000}, 16384, 1, 2},
        {R"({"fr": 1000, "w": 10, "h": 10, "op": 1000})", {1000, 1}, 10, 10, 1},
        // The compositions start at frame 0: a later "ip" is ignored, an earlier one lengthens them.
        {R"({"fr": 30, "w": 10, "h": 10, "ip": 10, "op": 70})", {30, 1}, 10, 10, 70.0 / 30},
        {R"({"fr": 30, "w": 10, "h": 10, "ip": -30, "op": 70})", {30, 1}, 10, 10, 100.0 / 30},
        {R"({"fr": 30, "w": 10, "h": 10, "ip": "x", "op": 70})", {30, 1}, 10, 10, 70.0 / 30},
        // At least one frame, at most 100000 seconds.
        {R"({"fr": 30, "w": 10, "h": 10, "ip": 0, "op": 0})", {30, 1}, 10, 10, 1.0 / 30},
        {R"({"fr": 30, "w": 10, "h": 10, "op": -90})", {30, 1}, 10, 10, 1.0 / 30},
        {R"({"fr": 30, "w": 10, "h": 10, "op": 1e300})", {30, 1}, 10, 10, 100000},
        {R"({"fr": 0.01, "w": 10, "h": 10, "op": 0})", {10, 1000}, 10, 10, 100},
    };
    for (const Case& c : cases) {
        const auto file = read_lottie_file(c.json);
        // Has to stop the test on failure, since the lines below dereference file.
        ASSERT_THAT(file, Succeeded()) << c.json;
        EXPECT_EQ(file->rate, c.rate) << c.json;
        EXPECT_EQ(file->width, c.width) << c.json;
        EXPECT_EQ(file->height, c.height) << c.json;
        EXPECT_DOUBLE_EQ(file->duration, c.duration) << c.json;
        EXPECT_TRUE(file->root.is_object());
    }
}

TEST(LottieFile, NamesTheMainCompositionFromNm) {
    // The argument brings its own leading comma, so an empty string means a file without "nm".
    const auto name = [](const std::string& nm) {
        return read_lottie_file(R"({"fr": 30, "w": 10, "h": 10, "op": 1)" + nm + "}").value().name;
    };
    EXPECT_EQ(name(R"(, "nm": "Intro")"), "Intro");
    EXPECT_EQ(name(""), "Lottie");
    EXPECT_EQ(name(R"(, "nm": 5)"), "Lottie");
    // An empty name is kept as it is; only a missing or non-string one becomes "Lottie".
    EXPECT_EQ(name(R"(, "nm": "")"), "");
    std::string long_name;
    for (int i = 0; i < 1200; ++i) long_name += "\xC3\xA9";  // é, two bytes each
    const std::string cut = name(R"(, "nm": ")" + long_name + "\"");
    // The limit is in characters, not bytes: 1200 two-byte letters are cut to 1000, which take
    // 2000 bytes, and none is split.
    EXPECT_EQ(platform::utf8_count(cut), 1000u);
    EXPECT_EQ(cut.size(), 2000u);
}
