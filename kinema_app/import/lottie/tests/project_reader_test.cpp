#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "expected_matchers.hpp"
#include "lottie/project_reader.hpp"
#include "model/content.hpp"

using namespace lottie;
using platform::testing::Succeeded;
using ::testing::HasSubstr;

namespace {

LottieProject read(const std::string& json) {
    auto project = read_lottie_project(json, "/anim");
    EXPECT_THAT(project, Succeeded());
    return project ? std::move(*project) : LottieProject{};
}

// A 25 fps file of 100 by 80, two seconds long, around `rest` (members after the top level).
std::string file(const std::string& rest) {
    return R"({"fr": 25, "w": 100, "h": 80, "ip": 0, "op": 50, )" + rest + "}";
}

std::string precomp_layer(const std::string& ref, const std::string& size = "") {
    return R"({"ty": 0, "refId": ")" + ref + R"(", "ip": 0, "op": 50)" + size + "}";
}

std::vector<std::uint64_t> comp_ids(const model::Project& project) {
    std::vector<std::uint64_t> ids;
    for (const model::Composition& c : project.comps) ids.push_back(c.id);
    return ids;
}

std::vector<std::string> comp_names(const model::Project& project) {
    std::vector<std::string> names;
    for (const model::Composition& c : project.comps) names.push_back(c.name);
    return names;
}

// The composition ids the precomp layers of composition `i` show, in layer order.
std::vector<std::uint64_t> shown(const model::Project& project, std::size_t i) {
    std::vector<std::uint64_t> ids;
    for (const model::Layer& layer : project.comps[i].layers)
        if (const auto* p = std::get_if<model::content::Precomp>(&layer.content)) ids.push_back(p->comp);
    return ids;
}

TEST(LottieProject, MainAndPrecompShareTimingAndTakeTheirOwnSizes) {
    const LottieProject read_back = read(file(R"("nm": "Intro",
        "markers": [{"tm": 25, "cm": "half", "dr": 0}],
        "assets": [{"id": "comp_0", "layers": []}, {"id": "img", "p": "a.png", "w": 4, "h": 4}],
        "layers": [)" + precomp_layer("comp_0", R"(, "w": 800, "h": 600)") +
                                              "]"));
    const model::Project& p = read_back.project;
    EXPECT_EQ(p.main, std::optional<std::uint64_t>(1));
    ASSERT_EQ(comp_ids(p), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(comp_names(p), (std::vector<std::string>{"Intro", "comp_0"}));
    EXPECT_EQ(p.comps[0].width, 100u);
    EXPECT_EQ(p.comps[0].height, 80u);
    EXPECT_EQ(p.comps[1].width, 800u);
    EXPECT_EQ(p.comps[1].height, 600u);
    for (const model::Composition& c : p.comps) {
        EXPECT_EQ(c.rate, (model::Rate{25, 1}));
        EXPECT_DOUBLE_EQ(c.duration, 2);
        EXPECT_EQ(c.background.a, 0);
        EXPECT_EQ(c.dizore_blur, model::DizoreBlur{});
        EXPECT_EQ(c.active_camera, std::nullopt);
    }
    ASSERT_EQ(p.comps[0].markers.size(), 1u);
    EXPECT_EQ(p.comps[0].markers[0].label, "half");
    EXPECT_TRUE(p.comps[1].markers.empty());
    EXPECT_EQ(shown(p, 0), (std::vector<std::uint64_t>{2}));
    ASSERT_EQ(p.assets.size(), 1u);
    EXPECT_EQ(p.assets[0].path, std::optional<std::string>("/anim/a.png"));
    EXPECT_TRUE(read_back.warnings.empty());
}

TEST(LottieProject, PrecompsFollowTheirAssetOrderAndUnusedOnesStay) {
    // The table orders "alpha" before "zeta"; the compositions follow the assets.
    const LottieProject read_back = read(file(R"("layers": [], "assets": [{"id": "zeta", "layers": []},
        {"id": "mid", "layers": [{"refId": "alpha", "w": 9, "h": 7}]}, {"id": "alpha", "layers": []}])"));
    const model::Project& p = read_back.project;
    EXPECT_EQ(comp_ids(p), (std::vector<std::uint64_t>{1, 2, 3, 4}));
    EXPECT_EQ(comp_names(p), (std::vector<std::string>{"Lottie", "zeta", "mid", "alpha"}));
    EXPECT_EQ(p.comps[1].width, 100u);  // no layer sizes it: the main size
    EXPECT_EQ(p.comps[3].width, 9u);
    EXPECT_EQ(p.comps[3].height, 7u);
}

TEST(LottieProject, AFileWithoutLayersGivesAnEmptyMainComposition) {
    for (const char* layers : {R"("nm": "x")", R"("layers": {})", R"("layers": 3)"}) {
        SCOPED_TRACE(layers);
        const LottieProject read_back = read(file(layers));
        ASSERT_EQ(read_back.project.comps.size(), 1u);
        EXPECT_TRUE(read_back.project.comps[0].layers.empty());
    }
}

TEST(LottieProject, ACompositionThatContainsItselfIsLeftOut) {
    const struct {
        const char* label;
        std::string assets;
        std::vector<std::vector<std::uint64_t>> shown;  // by composition
    } cases[] = {
        {"self", R"([{"id": "a", "layers": [)" + precomp_layer("a") + "]}]", {{2}, {}}},
        {"two steps",
         R"([{"id": "a", "layers": [)" + precomp_layer("b") + R"(]}, {"id": "b", "layers": [)" + precomp_layer("a") +
             "]}]",
         {{2}, {3}, {}}},
        {"self beside another use",
         R"([{"id": "a", "layers": [{"ty": 0, "refId": "a", "ip": 0, "op": 50}, )" + precomp_layer("b") +
             R"(]}, {"id": "b", "layers": []}])",
         {{2}, {3}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const LottieProject read_back =
            read(file(R"("layers": [)" + precomp_layer("a") + R"(], "assets": )" + c.assets));
        ASSERT_EQ(read_back.project.comps.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(shown(read_back.project, i), c.shown[i]) << i;
        EXPECT_THAT(read_back.warnings, ::testing::Contains(std::string(kWarnCompositionCycle)));
    }
}

TEST(LottieProject, FailsOnTheTopLevelTheAssetsAndTheLimits) {
    std::string chain;  // c0 shows c1 shows ... c19: nested deeper than a project holds
    for (int i = 0; i < 20; ++i) {
        chain += R"({"id": "c)" + std::to_string(i) + R"(", "layers": [)";
        if (i < 19) chain += precomp_layer("c" + std::to_string(i + 1));
        chain += "]},";
    }
    chain.pop_back();
    std::string precomps;
    for (int i = 0; i < 1000; ++i) precomps += R"({"id": "p)" + std::to_string(i) + R"(", "layers": []},)";
    precomps.pop_back();
    const struct {
        std::string json;
        const char* text;
    } cases[] = {
        {"[1, 2", "not JSON"},
        {R"({"w": 10, "h": 10, "op": 1})", "no frame rate"},
        {file(R"("assets": [)" + precomps + "]"), "precomp"},
        {file(R"("layers": [)" + precomp_layer("c0") + R"(], "assets": [)" + chain + "]"),
         "compositions are nested too deeply"},
    };
    for (const auto& c : cases) {
        auto project = read_lottie_project(c.json, "/anim");
        ASSERT_FALSE(project) << c.text;
        EXPECT_THAT(project.error().display(), HasSubstr(c.text));
    }
}

}  // namespace
