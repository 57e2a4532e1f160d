// The render sheet, the proposed export destination and the export queued once it was
// chosen.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/history/edit_history.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/export_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using exports::ExportFormat;
using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Follows an export from the proposed file name to the queued job. The tests stand in for the
// user: a command leaves a dialog or folder prompt in the host's records, and the test calls the
// callback stored there, so the prompt has to be opened before it can be answered. The resulting
// jobs are read from the editor's export queue, whose thread starter drops the work it is given,
// so nothing is rendered and a queued job stays there to be looked at.
TEST(ExportFileName, TheStemOfTheNameAndTheFormatsExtension) {
    const struct {
        const char* name;
        ExportFormat format;
        const char* file;
    } cases[] = {
        {"Main", ExportFormat::H264, "Main.mp4"},       {"Main", ExportFormat::Hevc, "Main.mp4"},
        {"Main", ExportFormat::ProRes4444, "Main.mov"}, {"Main", ExportFormat::HevcAlpha, "Main.mov"},
        {"Main", ExportFormat::Gif, "Main.gif"},        {"Main", ExportFormat::Lottie, "Main.json"},
        {"Main", ExportFormat::PngSequence, "Main"},    {"", ExportFormat::H264, "frame.mp4"},
        {"a/b: c", ExportFormat::H264, "a_b_ c.mp4"},
    };
    // An empty name falls back to "frame". A slash or a colon becomes an underscore while a space
    // stays, so "a/b: c" gives "a_b_ c.mp4". A PNG sequence gets no extension because its name is
    // used for a folder.
    for (const auto& c : cases) EXPECT_EQ(export_file_name(c.name, c.format), c.file) << c.name;
}

struct ExportCommands : EditorFixture {
    void SetUp() override {
        model::Project project = project_with({solid_layer(1)});
        // The names proposed in the tests below, such as "Clip.mov", come from this composition
        // and not from the document.
        model::mut(project.comps, 0).name = "Clip";
        open(std::move(project));
        // The first function would do a job's work, the second starts its thread. The second
        // reports success without calling the body it receives, so the first never runs.
        editor.export_queue = std::make_unique<document::ExportJobs>(
            host, [](const auto&, const auto&, const auto&, auto&) { return document::JobOutcome::cancelled(); },
            [](std::string, std::function<void()>) { return tl::expected<void, std::string>{}; });
    }
    const std::vector<document::ExportJob>& jobs() { return editor.export_queue->jobs(); }
    exports::ExportSettings sheet(ExportFormat format) {
        exports::ExportSettings s;
        s.scale = 0.5;
        s.use_work_area = true;
        s.format = format;
        return s;
    }
};

TEST_F(ExportCommands, TheSheetOpensOnlyWithADocument) {
    open_render_sheet(editor, host);
    EXPECT_EQ(host.render_sheets, 1u);
    // Clearing `current` is enough to count as having no document, even though the session is
    // still in the list.
    editor.documents.current.reset();
    open_render_sheet(editor, host);
    EXPECT_EQ(host.render_sheets, 1u);
}

TEST_F(ExportCommands, ANeverSavedDocumentProposesMoviesInTheHomeFolderASavedOneItsOwnFolder) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(default_export_folder(session()), std::filesystem::path(home) / "Movies");
    // A path on the session is all that makes the document count as saved here; no such file has
    // to exist.
    session().path = "/work/films/a.bkinema";
    EXPECT_EQ(default_export_folder(session()), "/work/films");

    prompt_export_destination(editor, host, sheet(ExportFormat::ProRes));
    ASSERT_EQ(host.documents.save_dialogs.size(), 1u);
    EXPECT_EQ(host.documents.save_dialogs[0].folder, "/work/films");
    EXPECT_EQ(host.documents.save_dialogs[0].name, "Clip.mov");
    EXPECT_TRUE(host.open_prompts.empty());
}

TEST_F(ExportCommands, TheChosenFileIsQueuedForTheDocumentThePromptWasAskedFor) {
    prompt_export_destination(editor, host, sheet(ExportFormat::H264));
    // Taken before the next open(), because session() follows the current document and would then
    // give the other project.
    const std::shared_ptr<const model::Project> asked_for = document::current_state(session());
    open(project_with({}));  // another document becomes current meanwhile
    host.documents.save_dialogs[0].chosen(std::filesystem::path("/out/clip.mp4"));
    ASSERT_EQ(jobs().size(), 1u);
    const document::ExportJob& job = jobs()[0];
    // Compares pointers: the job must hold the very state that was current when the prompt was
    // opened, not an equal copy.
    EXPECT_EQ(job.project, asked_for);
    EXPECT_EQ(job.request.output, "/out/clip.mp4");
    // The pointer form of any_cast gives null for a wrong type instead of throwing, which the next
    // line turns into a plain failure.
    const auto* settings = std::any_cast<exports::ExportSettings>(&job.request.settings);
    ASSERT_NE(settings, nullptr);
    exports::ExportSettings expected = sheet(ExportFormat::H264);
    // sheet() does not set these three. The path comes from the answer and the composition from
    // the document, and a GIF rate of 15 is expected even for an H264 export.
    expected.path = "/out/clip.mp4";
    expected.composition = 1;
    expected.gif_frame_rate = 15.0;
    EXPECT_EQ(*settings, expected);
}

TEST_F(ExportCommands, TheChosenFileGetsTheFormatsExtension) {
    const struct {
        ExportFormat format;
        const char* typed;
        const char* queued;
    } cases[] = {
        {ExportFormat::H264, "/out/clip.mov", "/out/clip.mp4"},
        {ExportFormat::H264, "/out/clip", "/out/clip.mp4"},
        {ExportFormat::H264, "/out/clip.mp4", "/out/clip.mp4"},
        {ExportFormat::ProRes, "/out/clip.MOV", "/out/clip.mov"},
        {ExportFormat::Gif, "/out/a.b.png", "/out/a.b.gif"},
        {ExportFormat::Lottie, "/out/.json", "/out/.json.json"},
    };
    // Only the last extension is replaced, so "a.b.png" becomes "a.b.gif", and ".MOV" ends up in
    // lower case. A name that is just ".json" has no extension by the rules of std::filesystem, so
    // it gets one added.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt_export_destination(editor, host, sheet(c.format));
        // Dialogs and jobs pile up over the passes, so the newest of each belongs to this case.
        host.documents.save_dialogs.back().chosen(std::filesystem::path(c.typed));
        ASSERT_FALSE(jobs().empty());
        EXPECT_EQ(jobs().back().request.output, c.queued);
        const auto* settings = std::any_cast<exports::ExportSettings>(&jobs().back().request.settings);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->path, c.queued);
    }
}

TEST_F(ExportCommands, PicturesGoIntoTheStemInTheChosenFolder) {
    prompt_export_destination(editor, host, sheet(ExportFormat::PngSequence));
    EXPECT_TRUE(host.documents.save_dialogs.empty());
    ASSERT_EQ(host.open_prompts.size(), 1u);
    EXPECT_EQ(host.open_prompts[0].options, (OpenPrompt{false, true, false, "Folder for the PNG pictures"}));
    // The answer is the parent folder; the composition's name is appended to it, so "/out" becomes
    // "/out/Clip".
    host.open_prompts[0].answered(editor, host, {std::filesystem::path("/out")});
    ASSERT_EQ(jobs().size(), 1u);
    EXPECT_EQ(jobs()[0].request.output, "/out/Clip");
}

TEST_F(ExportCommands, ACancelledPromptOrAClosedDocumentQueuesNothing) {
    prompt_export_destination(editor, host, sheet(ExportFormat::Gif));
    host.documents.save_dialogs[0].chosen(std::nullopt);
    EXPECT_TRUE(jobs().empty());
    prompt_export_destination(editor, host, sheet(ExportFormat::PngSequence));
    // A cancelled folder prompt answers with an empty list, where a save dialog answers with
    // nullopt.
    host.open_prompts[0].answered(editor, host, {});
    EXPECT_TRUE(jobs().empty());

    prompt_export_destination(editor, host, sheet(ExportFormat::Gif));
    editor.documents.sessions.clear();
    editor.documents.current.reset();
    // Index 1, because the PNG prompt in between went to the open prompts and not to the save
    // dialogs. The callback outlives its document and has to cope with finding no session.
    host.documents.save_dialogs[1].chosen(std::filesystem::path("/out/clip.gif"));
    EXPECT_TRUE(jobs().empty());
}

TEST_F(ExportCommands, TheTourStepGoesToTheAskedForDocumentsTour) {
    session().template_origin = document::template_origin_of(document::TemplateKind::VideoTitle);
    const std::optional<std::string> tour = document::template_tour_id(session().template_origin);
    ASSERT_TRUE(tour);
    // The tour and the number are read while the templated document is still current; the step
    // must go to that tour although the document in front has none.
    const std::uint32_t asked = session().session_number;
    open(project_with({solid_layer(1)}));  // no template: no tour
    export_destination_chosen(editor, host, asked, 1, "/out/clip.mp4", sheet(ExportFormat::H264));
    ASSERT_EQ(jobs().size(), 1u);
    EXPECT_EQ(host.tour_steps(), (std::vector<std::pair<std::string, std::string>>{{*tour, "export"}}));
}

}  // namespace
}  // namespace editor::commands
