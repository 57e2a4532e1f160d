/*
 * Checks how lottie_precomp_sizes picks a size for each precomp from the layers that refer to it.
 * Each case parses a small file, looks up "comp_0" in the resulting table and compares the size
 * found.
 */
#include <gtest/gtest.h>

#include <string>

#include "lottie/project_reader.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using lottie::test::js;

namespace {

// Stands in for the main composition's size when the table has no entry for the precomp.
constexpr CompSize kMain{1920, 1080};

struct SizeCase {
    const char* label;
    const char* file;
    CompSize expected;
};

// Top-level layers come first, then the assets' layers in file order, and the first usable one
// wins. Usable means a text refId with both "w" and "h" present and at least 1: 0.5 is passed
// over, 1.9 becomes 1, and 99999 is held to 16384.
TEST(PrecompSizes, FirstUsableLayerInWalkOrder) {
    const SizeCase cases[] = {
        SizeCase{"top-level layer", R"({"layers": [{"refId": "comp_0", "w": 800, "h": 600}]})", {800, 600}},
        SizeCase{"no layer uses it", R"({"layers": [{"refId": "other", "w": 800, "h": 600}]})", kMain},
        SizeCase{"users without w and h", R"({"layers": [{"refId": "comp_0"}, {"refId": "comp_0", "w": 10}]})", kMain},
        SizeCase{"top level before assets",
                 R"({"assets": [{"id": "a", "layers": [{"refId": "comp_0", "w": 5, "h": 5}]}],
                     "layers": [{"refId": "comp_0", "w": 7, "h": 8}]})",
                 {7, 8}},
        SizeCase{"first of two top-level users",
                 R"({"layers": [{"refId": "comp_0", "w": 3, "h": 4}, {"refId": "comp_0", "w": 9, "h": 9}]})",
                 {3, 4}},
        SizeCase{"unusable user passed over",
                 R"({"layers": [{"refId": "comp_0", "w": 0.5, "h": 600}, {"refId": "comp_0", "w": 2, "h": 3}]})",
                 {2, 3}},
        SizeCase{
            "asset layers in asset order, non-arrays skipped",
            R"({"assets": [{"id": "a", "layers": 4}, {"id": "b", "layers": [{"refId": "comp_0", "w": 11, "h": 12}]},
                                {"id": "c", "layers": [{"refId": "comp_0", "w": 13, "h": 14}]}]})",
            {11, 12}},
        SizeCase{"capped and truncated", R"({"layers": [{"refId": "comp_0", "w": 99999, "h": 1.9}]})", {16384, 1}},
        SizeCase{"refId must be text", R"({"layers": [{"refId": 0, "w": 5, "h": 5}]})", kMain},
        SizeCase{"layers not an array", R"({"layers": {"refId": "comp_0", "w": 5, "h": 5}})", kMain},
    };
    for (const SizeCase& c : cases) {
        const platform::json::Value root = js(c.file);
        const PrecompSizes sizes = lottie_precomp_sizes(root);
        const auto found = sizes.find("comp_0");
        // A precomp without a usable layer is absent from the table, so choosing the fallback is
        // left to the caller, as done here.
        EXPECT_EQ(found == sizes.end() ? kMain : found->second, c.expected) << c.label;
    }
}

}  // namespace
