// The importer's answers: assets reused by path, layers on top of the composition in view,
// the toasts of what was added, left out and not read, and a document closed meanwhile.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/import_results.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Assets arrive with id 7, which the document does not keep: it hands out its own, as the checks
// for 1 and 2 show.
model::Asset picture(std::string path) {
    return model::Asset{
        .id = 7, .name = "p.png", .kind = model::AssetKind::Image, .path = std::move(path), .width = 10, .height = 10};
}

// A project of one composition (id 1, "Logo") holding one solid.
importing::ImportedProject lottie(std::vector<std::string> warnings) {
    // Its composition has the same id as the one in the open document, so an import that kept ids
    // would clash.
    model::Project p = project_with({solid_layer(1)});
    model::mut(p.comps, 0).name = "Logo";
    return {std::move(p), std::move(warnings)};
}

struct ImportResultsTest : EditorFixture {
    void SetUp() override {
        open(project_with({solid_layer(1)}));
        // Three files are taken to be on their way, as many as the first test hands over, which
        // then expects the count to be back at 0.
        session().pending_imports = 3;
    }
    std::uint32_t number() { return session().session_number; }
    // The last `n` toasts: before them the document may say its new files are not on disk.
    std::vector<std::string> last_toasts(std::size_t n) {
        const auto& all = toasts();
        return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
    }
};

TEST_F(ImportResultsTest, FilesThatCouldNotBeReadAreNamedAfterWhatWasAdded) {
    // One broken file does not hold back the others: the two pictures go in as a single step, and
    // the third is named by the last part of its path. The last argument, false, adds assets
    // without layers.
    add_import_results(editor, host, number(),
                       {{"/in/a.png", picture("/in/a.png")},
                        {"/in/b.png", picture("/in/b.png")},
                        {"/in/c.png", importing::import_failure("broken")}},
                       false);
    EXPECT_EQ(last_toasts(3), (std::vector<std::string>{
                                  "Some files of this project were not found. Use Find moved files in the File menu.",
                                  "2 files added.", "These files could not be read: c.png"}));
    ASSERT_EQ(project().assets.size(), 2u);
    EXPECT_EQ(project().assets[0].id, 1u);
    EXPECT_EQ(project().assets[1].id, 2u);
    EXPECT_EQ(layer_ids(), std::vector<std::uint64_t>{1});
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Add files");
    EXPECT_EQ(session().pending_imports, 0u);
}

TEST_F(ImportResultsTest, TheSamePictureTwiceIsOneAssetShownByTwoNewLayers) {
    select({1});
    // The path identifies a picture here, even within one call: the second file reuses asset 1 but
    // still gets its own layer. The toast counts files, not assets, and the selection moves from
    // layer 1 to the two new layers.
    add_import_results(editor, host, number(),
                       {{"/in/a.png", picture("/in/a.png")}, {"/in/a.png", picture("/in/a.png")}}, true);
    ASSERT_EQ(project().assets.size(), 1u);
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(std::get<model::content::Image>(layer(2).content).asset, 1u);
    EXPECT_EQ(std::get<model::content::Image>(layer(3).content).asset, 1u);
    EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{2, 3}));
    EXPECT_EQ(last_toasts(1), std::vector<std::string>{"2 files added."});
}

TEST_F(ImportResultsTest, AnEmbeddedAssetOfTheSamePathIsNotReused) {
    model::Asset embedded = picture("/in/a.png");
    embedded.embedded = model::Embedded{"image/png"};
    add_import_results(editor, host, number(), {{"/in/a.png", embedded}}, false);
    // The same path, but now without embedded data, so the asset already there does not count as
    // this file and a second one is added.
    add_import_results(editor, host, number(), {{"/in/a.png", picture("/in/a.png")}}, false);
    EXPECT_EQ(project().assets.size(), 2u);
}

TEST_F(ImportResultsTest, AnImportedProjectBecomesACompositionShownOnTopWithWhatItLeftOut) {
    select({1});
    // Both files hold a composition called Logo, and each becomes a composition of its own with a
    // layer showing it. What they left out is merged into one toast, sorted and without repeats,
    // so "masks" appears once although it was reported twice.
    add_import_results(
        editor, host, number(),
        {{"/in/a.json", lottie({"masks", "expressions", "masks"})}, {"/in/b.json", lottie({"3D layers"})}}, true);
    ASSERT_EQ(project().comps.size(), 3u);
    EXPECT_EQ(project().comps[1].name, "Logo");
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(std::get<model::content::Precomp>(layer(2).content).comp, project().comps[1].id);
    EXPECT_EQ(std::get<model::content::Precomp>(layer(3).content).comp, project().comps[2].id);
    EXPECT_EQ(last_toasts(2),
              (std::vector<std::string>{
                  "2 files added.", "The Lottie file has things this app leaves out: 3D layers, expressions, masks"}));
}

TEST_F(ImportResultsTest, WithTheCompositionInViewGoneLayersAreRefusedAndNothingIsAdded) {
    // No composition has id 9. The import is refused as a whole, so the asset is not left behind
    // without its layer.
    session().comp_in_view = 9;
    add_import_results(editor, host, number(), {{"/in/a.png", picture("/in/a.png")}}, true);
    EXPECT_EQ(toasts(), std::vector<std::string>{"That composition is gone."});
    EXPECT_TRUE(project().assets.empty());
    EXPECT_EQ(steps(), 0u);
}

// A project whose largest asset or layer id is the last there is takes no new one.
TEST_F(ImportResultsTest, WithNoIdLeftTheImportIsRefusedAndNothingIsLeftOutLoudly) {
    struct Case {
        const char* name;
        bool last_asset_id;
        bool last_layer_id;
        ImportedFile file;
    };
    // Adding 1 to this id would wrap round to 0.
    const std::uint64_t last = std::numeric_limits<std::uint64_t>::max();
    // In the Layer case the asset could get an id but the layer could not, and the asset must not
    // stay. The Lottie case expects the refusal alone, without the toast about masks.
    for (const Case& c : {Case{"Asset", true, false, {"/in/a.png", picture("/in/a.png")}},
                          Case{"Layer", false, true, {"/in/a.png", picture("/in/a.png")}},
                          Case{"ProjectWithWarnings", true, false, {"/in/a.json", lottie({"masks"})}}}) {
        SCOPED_TRACE(c.name);
        model::Project p = project_with({solid_layer(c.last_layer_id ? last : 1)});
        if (c.last_asset_id)
            p.assets.push_back(model::Asset{.id = last, .name = "x.png", .embedded = model::Embedded{"image/png"}});
        open(std::move(p));
        host.documents.toasts.clear();
        std::vector<ImportedFile> files;
        files.push_back(c.file);
        add_import_results(editor, host, number(), std::move(files), true);
        EXPECT_EQ(toasts(), std::vector<std::string>{"That value cannot be used."});
        EXPECT_EQ(project().assets.size(), c.last_asset_id ? 1u : 0u);
        EXPECT_EQ(project().comps.size(), 1u);
        EXPECT_EQ(steps(), 0u);
    }
}

TEST_F(ImportResultsTest, ADocumentClosedMeanwhileGetsNothingAndAnotherBecomesCurrent) {
    const std::uint32_t first = number();
    open(project_with({}));
    // No open document has number 99, so the answer is dropped without a toast. The next one is
    // for the first document, which is still open behind the second: applying it makes that
    // document current, and project() then reads it.
    add_import_results(editor, host, 99, {{"/in/a.png", picture("/in/a.png")}}, false);
    EXPECT_TRUE(toasts().empty());
    add_import_results(editor, host, first, {{"/in/a.png", picture("/in/a.png")}}, false);
    EXPECT_EQ(session().session_number, first);
    EXPECT_EQ(project().assets.size(), 1u);
}

}  // namespace
}  // namespace editor::commands
