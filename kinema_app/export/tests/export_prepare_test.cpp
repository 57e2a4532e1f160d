// The steps every export shares before its writer runs: the composition, the range, the
// output size and the project with dizore blur switched off.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

#include "expected_matchers.hpp"
#include "export/export_document.hpp"
#include "export_test_support.hpp"
#include "model/ui_strings.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace exports {
namespace {

// The view does not own its characters, so the string table must keep them alive for as long as a
// case holds the view.
std::string_view text_of(model::UiRow row) { return model::ui_strings().text(row); }

using testing::intro_project;
using testing::RecordedProgress;

// Copies the const project into one that can be changed, then swaps in an edited copy of its
// single composition. The area is stored as given, without checking its order, so callers can also
// build empty or reversed areas.
std::shared_ptr<const model::Project> with_work_area(std::optional<std::pair<double, double>> area, double duration) {
    auto project = std::make_shared<model::Project>(*intro_project(8, 8, duration));
    model::Composition comp = project->comps[0];
    comp.work_area = area;
    project->comps = {comp};
    return project;
}

// The work area counts only when it is both asked for and present. With an area of 1 to 2.5 in a 4
// second composition, asking gives 1 to 2.5 and not asking gives 0 to 4. Asking without an area
// falls back to 0 to 4 and is no error.
TEST(ExportPrepare, TheRangeIsTheWorkAreaWhenAskedAndThereIsOne) {
    const struct {
        std::optional<std::pair<double, double>> area;
        bool use_work_area;
        double duration;
        double start, end;
    } cases[] = {
        {std::pair{1.0, 2.5}, true, 4, 1, 2.5},
        {std::pair{1.0, 2.5}, false, 4, 0, 4},
        {std::nullopt, true, 4, 0, 4},
    };
    for (const auto& c : cases) {
        RecordedProgress progress;
        ExportSettings settings{.composition = 1, .use_work_area = c.use_work_area};
        const auto job = prepare_export(with_work_area(c.area, c.duration), std::nullopt, settings, progress);
        ASSERT_THAT(job, Succeeded());
        EXPECT_EQ(std::pair(job->start, job->end), std::pair(c.start, c.end)) << c.use_work_area;
        // Compares addresses, not contents: the composition must be the element inside the project
        // that the job itself holds, so the pointer stays valid as long as that project does.
        EXPECT_EQ(job->composition, &job->project->comps[0]);
        EXPECT_EQ(job->progress, &progress);
    }
}

// Each case leaves nothing to export. Id 2 is absent because intro_project only makes composition
// 1; the area 2 to 2 is empty, 3 to 1 runs backwards, and a duration of 0 gives the range 0 to 0.
// NaN needs its own case because every ordered comparison with it is false, so a plain "end <=
// start" test would let it through.
TEST(ExportPrepare, FailsBeforeWritingWithoutACompositionOrARange) {
    const struct {
        std::shared_ptr<const model::Project> project;
        ExportSettings settings;
        std::string_view text;
    } cases[] = {
        {intro_project(8, 8), {.composition = 2}, text_of(model::UiRow::JobCompositionGone)},
        {with_work_area(std::pair{2.0, 2.0}, 4),
         {.composition = 1, .use_work_area = true},
         text_of(model::UiRow::NothingToExport)},
        {with_work_area(std::pair{3.0, 1.0}, 4),
         {.composition = 1, .use_work_area = true},
         text_of(model::UiRow::NothingToExport)},
        {intro_project(8, 8, 0), {.composition = 1}, text_of(model::UiRow::NothingToExport)},
        {intro_project(8, 8, std::numeric_limits<double>::quiet_NaN()),
         {.composition = 1},
         text_of(model::UiRow::NothingToExport)},
    };
    for (const auto& c : cases) {
        // fresh_folder creates the parent but not "pictures", so if that folder exists afterwards,
        // the failed preparation made it.
        const std::filesystem::path folder = testing::fresh_folder() / "pictures";
        ExportSettings settings = c.settings;
        settings.path = folder;
        settings.format = ExportFormat::PngSequence;
        RecordedProgress progress;
        EXPECT_THAT(prepare_export(c.project, std::nullopt, settings, progress), FailsWith(std::string(c.text)));
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
}

// Checks that the format and scale in the settings reach the size calculation. 16 at 0.05 is 0.8,
// which gives 1 for a picture sequence but 2 for a movie, while 1001 stays odd for pictures and
// becomes 1002 for H264.
TEST(ExportPrepare, TheOutputSizeFollowsTheFormat) {
    const struct {
        std::uint32_t w, h;
        double scale;
        ExportFormat format;
        std::uint32_t want_w, want_h;
    } cases[] = {
        {1001, 601, 1, ExportFormat::H264, 1002, 602},
        {1001, 601, 1, ExportFormat::PngSequence, 1001, 601},
        {16, 16, 0.05, ExportFormat::PngSequence, 1, 1},
        {16, 16, 0.05, ExportFormat::Hevc, 2, 2},
    };
    for (const auto& c : cases) {
        RecordedProgress progress;
        const ExportSettings settings{.composition = 1, .scale = c.scale, .format = c.format};
        const auto job = prepare_export(intro_project(c.w, c.h), std::nullopt, settings, progress);
        ASSERT_THAT(job, Succeeded());
        EXPECT_EQ(std::pair(job->width, job->height), std::pair(c.want_w, c.want_h)) << c.w << "x" << c.h;
    }
}

// Switching blur off must not touch the project the caller still shares, and leaving it on must
// not cost a copy.
TEST(ExportPrepare, DizoreBlurIsSwitchedOffInAPrivateCopyOnly) {
    auto source = std::make_shared<model::Project>(*intro_project(8, 8));
    model::Composition comp = source->comps[0];
    model::Layer blurred = render::testing::solid_layer(2);
    blurred.dizore_blur = true;
    comp.layers = {comp.layers[0], blurred};
    model::Composition other = comp;
    // The second composition has the same blurred layer under another id. It is not the one
    // exported, so the loop over the result shows that blur is cleared in every composition, not
    // just the chosen one.
    other.id = 7;
    source->comps = {comp, other};
    const std::shared_ptr<const model::Project> shared = source;
    // A copy by value taken before either call, so a change made through the shared project shows
    // up as a difference at the end.
    const model::Project before = *shared;

    RecordedProgress progress;
    const auto kept = prepare_export(shared, std::nullopt, {.composition = 1, .dizore_blur = true}, progress);
    ASSERT_THAT(kept, Succeeded());
    EXPECT_EQ(kept->project, shared) << "nothing to switch off: the shared project itself";

    const auto off = prepare_export(shared, std::nullopt, {.composition = 1, .dizore_blur = false}, progress);
    ASSERT_THAT(off, Succeeded());
    for (const model::Composition& c : off->project->comps) {
        for (const model::Layer& l : c.layers)
            EXPECT_FALSE(l.dizore_blur) << "composition " << c.id << ", layer " << l.id;
    }
    // The composition must point into the changed copy. A pointer left on the source project would
    // still lead to the blurred layer.
    EXPECT_EQ(off->composition, &off->project->comps[0]);
    EXPECT_EQ(*shared, before);
    EXPECT_TRUE(shared->comps[1].layers[1].dizore_blur);
}

}  // namespace
}  // namespace exports
