// Picture sequences: how many pictures a range gives and their names, the pictures as we
// draw them, cancelling, and files that cannot be written.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "expected_matchers.hpp"
#include "export/export_document.hpp"
#include "export/picture_sequence.hpp"
#include "export_test_support.hpp"
#include "model/scene/frame_conversion.hpp"
#include "model/ui_strings.hpp"
#include "png_io.hpp"
#include "render/render_session.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace exports {
namespace {

using testing::file_names;
using testing::fresh_folder;
using testing::intro_project;
using testing::RecordedProgress;

// The export as the dispatcher runs it for a picture sequence.
ExportResult export_sequence(std::shared_ptr<const model::Project> project, const ExportSettings& settings,
                             ExportProgress& progress) {
    auto job = prepare_export(std::move(project), std::nullopt, settings, progress);
    // A refusal while preparing is passed on unchanged, so a test can match its error text whether
    // the export failed before the first picture or while one was being written.
    if (!job) return tl::unexpected(std::move(job.error()));
    return export_png_sequence(*job);
}

// The path names the folder the pictures go into, not a file. Settings not named here keep their
// defaults, and a test may change them on the returned copy, as the half-size test does with
// scale.
ExportSettings sequence_into(const std::filesystem::path& folder) {
    return {.path = folder.string(), .composition = 1, .format = ExportFormat::PngSequence};
}

// Both ends are included: numbered(1, 3) gives Intro_00001.png to Intro_00003.png. Compared as a
// whole list with the folder's names, it catches a surplus file as well as a missing one.
std::vector<std::string> numbered(int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(picture_file_name("Intro", std::uint64_t(i)));
    return names;
}

// Numbers are padded to five digits, but a longer one is written in full: 123456 keeps its six
// digits.
TEST(PngSequence, PicturesAreCountedAndNamedFromOne) {
    EXPECT_EQ(picture_file_name("Intro", 1), "Intro_00001.png");
    EXPECT_EQ(picture_file_name("a b", 123456), "a b_123456.png");
    // The count is the length times the rate, rounded up: 0.001 s at 30 is 0.03 of a frame and
    // still gives 1 picture, and 1 s at 30000/1001 is 29.97 and gives 30. A rate of 0 gives a
    // single picture, and a count too large for 64 bits stops at UINT64_MAX instead of wrapping.
    const struct {
        double start, end, fps;
        std::uint64_t want;
    } counts[] = {
        {0, 0.5, 30, 15},       {0, 0.001, 30, 1},          {1, 2, 24, 24}, {0, 1, 30000.0 / 1001, 30},
        {0, 10.0 / 30, 30, 10},  // a range that is a whole number of frames gets no extra one
        {0, 2, 0, 1},           {0, 1e300, 30, UINT64_MAX},
    };
    for (const auto& c : counts) EXPECT_EQ(picture_count(c.start, c.end, c.fps), c.want) << c.end << " at " << c.fps;

    const struct {
        double duration;
        int pictures;
    } exports[] = {{0.5, 15}, {0.001, 1}};
    for (const auto& c : exports) {
        // The test creates neither "made" nor "here", so the export has to create the missing
        // folders itself, more than one level deep.
        const std::filesystem::path folder = fresh_folder() / "made" / "here";
        RecordedProgress progress;
        const auto result = export_sequence(intro_project(4, 2, c.duration), sequence_into(folder), progress);
        ASSERT_THAT(result, Succeeded());
        EXPECT_EQ(*result, folder.string());
        EXPECT_EQ(file_names(folder), numbered(1, c.pictures)) << c.duration;
        // One report comes in per picture, and the last is exactly 1.0, which the short range
        // reaches with its single picture.
        ASSERT_EQ(progress.reports.size(), std::size_t(c.pictures));
        EXPECT_EQ(progress.reports.back(), 1.0);
    }
}

// 80 letters of four bytes each: their stem alone is 320 bytes.
std::string four_byte_letters(int count) {
    // U+20000 takes four bytes in UTF-8, so a cut at a byte count that is not a multiple of four
    // would split a letter, and the stem would no longer equal a run of whole letters.
    std::string name;
    for (int i = 0; i < count; ++i) name += "\U00020000";
    return name;
}

TEST(PngSequence, StemsAreCutBackAtACharacterSoThatEveryNameFits) {
    // The longest number in the sequence decides how much room the stem has. For UINT64_MAX the
    // ending is "_", 20 digits and ".png", 25 bytes, which leaves 230 and so 57 whole letters (228
    // bytes). Sixty letters with a count of 1 make 240 + 10 = 250 bytes and stay uncut.
    const struct {
        std::string name;
        std::uint64_t count;
        std::size_t letters;  // of four bytes each, or the stem's bytes when plain
    } cases[] = {
        {four_byte_letters(80), 1, 61},  // 61 × 4 + "_00001.png" = 254
        {four_byte_letters(80), 123456, 61},  // 244 + 11 = 255
        {four_byte_letters(80), 1234567, 60},  // 244 + 12 would pass 255
        {four_byte_letters(80), UINT64_MAX, 57}, {four_byte_letters(60), 1, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const std::string stem = picture_file_stem(c.name, c.count);
        EXPECT_EQ(stem, four_byte_letters(int(c.letters)));
        EXPECT_LE(picture_file_name(stem, c.count).size(), 255u);
    }
    // The colon and the slash each become an underscore while the space stays, so a composition's
    // name can never add a folder level to the path.
    EXPECT_EQ(picture_file_stem("Intro: 1/2", 30), "Intro_ 1_2");

    const std::filesystem::path folder = fresh_folder();
    // The project is copied so that the composition can be renamed. At 30 frames per second 0.05 s
    // is 1.5 frames, rounded up to two pictures, both named with the same 61-letter stem.
    auto project = std::make_shared<model::Project>(*intro_project(4, 2, 0.05));
    model::Composition comp = project->comps[0];
    comp.name = four_byte_letters(80);
    project->comps = {comp};
    RecordedProgress progress;
    ASSERT_THAT(export_sequence(project, sequence_into(folder), progress), Succeeded());
    EXPECT_EQ(file_names(folder), (std::vector<std::string>{picture_file_name(four_byte_letters(61), 1),
                                                            picture_file_name(four_byte_letters(61), 2)}));
}

TEST(PngSequence, ThePicturesAreOurFramesAtTheOutputSize) {
    const auto project = intro_project(8, 4, 0.1);
    const std::filesystem::path folder = fresh_folder();
    // A picture of the same name is replaced.
    std::ofstream(folder / "Intro_00002.png") << "old";
    ExportSettings settings = sequence_into(folder);
    // Half of 8 x 4 is 4 x 2, the size at which the reference session below is opened.
    settings.scale = 0.5;
    RecordedProgress progress;
    ASSERT_THAT(export_sequence(project, settings, progress), Succeeded());
    ASSERT_EQ(file_names(folder), numbered(1, 3));

    // The expected pixels come from a session opened directly on the project, without the export.
    // Picture i + 1 has to show the time i / 30, so the first picture is the frame at 0 and the
    // pixels must match byte for byte.
    render::RenderSession session = render::open_render_session(project, 1, std::nullopt, 4, 2, {});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto frame = render::render_offscreen_frame(session, i / 30.0);
        ASSERT_THAT(frame, Succeeded());
        const auto picture = raster_core::testing::read_png_file(folder / picture_file_name("Intro", i + 1));
        ASSERT_TRUE(picture);
        EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(4u, 2u));
        EXPECT_EQ(picture->pixels, model::scene::frame_to_rgba8(*frame));
    }
    // Red on the left, the background on the right, both in their own alpha.
    const auto first = raster_core::testing::read_png_file(folder / "Intro_00001.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(std::vector(first->pixels.begin(), first->pixels.begin() + 4),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    // Byte 4 * 3 + 3 is the alpha of the fourth pixel, the last one in the first row of a picture
    // 4 wide. A value of 128 shows that a half-transparent background is not flattened to opaque.
    EXPECT_EQ(first->pixels[4 * 3 + 3], 128);
    EXPECT_EQ(progress.reports, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
}

TEST(PngSequence, CancellingStopsBeforeTheNextFrameAndKeepsThePicturesWritten) {
    const std::filesystem::path folder = fresh_folder();
    // Without the cancel, 1 s would give 30 pictures. The folder must end with exactly the first
    // four.
    RecordedProgress progress(4);
    EXPECT_THAT(export_sequence(intro_project(4, 2, 1), sequence_into(folder), progress),
                FailsWith(std::string(model::ui_strings().text(model::UiRow::ExportCancelled))));
    EXPECT_EQ(file_names(folder), numbered(1, 4));
}

TEST(PngSequence, FilesThatCannotBeWrittenEndTheExportWithTheirError) {
    // A read-only picture of the same name: the export stops there, the file stays as it
    // was and no temporary file is left behind.
    const std::filesystem::path folder = fresh_folder();
    // Locking the second picture instead of the first lets one picture be written before the
    // failure.
    const std::filesystem::path locked = folder / "Intro_00002.png";
    std::ofstream(locked) << "kept";
    ::chmod(locked.c_str(), 0444);
    RecordedProgress progress;
    // On POSIX, renaming a new file over an old one needs write permission for the folder, not for
    // the file, so the file's mode alone would not stop a replacement made that way.
    EXPECT_THAT(export_sequence(intro_project(4, 2, 1), sequence_into(folder), progress),
                FailsWith("the file is read-only"));
    EXPECT_EQ(file_names(folder), numbered(1, 2));
    std::ifstream in(locked);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    // The failed picture is not reported: the single entry is the first of 30.
    EXPECT_EQ(progress.reports, std::vector<double>{1.0 / 30});

    // A file where the folder should be.
    const std::filesystem::path file = fresh_folder() / "not a folder";
    std::ofstream(file) << "x";
    // The expected text is built from ENOTDIR at run time, so the test does not depend on how the
    // C library words it.
    EXPECT_THAT(export_sequence(intro_project(4, 2, 1), sequence_into(file), progress),
                FailsWith(std::error_code(ENOTDIR, std::generic_category()).message()));
}

TEST(PngSequence, AFrameThatCannotBeDrawnEndsTheExport) {
    // A composition nested in itself fails to evaluate.
    auto project = std::make_shared<model::Project>(*intro_project(4, 2, 1));
    model::Composition comp = project->comps[0];
    // The layer's content points at composition 1, the very one that sequence_into exports, so
    // evaluating it would need itself.
    comp.layers = {render::testing::layer_of(5, model::content::Precomp{1})};
    project->comps = {comp};
    const std::filesystem::path folder = fresh_folder();
    RecordedProgress progress;
    const auto result = export_sequence(project, sequence_into(folder), progress);
    ASSERT_FALSE(result);
    // The wording is left open; the test asks just that some text reaches the caller and that no
    // picture was written before the first frame failed.
    EXPECT_FALSE(result.error().text.empty());
    EXPECT_TRUE(file_names(folder).empty());
}

}  // namespace
}  // namespace exports
