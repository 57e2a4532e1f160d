#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lottie/property_readers.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using animation::Interp;
using animation::Path;
using lottie::test::js;
using platform::json::Value;

namespace {

constexpr KeyTiming kAt30{30, 1};

// Shape data with `count` vertices at (k, 2k) and no tangents.
std::string shape_of(std::size_t count) {
    std::string v;
    for (std::size_t k = 0; k < count; ++k)
        v += (k ? ",[" : "[") + std::to_string(k) + "," + std::to_string(2 * k) + "]";
    return R"({"c": false, "v": [)" + v + "]}";
}

}  // namespace

TEST(LottiePath, FillsWhatIsMissingAndRefusesWhatIsNoPath) {
    struct Case {
        std::string json;
        std::optional<Path> expected;
    };
    const Case cases[] = {
        // Short tangent lists, a lone coordinate, a point with a null in it, a "c" that is no boolean.
        {R"({"c": 1, "v": [[1, 2], [3], [null, 4]], "i": [[5, 6]], "o": "none"})",
         Path{{{{1, 2}, {5, 6}, {0, 0}}, {{3, 0}, {0, 0}, {0, 0}}, {{4, 0}, {0, 0}, {0, 0}}}, false}},
        {R"({"v": []})", Path{}},
        {"[]", std::nullopt},
        // Only the first element of one array is read, and it must be shape data.
        {R"([[{"v": [[1, 2]]}]])", std::nullopt},
        {R"([7, {"v": [[1, 2]]}])", std::nullopt},
        {R"([{"v": [[1, 2]]}, 7])", Path{{{{1, 2}, {0, 0}, {0, 0}}}, false}},
        // Coordinates beyond the path point limit.
        {R"({"v": [[2e9, 0]]})", std::nullopt},
        {R"({"v": [[0, 0]], "i": [[0, -2e9]]})", std::nullopt},
        {R"({"v": [[1e9, -1e9]]})", Path{{{{1e9, -1e9}, {0, 0}, {0, 0}}}, false}},
        {R"({"v": {"0": [1, 2]}})", std::nullopt},
        {R"({"c": true})", std::nullopt},
        {shape_of(4097), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(read_lottie_path(js(c.json)), c.expected) << c.json.substr(0, 80);

    const std::optional<Path> longest = read_lottie_path(js(shape_of(4096)));
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->vertices.back().point, (animation::Vec2{4095, 8190}));
}

TEST(LottiePathProp, ReadsStaticPathsAndFallsBackToTheEmptyOpenPath) {
    const Path expected{{{{0, 0}, {0, 0}, {0, 0}}, {{1, 2}, {0, 0}, {0, 0}}}, false};
    struct Case {
        std::string json;
        Path expected;
    };
    const Case cases[] = {
        {R"({"k": )" + shape_of(2) + "}", expected},
        {R"({"a": 0, "k": )" + shape_of(2) + "}", expected},
        {R"({"k": )" + shape_of(4097) + "}", Path{}},
        {R"({"a": 1, "k": )" + shape_of(2) + "}", Path{}},  // keyframed, but no list
        {R"({"x": 1})", Path{}},
        {"5", Path{}},
    };
    for (const Case& c : cases) {
        const Value envelope = js(c.json);
        EXPECT_EQ(lottie_path_prop(&envelope, kAt30), model::AnimPath(c.expected)) << c.json.substr(0, 80);
    }
    EXPECT_EQ(lottie_path_prop(nullptr, kAt30), model::AnimPath(Path{}));
}

TEST(LottiePathProp, KeysTakeTheirPathOrTheEndBeforeThem) {
    const std::string one = shape_of(1), two = shape_of(2), three = shape_of(3);
    const Value envelope = js(R"({"k": [
        {"t": 0, "e": [)" + one +
                              R"(]},
        {"t": 15, "s": [)" + two +
                              R"(], "e": [)" + three + R"(], "h": 1, "o": {"x": 0.5, "y": 0.1}},
        {"t": 30, "s": "broken"},
        {"t": 45.0, "s": [)" + one +
                              R"(], "h": 1.0}
    ]})");
    const model::AnimPath read = lottie_path_prop(&envelope, {30, 2});
    ASSERT_NE(read.track(), nullptr);
    const auto& keys = read.track()->keys();
    // The first element has no "s" and cannot use an "e"; the third's "s" does not decode,
    // so the "e" before it serves.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].time, 1.0);
    EXPECT_EQ(keys[0].value.vertices.size(), 2u);
    EXPECT_EQ(keys[0].interp_out, Interp::Hold);
    EXPECT_EQ(keys[0].ease_out, animation::Ease{});  // handles are not read for paths
    EXPECT_EQ(keys[1].time, 2.0);
    EXPECT_EQ(keys[1].value.vertices.size(), 3u);
    EXPECT_EQ(keys[1].interp_in, Interp::Linear);
    EXPECT_EQ(keys[2].interp_out, Interp::Linear);  // 1.0 is no hold
}

TEST(LottiePathProp, TurnsARefusedKeyListIntoItsFirstPath) {
    const std::string two = shape_of(2);
    const Value envelope =
        js(R"({"k": [{"t": 30, "s": [)" + two + R"(]}, {"t": 1e12, "s": [)" + shape_of(3) + R"(]}]})");
    EXPECT_EQ(lottie_path_prop(&envelope, kAt30), model::AnimPath(*read_lottie_path(js(two))));
}

TEST(LottiePathProp, DropsKeysBeyondThePointLimit) {
    const std::string far = R"({"v": [[2e9, 0]]})";
    const Value dropped = js(R"({"k": [{"t": 0, "s": [)" + far + R"(]}, {"t": 30, "s": [)" + shape_of(2) +
                             R"(]}, {"t": 60, "s": [)" + shape_of(3) + R"(]}]})");
    const model::AnimPath read = lottie_path_prop(&dropped, kAt30);
    ASSERT_NE(read.track(), nullptr);
    ASSERT_EQ(read.track()->keys().size(), 2u);
    EXPECT_EQ(read.track()->keys()[0].value.vertices.size(), 2u);

    // A refused list falls back to its first path in range, else the empty open path.
    const Value refused = js(R"({"k": [{"t": 0, "s": [)" + far + R"(]}, {"t": 30, "s": [)" + shape_of(2) +
                             R"(]}, {"t": 1e12, "s": [)" + shape_of(3) + R"(]}]})");
    EXPECT_EQ(lottie_path_prop(&refused, kAt30), model::AnimPath(*read_lottie_path(js(shape_of(2)))));
    const Value none = js(R"({"k": [{"t": 0, "s": [)" + far + R"(]}]})");
    EXPECT_EQ(lottie_path_prop(&none, kAt30), model::AnimPath(Path{}));
}
