// The export sheet over an editor window: what it opens with, its format rows, the controls
// that come and go, and what its OK queues once the destination is chosen.

#include "editor/sheets/render_sheet.hpp"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/jobs/export_jobs.hpp"
#include "editor/commands/export_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "sheet_fixture.hpp"

namespace editor::sheets {
namespace {

using exports::ExportFormat;
using media_core::VideoCodec;

// The list has nine entries for eight rows: index 8 lies past the last row, 7, and must give
// Lottie again, which is the clamp. ProRes4444 at row 2 stands before ProRes at row 3, and the
// other tests that click rows by number depend on this order.
TEST(RenderFormatRows, ShowProRes4444BeforeProRes422AndClampPastTheLast) {
    const ExportFormat expected[] = {ExportFormat::H264,   ExportFormat::Hevc,      ExportFormat::ProRes4444,
                                     ExportFormat::ProRes, ExportFormat::HevcAlpha, ExportFormat::PngSequence,
                                     ExportFormat::Gif,    ExportFormat::Lottie,    ExportFormat::Lottie};
    for (std::size_t row = 0; row < std::size(expected); ++row) EXPECT_EQ(format_at_row(row), expected[row]) << row;
}

// Rows 0 to 4 are movies and follow the list of writable codecs, while rows 5 to 7 stay available
// even when that list is empty. Row 4, HEVC with transparency, stays off in all four cases: in the
// third one plain HEVC turns on row 1 but is not enough for row 4.
TEST(RenderFormatRows, AMovieRowNeedsItsPresetsCodec) {
    const struct {
        std::vector<VideoCodec> writable;
        std::vector<bool> available;  // rows 0 to 7
    } cases[] = {
        {{}, {false, false, false, false, false, true, true, true}},
        {{VideoCodec::H264}, {true, false, false, false, false, true, true, true}},
        {{VideoCodec::Hevc, VideoCodec::ProRes4444}, {false, true, true, false, false, true, true, true}},
        {{VideoCodec::ProRes422}, {false, false, false, true, false, true, true, true}},
    };
    for (const auto& c : cases) {
        for (std::size_t row = 0; row < 8; ++row)
            EXPECT_EQ(row_available(row, c.writable), c.available[row]) << "row " << row << ", " << c.writable.size();
    }
}

class RenderSheetTest : public testing::SheetTest {
protected:
    // Prepares the values the tests look for later: the composition's name becomes the suggested
    // file name, and the work area from 1 to 4 decides which range the sheet opens on.
    RenderSheetTest() {
        model::Project project = editor::testing::project_with({editor::testing::solid_layer(1)});
        model::mut(project.comps, 0).name = "Logo reveal";
        model::mut(project.comps, 0).work_area = std::pair{1.0, 4.0};
        open_document(project);
        change([](Editor& e, EditorHost& h) {
            // Neither callback encodes anything. The first would report a cancelled job, and the
            // second returns success without calling the function it is handed, so a queued job
            // stays in the list for the test to inspect.
            e.export_queue = std::make_unique<document::ExportJobs>(
                h, [](const auto&, const auto&, const auto&, auto&) { return document::JobOutcome::cancelled(); },
                [](std::string, std::function<void()>) { return tl::expected<void, std::string>{}; });
        });
    }

    // The window has to exist before the sheet can open over it, and settling draws the frame that
    // find and painted read. The window is returned even if no sheet opened, so callers check
    // layer themselves.
    gui::Window& open_sheet() {
        gui::Window& w = show();
        open_render_sheet(w, app, weak);
        settle(w);
        return w;
    }
    const std::vector<document::ExportJob>& jobs() { return read_editor().export_queue->jobs(); }
    // The row must be in the last drawn frame, because the result of find is dereferenced
    // directly.
    static bool row_chosen(gui::Window& w, std::size_t row) {
        return w.find("render-format:" + std::to_string(row))->selected;
    }
};

TEST_F(RenderSheetTest, OpensOnTheWorkAreaOnlyWhenTheCompositionHasOne) {
    gui::Window& w = open_sheet();
    ASSERT_NE(layer(w), nullptr);
    EXPECT_TRUE(w.find("render-range/0")->selected);
    EXPECT_TRUE(row_chosen(w, 0));
    EXPECT_TRUE(w.find("render-blur")->selected);
    EXPECT_TRUE(w.find("render-sound")->selected);
    EXPECT_FALSE(w.find("body")->focused) << "the sheet takes the focus";

    click_and_draw(w, "sheet-cancel");
    EXPECT_TRUE(w.find("body")->focused) << "and gives it back";
    // This second project is given no work area, so the sheet, which reads the document current at
    // the time it opens, now selects range 1 instead of range 0.
    open_document(editor::testing::project_with({editor::testing::solid_layer(1)}));
    open_render_sheet(w, app, weak);
    settle(w);
    EXPECT_TRUE(w.find("render-range/1")->selected);
}

TEST_F(RenderSheetTest, OpensNothingWithoutADocument) {
    // The constructor has already opened a document, so it is removed here before the sheet is
    // asked for.
    change([](Editor& e, EditorHost&) { e.documents.sessions.clear(); });
    gui::Window& w = open_sheet();
    EXPECT_EQ(layer(w), nullptr);
}

TEST_F(RenderSheetTest, OkClosesFirstThenAsksForTheFileAndQueuesWhatTheSheetShowed) {
    gui::Window& w = open_sheet();
    // Each click changes one setting from what the sheet opened with: format row 2 is ProRes 4444,
    // scale 1 is half size, range 1 leaves the work area, and the blur goes from on to off. Sound
    // is left alone, to show that an untouched control keeps its opening value.
    click_and_draw(w, "render-format:2");
    click_and_draw(w, "render-scale/1");
    click_and_draw(w, "render-range/1");
    click_and_draw(w, "render-blur");
    EXPECT_TRUE(row_chosen(w, 2));
    EXPECT_FALSE(row_chosen(w, 0));

    click_and_draw(w, "sheet-ok");
    EXPECT_EQ(layer(w), nullptr);
    EXPECT_TRUE(host().documents.save_dialogs.empty()) << "asked on the next cycle";
    // OK only closes the sheet and defers the question, so the save dialog appears once the loop
    // has run again.
    next_cycle(w);
    ASSERT_EQ(host().documents.save_dialogs.size(), 1u);
    // The name joins the composition's name to the extension of the chosen format, here .mov for
    // ProRes 4444.
    EXPECT_EQ(host().documents.save_dialogs[0].name, "Logo reveal.mov");
    // Calling the recorded callback plays the part of the user picking a file. The job is expected
    // in the queue only after this.
    host().documents.save_dialogs[0].chosen(std::filesystem::path("/tmp/out/Logo reveal.mov"));

    ASSERT_EQ(jobs().size(), 1u);
    // The request holds its settings as std::any, so the cast throws if they are of another type.
    const auto& settings = std::any_cast<const exports::ExportSettings&>(jobs()[0].request.settings);
    EXPECT_EQ(settings.format, ExportFormat::ProRes4444);
    EXPECT_EQ(settings.scale, 0.5);
    EXPECT_FALSE(settings.use_work_area);
    EXPECT_FALSE(settings.dizore_blur);
    EXPECT_TRUE(settings.include_sound);
    EXPECT_EQ(settings.gif_frame_rate, 15);
    EXPECT_EQ(jobs()[0].request.output, std::filesystem::path("/tmp/out/Logo reveal.mov"));
}

// Sound is switched off first, because it is on when the sheet opens: if hiding the control lost
// the choice, the return to row 0 would show it on again.
TEST_F(RenderSheetTest, StillFormatsHideIncludeSoundAndAMovieShowsItAsItWas) {
    gui::Window& w = open_sheet();
    click_and_draw(w, "render-sound");
    for (const std::size_t row : {5, 6, 7}) {
        click_and_draw(w, "render-format:" + std::to_string(row));
        EXPECT_EQ(w.find("render-sound"), nullptr) << row;
    }
    click_and_draw(w, "render-format:0");
    ASSERT_NE(w.find("render-sound"), nullptr);
    EXPECT_FALSE(w.find("render-sound")->selected);
}

TEST_F(RenderSheetTest, AnUnwritableRowSaysSoAndIgnoresClicks) {
    // No encoder of this build writes HEVC with its transparency.
    ASSERT_FALSE(row_available(4, media_core::available_video_codecs()));
    gui::Window& w = open_sheet();
    // The message could come from any unwritable row. The missing description checked next is what
    // ties it to the HEVC row with transparency.
    EXPECT_TRUE(painted(w, "This computer cannot write this format."));
    EXPECT_FALSE(painted(w, "Small see-through video for Apple devices"));
    click_and_draw(w, "render-format:4");
    EXPECT_FALSE(row_chosen(w, 4));
    EXPECT_TRUE(row_chosen(w, 0));
}

TEST_F(RenderSheetTest, PngPicturesAskForAFolder) {
    gui::Window& w = open_sheet();
    click_and_draw(w, "render-format:5");
    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    // A picture sequence is many files, so OK asks for one folder through the open prompt and
    // leaves the save dialog unused.
    EXPECT_TRUE(host().documents.save_dialogs.empty());
    ASSERT_EQ(host().open_prompts.size(), 1u);
    EXPECT_TRUE(host().open_prompts[0].options.folders);
    EXPECT_FALSE(host().open_prompts[0].options.files);
    EXPECT_FALSE(host().open_prompts[0].options.several);
}

TEST_F(RenderSheetTest, CancelAndALaterCloseOfTheWindowAskAndQueueNothing) {
    gui::Window& w = open_sheet();
    click_and_draw(w, "render-format:6");
    click_and_draw(w, "sheet-cancel");
    EXPECT_EQ(layer(w), nullptr);
    next_cycle(w);

    open_render_sheet(w, app, weak);
    settle(w);
    // The window goes before the cycle that OK deferred to.
    app.close_window(handle);
    click_on(w, "sheet-ok");
    // The loop is pumped without drawing, unlike next_cycle, because the window is gone afterwards
    // and w must not be used again. The deferred question must then be dropped.
    gui::testing::pump();
    ASSERT_EQ(app.window(handle), nullptr);
    EXPECT_TRUE(host().documents.save_dialogs.empty());
    EXPECT_TRUE(host().open_prompts.empty());
    EXPECT_TRUE(jobs().empty());
}

TEST_F(RenderSheetTest, ListsTheEditorsExports) {
    change([](Editor& e, EditorHost& h) {
        exports::ExportSettings settings;
        // Queues a job directly through the command that follows a chosen destination, so the
        // sheet has an export to list without going through its own OK and prompt.
        commands::export_destination_chosen(e, h, document::current_session(e.documents)->session_number, 1,
                                            "/tmp/out/first.mp4", settings);
    });
    gui::Window& w = open_sheet();
    EXPECT_TRUE(painted(w, "Exports"));
    EXPECT_NE(w.find("queue-cancel-" + std::to_string(jobs()[0].job_id)), nullptr);
}

}  // namespace
}  // namespace editor::sheets
