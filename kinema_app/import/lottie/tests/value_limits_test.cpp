#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "expected_matchers.hpp"
#include "lottie/project_reader.hpp"

using namespace lottie;
using platform::testing::Succeeded;

namespace {

// A 25 fps file of 100 by 80, two seconds long, showing `layer` alone.
std::string file_with(const std::string& layer) {
    return R"({"fr": 25, "w": 100, "h": 80, "ip": 0, "op": 50, "layers": [)" + layer + "]}";
}

// The layer of a file showing only it; the default layer when the import fails.
model::Layer only_layer(const std::string& layer) {
    auto project = read_lottie_project(file_with(layer), "/anim");
    EXPECT_THAT(project, Succeeded()) << layer;
    if (!project || project->project.comps.empty() || project->project.comps[0].layers.size() != 1) {
        ADD_FAILURE() << "no single layer: " << layer;
        return {};
    }
    return project->project.comps[0].layers[0];
}

}  // namespace

TEST(LottieValueLimits, OutOfRangeValuesBecomeDefaultsOrDropOut) {
    const model::Transform3 defaults;

    // Constants too large for the model keep the default.
    const model::Layer turned = only_layer(R"({"ty": 3, "ks": {"r": {"a": 0, "k": 2e9}, "o": {"a": 0, "k": 2e11}}})");
    EXPECT_EQ(turned.transform.rotation.value, defaults.rotation.value);
    EXPECT_EQ(turned.transform.opacity.value, defaults.opacity.value);

    // A key out of range drops; the other still builds a track.
    const model::Layer keyed =
        only_layer(R"({"ty": 3, "ks": {"r": {"a": 1, "k": [{"t": 0, "s": [2e9]}, {"t": 10, "s": [0]}]}}})");
    ASSERT_NE(keyed.transform.rotation.value.track(), nullptr);
    const auto& keys = keyed.transform.rotation.value.track()->keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].value, animation::Angle{0});

    // A refused track (a time beyond the limits) falls back to its first key in range.
    const model::Layer refused = only_layer(
        R"({"ty": 3, "ks": {"o": {"a": 1, "k": [{"t": 0, "s": [2e11]}, {"t": 5, "s": [40]}, {"t": 1e12, "s": [60]}]}}})");
    EXPECT_EQ(refused.transform.opacity.value, model::AnimNumber(0.4));

    // A split position part out of range keeps its default.
    const model::Layer split =
        only_layer(R"({"ty": 3, "ks": {"p": {"s": true, "x": {"k": 2e9}, "y": {"k": 3}, "z": {"k": 0}}}})");
    const auto* parts = split.transform.position.value.separate();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ((*parts)[0], model::AnimNumber(0.0));
    EXPECT_EQ((*parts)[1], model::AnimNumber(3.0));
}

TEST(LottieValueLimits, FilesWithOutOfRangeValuesStillImport) {
    const std::string far_path = R"({"k": {"c": false, "v": [[2e9, 0]]}})";
    const std::string far_keys = R"({"a": 1, "k": [{"t": 0, "s": [{"v": [[2e9, 0]]}]}, {"t": 1e12, "s": [{"v": [[1, 0]]}]}]})";
    const std::string cases[] = {
        R"({"ty": 4, "shapes": [{"ty": "sh", "ks": )" + far_path + "}]}",
        R"({"ty": 4, "shapes": [{"ty": "sh", "ks": )" + far_keys + "}]}",
        R"({"ty": 3, "masksProperties": [{"pt": )" + far_path + R"(, "mode": "a"}]})",
        R"({"ty": 4, "shapes": [{"ty": "gf", "s": {"k": [2e9, 0]}, "e": {"k": [0, -2e9]}, "t": 1,
            "g": {"p": 2, "k": {"k": [0, 1, 1, 1, 1, 0, 0, 0]}}, "o": {"k": 100}}]})",
        R"({"ty": 4, "shapes": [{"ty": "st", "w": {"k": 2e9}, "c": {"k": [1, 0, 0]}, "o": {"k": 100},
            "d": [{"n": "d", "v": {"k": 2e9}}, {"n": "g", "v": {"k": 4}}]}]})",
    };
    for (const std::string& layer : cases) (void)only_layer(layer);
}
