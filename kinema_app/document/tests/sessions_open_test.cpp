/*
 * Opens paths of every kind and follows what becomes of them. open_path goes by the extension: a
 * package is read and added, or only activated when it is already open, and an importable file
 * becomes an import request to the host, in a new blank document if there is none. Anything else
 * ends in a toast. Successful packages enter the recent list, and imports are counted on their
 * session until finish_imports takes them off again.
 */
#include "document/sessions/opening.hpp"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/package_writer.hpp"
#include "document/sessions/session_document.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "platform/json.hpp"
#include "platform/private_folder.hpp"
#include "sessions_fixtures.hpp"

namespace document::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ImportablePaths, AreJudgedByTheLastExtensionInAnyCase) {
    // Only the last extension counts, so "archive.tar.psd" is judged as psd. A name that is
    // nothing but ".png" has no extension by the rules of std::filesystem, and a path ending in a
    // slash, "." or ".." names no file with one. Packages are not importable either, since they
    // are opened instead.
    const std::pair<const char*, bool> cases[] = {
        {"/m/clip.MOV", true},     {"/m/archive.tar.psd", true}, {"/m/.png", false},    {"/m/look.cube", false},
        {"/m/profile.icc", false}, {"/m/anim.Lottie", true},     {"/m/noext", false},   {"/m/trail.", false},
        {"/m/png/..", false},      {"/m/a.bkinema", false},      {"/", false},          {"/m/plate.EXR", true},
        {"/m/sky.hdr", true},      {"/m/clip.mp4/", false},      {"/m/a.png/.", false},
    };
    for (const auto& [path, importable] : cases) EXPECT_EQ(is_importable_path(path), importable) << path;
    EXPECT_TRUE(is_package_path("/m/Intro.BKINEMA"));
}

class Opening : public SessionsFixture {
protected:
    // A package of one composition named `comp_name` at `path`.
    void write_package(const fs::path& path, const std::string& comp_name) {
        model::Project p = project_of({comp_at(1, {30, 1}, 10)});
        model::mut(p.comps, 0).name = comp_name;
        // The contents are built from a session made just for this, so writing a package leaves
        // the documents of the test untouched.
        auto contents = document_value(session_of(std::move(p)));
        // A failed ASSERT leaves only this helper; the calling test runs on and fails at its own
        // checks.
        ASSERT_TRUE(contents.has_value());
        ASSERT_THAT(write_project(path, *contents, false), Succeeded());
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("sessions-open").value();
};

// Given by its full path, or by a name relative to the working folder; stored by its
// absolute path without "." or ".." in it.
TEST_F(Opening, APackageIsReadAddedUnchangedAndRemembered) {
    const fs::path path = folder_ / "Intro.bkinema";
    write_package(path, "Main");
    // The working folder belongs to the whole process. It is put back right after open_path and
    // before the first ASSERT, so that a failure cannot leave later tests in the private folder.
    const fs::path working = fs::current_path();
    // The last form climbs out of the working folder and back in by its name, so its \"..\" has to
    // be resolved for the stored path to match.
    for (const fs::path& given : {path, fs::path("Intro.bkinema"), fs::path("./Intro.bkinema"),
                                  ".." / folder_.path().filename() / "Intro.bkinema"}) {
        SCOPED_TRACE(given.native());
        Documents list;
        // The host is shared by all rounds while the list is new in each, so the toasts have to be
        // cleared by hand.
        host.toasts.clear();
        fs::current_path(folder_.path());
        open_path(list, host, given);
        fs::current_path(working);

        ASSERT_EQ(list.sessions.size(), 1u);
        const DocumentSession& opened = list.sessions[0];
        EXPECT_EQ(opened.name, "Intro.bkinema");
        EXPECT_EQ(opened.path, path);
        EXPECT_EQ(opened.template_origin, kNoTemplateOrigin);
        EXPECT_TRUE(is_unchanged(opened));
        EXPECT_EQ(current_project(opened).comps[0].name, "Main");
        // The recent list holds the canonical path, with links resolved, whereas the session keeps
        // the absolute path as given. The two differ when the private folder itself lies behind a
        // link.
        EXPECT_THAT(list.recent_files, ElementsAre(fs::canonical(path)));
        EXPECT_THAT(host.toasts, IsEmpty());
    }
}

TEST_F(Opening, AnOpenPathOnlyActivatesItsDocumentEvenThroughALink) {
    const fs::path path = folder_ / "Intro.bkinema";
    const fs::path link = folder_ / "links" / "Linked.bkinema";
    fs::create_directory(folder_ / "links");
    fs::create_symlink(path, link);
    // Opened by its path first and by the link later, and the other way round.
    for (const auto& order : {std::pair(path, link), std::pair(link, path)}) {
        SCOPED_TRACE(order.first.native());
        documents = Documents();
        write_package(path, "Main");
        open_path(documents, host, order.first);
        // The edit exists only in memory, so reading the package again would show as a lost name.
        rename_comp(session(0), "Edited", host.clock);
        // Takes over as the current document, so that the activation below can be seen.
        add("other");
        write_package(path, "Changed on disk");  // not read again

        open_path(documents, host, order.second);
        // A third spelling of the same file: down into the folder of links and up again.
        open_path(documents, host, folder_ / "links" / ".." / "Intro.bkinema");
        EXPECT_EQ(documents.sessions.size(), 2u);
        EXPECT_EQ(documents.current, 0u);
        EXPECT_EQ(current_project(session(0)).comps[0].name, "Edited");
        EXPECT_THAT(host.toasts, IsEmpty());
    }
}

TEST_F(Opening, AFailedPackageOrAnUnknownKindIsToldAndChangesNothing) {
    // Exists but is no package, so it gets past the extension and fails while being read.
    std::ofstream(folder_ / "junk.bkinema") << "not a package";
    write_package(folder_ / "Intro.bkinema", "Main");
    open_path(documents, host, folder_ / "junk.bkinema");
    open_path(documents, host, folder_ / "absent.bkinema");
    open_path(documents, host, folder_ / "look.cube");
    // The system would read the name up to the zero byte: the package beside it.
    open_path(documents, host, (folder_ / "Intro.bkinema").native() + std::string(1, '\0') + ".bkinema");
    EXPECT_TRUE(documents.sessions.empty());
    EXPECT_TRUE(documents.recent_files.empty());
    // One toast per call, in call order. The absent file's message goes on with a reason in
    // brackets; the last two are turned down by their kind before anything is read.
    ASSERT_EQ(host.toasts.size(), 4u);
    EXPECT_EQ(host.toasts[0], "The project could not be opened.");
    EXPECT_THAT(host.toasts[1], ::testing::StartsWith("The project could not be opened. ("));
    EXPECT_EQ(host.toasts[2], "This kind of file cannot be opened here.");
    EXPECT_EQ(host.toasts[3], "This kind of file cannot be opened here.");
}

// "recent.json" holds UTF-8 text only; the list in memory keeps every path.
TEST_F(Opening, ARecentPathThatIsNotUtf8IsRememberedButNotStored) {
    const platform::PrivateFolder data = platform::PrivateFolder::create("sessions-open-data").value();
    host.data = data.path();
    // The byte FF occurs in no valid UTF-8 text. The hex escape ends at the full stop, which is
    // not a hex digit.
    const fs::path odd = folder_ / "Odd\xFF.bkinema";
    const fs::path intro = folder_ / "Intro.bkinema";
    write_package(odd, "Odd");
    write_package(intro, "Main");
    open_path(documents, host, odd);
    open_path(documents, host, intro);
    ASSERT_EQ(documents.sessions.size(), 2u);
    // The latest opened file comes first.
    EXPECT_THAT(documents.recent_files, ElementsAre(fs::canonical(intro), fs::canonical(odd)));

    const auto stored = platform::json::parse(platform::testing::text_of(data / "recent.json"));
    ASSERT_TRUE(stored);
    std::vector<std::string> paths;
    // Copies the strings out of the parsed file, so that the path left out shows as a missing
    // entry.
    for (const platform::json::Value& p : (*stored)["paths"]) paths.emplace_back(p.str());
    EXPECT_THAT(paths, ElementsAre(fs::canonical(intro).native()));
    // One refresh for each opened file, including the one whose path could not be stored.
    EXPECT_EQ(host.windows_refreshed, 2u);  // other windows show the list too
}

TEST_F(Opening, APictureWithoutADocumentGoesIntoANewBlankOne) {
    // Preset 9 gives 1280 by 720 below, the same size that preset 5 gives in the next test.
    host.prefs.comp_preset = 9;
    host.prefs.comp_seconds = 6;
    // No such file has to exist: the choice is made by the extension, and the fake host just
    // records the request.
    open_path(documents, host, "/pictures/logo.png");

    ASSERT_EQ(documents.sessions.size(), 1u);
    const DocumentSession& blank = session(0);
    EXPECT_EQ(blank.name, "Untitled.bkinema");
    EXPECT_FALSE(blank.path);
    EXPECT_TRUE(is_unchanged(blank));
    const model::Project& project = current_project(blank);
    ASSERT_EQ(project.comps.size(), 1u);
    const model::Composition& comp = project.comps[0];
    EXPECT_EQ(project.main, comp.id);
    EXPECT_EQ(comp.name, "Composition 1");
    EXPECT_EQ(std::pair(comp.width, comp.height), std::pair(1280u, 720u));
    EXPECT_EQ(comp.rate, (model::Rate{30, 1}));
    EXPECT_EQ(comp.duration, 6.0);
    EXPECT_EQ(comp.background, (model::Color{0, 0, 0, 1}));

    ASSERT_EQ(host.imports.size(), 1u);
    // The request names its document by number, so the import can find it later even if the list
    // has changed.
    EXPECT_EQ(host.imports[0].session_number, blank.session_number);
    EXPECT_THAT(host.imports[0].paths, ElementsAre(fs::path("/pictures/logo.png")));
    EXPECT_TRUE(host.imports[0].place_as_layers);
    EXPECT_EQ(blank.pending_imports, 1u);
}

TEST_F(Opening, BlankDocumentsTakeThePreferredPreset) {
    const std::tuple<std::uint64_t, std::uint32_t, std::uint32_t> cases[] = {
        {0, 1920, 1080}, {1, 1080, 1920}, {3, 1080, 1350}, {4, 3840, 2160}, {5, 1280, 720}};
    for (const auto& [preset, width, height] : cases) {
        host.prefs.comp_preset = preset;
        // Each round adds one more document to the same list, so the newest is read from the back.
        new_blank_document(documents, host);
        const model::Composition& comp = current_project(documents.sessions.back()).comps[0];
        EXPECT_EQ(std::pair(comp.width, comp.height), std::pair(width, height)) << preset;
    }
}

TEST_F(Opening, FinishedImportsLowerThePendingCountAndShowTheirDocument) {
    add("a");
    // Three files make three pending imports. Finishing 2 leaves 1, and finishing 5 more stops at
    // 0 instead of going below.
    import_files(documents, host, {"/m/a.png", "/m/b.wav", "/m/c.mov"}, false);
    const std::uint32_t number = session(0).session_number;
    // Takes the view away from the first document, so that finishing its imports has to bring it
    // back.
    add("b");
    DocumentSession* target = finish_imports(documents, host, number, 2);
    ASSERT_EQ(target, &session(0));
    EXPECT_EQ(target->pending_imports, 1u);
    EXPECT_EQ(documents.current, 0u);
    finish_imports(documents, host, number, 5);
    EXPECT_EQ(session(0).pending_imports, 0u);

    close_document(documents, host, 0);
    // The document with this number is closed, so there is nothing to count down and a null
    // pointer comes back.
    EXPECT_EQ(finish_imports(documents, host, number, 1), nullptr);
    show_start_screen(documents, host);
    import_files(documents, host, {"/m/d.png"}, false);
    // With the start screen showing there is no document to import into, so the one request is
    // still that of the first call.
    EXPECT_EQ(host.imports.size(), 1u);
}

}  // namespace
}  // namespace document::testing
