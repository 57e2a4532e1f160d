// Small Lottie files written by hand, each about one feature, imported and drawn through
// the compositor, compared with stored pictures within two 8-bit levels per channel.
// KINEMA_UPDATE_GOLDENS=1 writes them anew instead.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "golden_compare.hpp"
#include "import/import_file.hpp"
#include "model/scene/frame_conversion.hpp"
#include "render/render_session.hpp"

namespace {

namespace rt = raster_core::testing;

struct GoldenCase {
    const char* name;  // the file tests/lottie/<name>.json and the golden lottie_<name>.png
    double time;       // seconds into the main composition
    std::vector<std::string> warnings;
};

const GoldenCase kCases[] = {
    {"shapes", 0, {}},
    {"trim", 0.5, {}},
    {"gradients", 0, {}},
    {"text", 0, {}},
    {"masks", 0, {}},
    {"matte", 0, {}},
    {"parenting", 0, {}},
    {"precomp", 0, {}},
    {"time_remap", 1.5, {}},
    {"expression", 0, {}},
};

class LottieGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(LottieGolden, DrawsAsItsGolden) {
    const GoldenCase& c = GetParam();
    const auto result = importing::import_file(std::string(KINEMA_LOTTIE_FILES) + "/" + c.name + ".json");
    const auto* imported = std::get_if<importing::ImportedProject>(&result);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->warnings, c.warnings);
    const model::Project& project = imported->project;
    ASSERT_TRUE(project.main);
    const model::Composition* main = nullptr;
    for (const auto& comp : project.comps)
        if (comp.id == *project.main) main = &comp;
    ASSERT_NE(main, nullptr);

    render::RenderSession session = render::open_render_session(
        std::make_shared<const model::Project>(project), *project.main, std::nullopt, main->width, main->height, {});
    const auto frame = render::render_offscreen_frame(session, c.time);
    ASSERT_TRUE(frame) << frame.error();
    const rt::Rgba got{main->width, main->height, model::scene::frame_to_rgba8(*frame)};

    rt::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/lottie_" + c.name + ".png", got, 2);
}

INSTANTIATE_TEST_SUITE_P(Files, LottieGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) { return std::string(param.param.name); });

}  // namespace
