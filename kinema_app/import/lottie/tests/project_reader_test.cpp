/*
 * Loads whole Lottie files from text with read_lottie_project and checks the project that comes
 * out. Small builders put together the JSON, read() loads it, and helpers such as comp_ids and
 * shown reduce the project to plain lists that are easy to compare. The cases cover how
 * compositions are numbered, named and sized, how loops are broken, and how values beyond the
 * project's limits are clamped, cut or skipped with the load still succeeding. The last test
 * covers the opposite outcome, input for which the load returns an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "expected_matchers.hpp"
#include "lottie/assets.hpp"
#include "lottie/fonts.hpp"
#include "lottie/project_reader.hpp"
#include "model/content.hpp"

using namespace lottie;
using platform::testing::Succeeded;
using ::testing::HasSubstr;

namespace {

// Loads a file that must be readable. A function that returns a value cannot use ASSERT_THAT, so a
// failure is recorded and an empty project returned in its place. "/anim" is the folder that
// picture paths are joined to.
LottieProject read(const std::string& json) {
    auto project = read_lottie_project(json, "/anim");
    EXPECT_THAT(project, Succeeded());
    return project ? std::move(*project) : LottieProject{};
}

// A 25 fps file of 100 by 80, two seconds long, around `rest` (members after the top level).
std::string file(const std::string& rest) {
    return R"({"fr": 25, "w": 100, "h": 80, "ip": 0, "op": 50, )" + rest + "}";
}

// `size` is pasted in just before the closing brace, so it has to start with a comma, as in `,
// "w": 800, "h": 600`.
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
    // Layers with other content are passed over, so the result can be shorter than the layer list.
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
        // 50 frames at 25 fps. The precomp's asset names no rate or duration of its own, so it
        // takes both from the top level of the file.
        EXPECT_DOUBLE_EQ(c.duration, 2);
        EXPECT_EQ(c.background.a, 0);
        EXPECT_EQ(c.dizore_blur, model::DizoreBlur{});
        EXPECT_EQ(c.active_camera, std::nullopt);
    }
    ASSERT_EQ(p.comps[0].markers.size(), 1u);
    EXPECT_EQ(p.comps[0].markers[0].label, "half");
    EXPECT_TRUE(p.comps[1].markers.empty());
    EXPECT_EQ(shown(p, 0), (std::vector<std::uint64_t>{2}));
    // Only the picture becomes a project asset; the entry with "layers" has become composition 2.
    ASSERT_EQ(p.assets.size(), 1u);
    EXPECT_EQ(p.assets[0].path, std::optional<std::string>("/anim/a.png"));
    EXPECT_TRUE(read_back.warnings.empty());
}

TEST(LottieProject, PrecompsFollowTheirAssetOrderAndUnusedOnesStay) {
    // The table orders "alpha" before "zeta"; the compositions follow the assets.
    const LottieProject read_back = read(file(R"("layers": [], "assets": [{"id": "zeta", "layers": []},
        {"id": "mid", "layers": [{"refId": "alpha", "w": 9, "h": 7}]}, {"id": "alpha", "layers": []}])"));
    const model::Project& p = read_back.project;
    // The main composition takes id 1 and the precomps count on from 2 in file order. Without an
    // "nm" the main one is called "Lottie", while precomps are named after their asset ids.
    EXPECT_EQ(comp_ids(p), (std::vector<std::uint64_t>{1, 2, 3, 4}));
    EXPECT_EQ(comp_names(p), (std::vector<std::string>{"Lottie", "zeta", "mid", "alpha"}));
    EXPECT_EQ(p.comps[1].width, 100u);  // no layer sizes it: the main size
    // The size comes from the layer inside "mid" that refers to "alpha", so layers within assets
    // count here too.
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

// The main composition has id 1, "a" has 2 and "b" has 3. In the two-step case {{2}, {3}, {}}
// therefore means that main shows a, a shows b, and b has lost its layer back to a.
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

// The one layer of the main composition.
const model::Layer& only_layer(const LottieProject& read_back) {
    // The returned reference points into `read_back`, which must outlive its use.
    EXPECT_EQ(read_back.project.comps[0].layers.size(), 1u);
    return read_back.project.comps[0].layers[0];
}

const model::TextLayer& only_text(const LottieProject& read_back) {
    return std::get<model::TextLayer>(only_layer(read_back).content);
}

// `style` continues the first key's text document and `later_keys` continues the key list. Both
// are pasted in directly after an existing member or element, so each must be empty or start with
// a comma.
std::string text_layer(const std::string& style, const std::string& later_keys = "") {
    return R"({"ty": 5, "ip": 0, "op": 50, "t": {"d": {"k": [{"t": 0, "s": {"t": "a")" + style + "}}" + later_keys +
           "]}}}";
}

// Each file once made the whole import fail the project's limits check.
TEST(LottieProject, HoldsEveryValueToWhatAProjectKeeps) {
    const std::string long_font(1200, 'f');
    const struct {
        const char* label;
        std::string json;
        std::function<void(const LottieProject&)> check;
    } cases[] = {
        {"layer times past the longest a layer may name",
         R"({"fr": 0.01, "w": 10, "h": 10, "op": 1, "layers": [{"ty": 3, "ip": -1e307, "op": 1e307, "st": 1e305}]})",
         [](const LottieProject& r) {
             // At 0.01 fps a frame lasts 100 seconds. The in and out points overflow a double to
             // infinity and the start becomes 1e307 seconds; all three are held to 1e7 on their
             // own side of zero.
             const model::Layer& layer = only_layer(r);
             EXPECT_EQ(layer.in_point, -1e7);
             EXPECT_EQ(layer.out_point, 1e7);
             EXPECT_EQ(layer.start, 1e7);
         }},
        {"text keys whose time is out of reach are skipped",
         R"({"fr": 0.01, "w": 10, "h": 10, "op": 1, "layers": [)" +
             text_layer("",
                        R"(, {"t": 1e307, "s": {"t": "b"}}, {"t": -1e6, "s": {"t": "c"}}, {"t": 2, "s": {"t": "d"}})") +
             "]}",
         [](const LottieProject& r) {
             // Frame 2 is 200 seconds. 1e307 frames overflow and -1e6 frames are -1e8 seconds, so
             // those two are left out; the opening document at frame 0 is not among the keys
             // either.
             ASSERT_EQ(only_text(r).keys.size(), 1u);
             EXPECT_EQ(only_text(r).keys[0].time, 200);
         }},
        {"markers whose time is out of reach are skipped, an endless duration is 0",
         R"({"fr": 0.01, "w": 10, "h": 10, "op": 1, "markers": [{"tm": 1e307}, {"tm": -1e6}, {"tm": 1, "dr": 1e307}]})",
         [](const LottieProject& r) {
             // Marker times are skipped rather than clamped: of the three only frame 1, at 100
             // seconds, is left. Its duration overflows, which costs the marker its length but not
             // its place.
             const std::vector<model::Marker>& markers = r.project.comps[0].markers;
             ASSERT_EQ(markers.size(), 1u);
             EXPECT_EQ(markers[0].time, 100);
             EXPECT_EQ(markers[0].duration, 0);
         }},
        {"huge tracking and stroke width",
         file(R"("layers": [)" + text_layer(R"(, "tr": -1e300, "sc": [1, 0, 0], "sw": 1e300)") + "]"),
         [](const LottieProject& r) {
             // Unlike times of keys and markers, these numbers are clamped to the nearest limit,
             // with the sign kept.
             EXPECT_EQ(only_text(r).style.tracking, model::AnimNumber(-1e9));
             ASSERT_TRUE(only_text(r).stroke);
             EXPECT_EQ(only_text(r).stroke->width, model::AnimNumber(1e9));
         }},
        {"negative stroke width", file(R"("layers": [)" + text_layer(R"(, "sc": [1, 0, 0], "sw": -3)") + "]"),
         [](const LottieProject& r) { EXPECT_EQ(only_text(r).stroke->width, model::AnimNumber(0)); }},
        {"a font outside the font table with a long name",
         file(R"("layers": [)" + text_layer(R"(, "f": ")" + long_font + R"(")") + "]"),
         [&long_font](const LottieProject& r) {
             // The name is cut at the limit rather than refused, so the text keeps the start of
             // its family name.
             EXPECT_EQ(only_text(r).style.family, long_font.substr(0, kMaxFontFamilyChars));
         }},
        {"a huge camera zoom", file(R"("layers": [{"ty": 13, "ip": 0, "op": 50, "pe": 1e300}])"),
         [](const LottieProject& r) {
             EXPECT_EQ(std::get<model::Camera>(only_layer(r).content).zoom, model::AnimNumber(1e9));
         }},
        {"a picture path that names the folder itself",
         file(
             R"("assets": [{"id": "a", "u": "x/", "p": ".."}], "layers": [{"ty": 2, "refId": "a", "ip": 0, "op": 50}])"),
         [](const LottieProject& r) {
             // "x/" followed by ".." leads back to the folder, leaving no file name. The asset is
             // kept without a path, and a warning tells of it.
             ASSERT_EQ(r.project.assets.size(), 1u);
             EXPECT_EQ(r.project.assets[0].path, std::nullopt);
             EXPECT_THAT(r.warnings, ::testing::Contains(std::string(kWarnPictureWithoutName)));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The temporary project lives until the check returns, so references from only_layer and
        // only_text stay valid inside it.
        c.check(read(c.json));
    }
}

TEST(LottieProject, KeepsExpressionsUpToTheProjectTotal) {
    // Time remaps and transform properties draw on one total.
    for (const std::string_view property : {R"("tm": {"a": 0, "k": 0, "x": "time"})",
                                            R"("ks": {"o": {"a": 0, "k": 100, "x": "time"}})"}) {
        // Gives `count` layers with one expression each, so layers and expressions can be counted
        // alike. The last comma is removed at the end, which needs a count of at least 1.
        const auto layers = [&](int count) {
            std::string list;
            for (int i = 0; i < count; ++i) list += R"({"ty": 3, "ip": 0, "op": 50, )" + std::string(property) + "},";
            list.pop_back();
            return list;
        };
        // 10001 expressions over the main composition and a precomp.
        const LottieProject read_back =
            read(file(R"("assets": [{"id": "c", "layers": [)" + layers(5000) + R"(]}], "layers": [)" + layers(5001) + "]"));
        // Counts over all compositions, because the limit is one total for the file and not one
        // for each composition.
        std::size_t kept = 0;
        for (const model::Composition& comp : read_back.project.comps)
            for (const model::Layer& layer : comp.layers)
                kept += (layer.time_remap && layer.time_remap->expr) || layer.transform.opacity.expr;
        EXPECT_EQ(kept, kMaxLottieExpressions) << property;
        // However many expressions are left out, the warning appears once, and it is the only one.
        EXPECT_EQ(read_back.warnings, std::vector<std::string>{"expressions beyond the limit were left out"});
    }
}

TEST(LottieProject, FailsOnTheTopLevelTheAssetsAndTheLimits) {
    std::string chain;  // c0 shows c1 shows ... c19: nested deeper than a project holds
    for (int i = 0; i < 20; ++i) {
        // Each asset holds a single layer showing the next; c19 stays empty, so the chain ends
        // without a loop and only its depth can be at fault.
        chain += R"({"id": "c)" + std::to_string(i) + R"(", "layers": [)";
        if (i < 19) chain += precomp_layer("c" + std::to_string(i + 1));
        chain += "]},";
    }
    // A trailing comma would make the text invalid JSON, and the case would then fail with the
    // wrong error.
    chain.pop_back();
    std::string precomps;
    // These precomps are empty and unused, so nothing but their number can make the load fail.
    for (int i = 0; i < 1000; ++i) precomps += R"({"id": "p)" + std::to_string(i) + R"(", "layers": []},)";
    precomps.pop_back();
    const struct {
        std::string json;
        const char* text;
    } cases[] = {
        {"[1, 2", "not JSON"},
        {R"({"w": 10, "h": 10, "op": 1})", "no frame rate"},
        {R"({"fr": 0.009, "w": 10, "h": 10, "op": 1})", "no frame rate"},
        {file(R"("assets": [)" + precomps + "]"), "precomp"},
        {file(R"("layers": [)" + precomp_layer("c0") + R"(], "assets": [)" + chain + "]"),
         "compositions are nested too deeply"},
    };
    // The rate of 0.009 lies just under the 0.01 that other tests load with, and is reported like
    // a missing one.
    for (const auto& c : cases) {
        auto project = read_lottie_project(c.json, "/anim");
        ASSERT_FALSE(project) << c.text;
        // Only part of the message is compared, so the wording around it may change.
        EXPECT_THAT(project.error().display(), HasSubstr(c.text));
    }
}

}  // namespace
