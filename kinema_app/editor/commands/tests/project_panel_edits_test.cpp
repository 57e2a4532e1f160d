// The project panel's row menus: the compositions and files after each edit, its undo
// step, the references let go of, and each refusal's text.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_feedback.hpp"
#include "editor/commands/project_panel_edits.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "export/png_encode.hpp"

namespace editor::commands {
namespace {

using model::Asset;
using model::AssetKind;
using testing::EditorFixture;
using testing::layer_of;
using testing::solid_layer;

using Ids = std::vector<std::uint64_t>;

// Opens a small project of nested compositions, runs a row-menu command on it and checks the
// document, the selection, the undo steps and the text shown to the user. A loop can call
// open_project for each case, because the newly opened document starts with no undo steps.
// Refusals are caught by running the command inside feedback_of, which tells a direct toast from a
// frame refusal. Replacing a file takes three stages: the command opens a prompt, the answer
// queues background work, and run_next does that work and commits the step.
model::Layer shows(std::uint64_t id, std::uint64_t comp) { return layer_of(id, model::content::Precomp{comp}); }

// Both links are plain layer ids, so they must name layers of the composition that will hold this
// one. The matte is left unset when none is given: layer 5 below hangs on layer 7 by both links,
// layer 11 on layer 8 by its parent only.
model::Layer with_links(model::Layer layer, std::uint64_t parent, std::optional<std::uint64_t> matte = std::nullopt) {
    layer.parent = parent;
    if (matte) layer.matte = model::Matte{*matte};
    return layer;
}

// Layers are appended in the order given, which is bottom to top, so the last one listed is the
// top layer.
model::Composition comp_of(std::uint64_t id, std::string name, std::vector<model::Layer> layers) {
    model::Composition c = testing::comp(id);
    c.name = std::move(name);
    for (model::Layer& layer : layers) c.layers.push_back(std::move(layer));
    return c;
}

struct ProjectPanelTest : EditorFixture {
    // Composition 1 (main, in view) shows 2, which shows 3; 4 is empty. Asset 1 is a
    // picture and a sound, asset 2 a movie. `camera` is composition 1's active camera.
    void open_project(std::optional<std::uint64_t> camera = std::nullopt) {
        // Composition 1's layer ids have gaps on purpose: a next id taken from the count of five
        // layers would be 6, while the largest id gives 12. Ids also repeat between compositions.
        // Layers 5 and 11 point at layers that deleting composition 2 or file 1 takes away, so
        // those edits have links to clear.
        model::Project p = testing::project_of({
            comp_of(1, "Main",
                    {solid_layer(3), shows(7, 2), with_links(solid_layer(5), 7, 7),
                     layer_of(8, model::content::Image{1}), with_links(solid_layer(11), 8)}),
            comp_of(2, "Intro",
                    {shows(1, 3), layer_of(2, model::content::Video{2}), layer_of(4, model::content::Audio{1})}),
            comp_of(3, "Logo", {solid_layer(1)}),
            comp_of(4, "Empty", {}),
        });
        // Asset 1 is used by picture layer 8 in composition 1 and by sound layer 4 in composition
        // 2, so removing it must reach two kinds of content in two compositions.
        p.assets = {Asset{.id = 1, .name = "a.png", .kind = AssetKind::Image, .path = "/a.png"},
                    Asset{.id = 2, .name = "b.mov", .kind = AssetKind::Video, .path = "/b.mov"}};
        // Set before the project is opened, so it is part of the starting state and not an undo
        // step.
        model::mut(p.comps, 0).active_camera = camera;
        open(std::move(p));
        // Layer 3 has no links and uses neither composition 2 nor file 1, so it outlives those
        // deletions and shows whether the selection was kept.
        select({3});
    }
    Ids comp_ids() {
        Ids ids;
        for (const model::Composition& c : project().comps) ids.push_back(c.id);
        return ids;
    }
    // Looks a composition up by id because positions shift after a deletion: without composition
    // 2, composition 3 sits at index 1. The id must exist, as the position is used as an index
    // directly.
    const model::Composition& comp(std::uint64_t id) {
        return project().comps[model::position_of(project().comps, id)];
    }
    Ids layer_ids_of(std::uint64_t id) {
        Ids ids;
        for (const model::Layer& layer : comp(id).layers) ids.push_back(layer.id);
        return ids;
    }
    // Expects exactly one step in the whole history, so call it after a single edit of a newly
    // opened document.
    void expect_step(std::string_view label) {
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), label);
    }
};

TEST_F(ProjectPanelTest, ACompositionRowBringsItIntoViewWithNothingSelected) {
    open(testing::project_of({testing::comp(1), testing::comp(2)}));
    // Gives the command a selection to clear; otherwise the empty selection below would prove
    // nothing.
    select({1});
    view_comp(editor, host, 2);
    EXPECT_EQ(session().comp_in_view, 2u);
    EXPECT_TRUE(session().selection.layers.empty());
    EXPECT_EQ(session().comp_tabs.back(), 2u);
    // Changing the view is session state and not an edit of the document, so there is nothing to
    // undo.
    EXPECT_EQ(steps(), 0u);
}

TEST_F(ProjectPanelTest, ACompositionLayerGoesOnTopWithTheNextIdOfItsComposition) {
    struct Case {
        const char* name;
        std::uint64_t in_view;
        std::uint64_t added;
        std::uint64_t id;
    };
    // Composition 1 goes up to layer 11, so the new layer is 12. Composition 3 holds only layer 1,
    // so it gets 2 whatever ids the others use. Composition 4 is empty and starts at 1.
    const std::vector<Case> cases = {
        {"after the largest id", 1, 4, 12},
        {"ids of other compositions do not count", 3, 4, 2},
        {"into an empty composition", 4, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_project();
        // Set directly instead of through view_comp, so layer 3 stays selected and the command
        // itself has to replace the selection.
        session().comp_in_view = c.in_view;
        add_composition_layer(editor, host, c.added);
        const model::Layer& top = comp(c.in_view).layers.back();
        EXPECT_EQ(top.id, c.id);
        EXPECT_EQ(top.content, model::Content(model::content::Precomp{c.added}));
        EXPECT_EQ(session().selection.layers, Ids{c.id});
        expect_step("Add layer");
    }
}

TEST_F(ProjectPanelTest, ACompositionThatWouldHoldItselfIsRefusedByAToastOnly) {
    struct Case {
        const char* name;
        std::uint64_t in_view;
        std::uint64_t added;
    };
    // Composition 1 shows 2 and 2 shows 3. Adding 1 to 2 would close the loop 1, 2, 1, and adding
    // 1 to 3 the loop 1, 2, 3, 1. The last case passes only if the search follows nested
    // compositions all the way down.
    const std::vector<Case> cases = {{"itself", 1, 1}, {"holds it", 2, 1}, {"holds it deeper", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_project();
        session().comp_in_view = c.in_view;
        EXPECT_EQ(testing::feedback_of(host, [&] { add_composition_layer(editor, host, c.added); }),
                  testing::direct_toast("That would put a composition inside itself."));
        EXPECT_EQ(steps(), 0u);
    }
    open_project();
    // An id that names no composition is reported as a frame refusal, not as the direct toast used
    // for a loop.
    EXPECT_EQ(testing::feedback_of(host, [&] { add_composition_layer(editor, host, 9); }),
              testing::frame_refusal("That composition is gone."));
}

TEST_F(ProjectPanelTest, ADuplicateIsAppendedAsACopyUnderTheNextId) {
    open_project();
    duplicate_composition(editor, host, 2);
    EXPECT_EQ(comp_ids(), (Ids{1, 2, 3, 4, 5}));
    EXPECT_EQ(comp(5).name, "Intro copy");
    // The layers are equal down to their ids, which need to be unique only within one composition.
    // The copy therefore still shows composition 3 itself, not a copy of it.
    EXPECT_EQ(comp(5).layers, comp(2).layers);
    // Duplicating neither opens the copy nor touches the selection.
    EXPECT_EQ(session().comp_in_view, 1u);
    EXPECT_EQ(session().selection.layers, Ids{3});
    expect_step("Duplicate composition");

    EXPECT_EQ(testing::feedback_of(host, [&] { duplicate_composition(editor, host, 9); }),
              testing::frame_refusal("That composition is gone."));
}

TEST_F(ProjectPanelTest, DeletingACompositionRemovesTheLayersShowingItAndWhatPointedAtThem) {
    open_project();
    delete_composition(editor, host, 2);
    EXPECT_EQ(comp_ids(), (Ids{1, 3, 4}));
    // Layer 7 showed composition 2, so it goes too; the others keep their order.
    EXPECT_EQ(layer_ids_of(1), (Ids{3, 5, 8, 11}));
    // Layer 5 had layer 7 as both parent and matte. It survives, but both links must be cleared or
    // they would name a layer that no longer exists.
    const model::Layer& linked = comp(1).layers[1];
    EXPECT_EQ(linked.parent, std::nullopt);
    EXPECT_EQ(linked.matte, std::nullopt);
    // Layer 11 hangs on layer 8, which stays, so only links to removed layers may be cleared.
    EXPECT_EQ(comp(1).layers[3].parent, 8u);
    EXPECT_EQ(project().main, 1u);
    EXPECT_EQ(session().selection.layers, Ids{3});
    expect_step("Delete composition");
    // A single undo brings the composition back at its old place in the list, not at the end.
    ASSERT_TRUE(document::undo_redo(session(), true, host.now(), false));
    EXPECT_EQ(comp_ids(), (Ids{1, 2, 3, 4}));
}

// Composition 1's layer 7 shows composition 2 and its layer 8 shows file 1.
TEST_F(ProjectPanelTest, TheActiveCameraGoesWithItsLayerOnly) {
    struct Case {
        std::uint64_t camera;
        bool delete_comp;  // else the file goes
        std::optional<std::uint64_t> after;
    };
    // Camera 7 goes with composition 2 and camera 8 with file 1. Camera 3 is touched by neither
    // deletion and must stay set in both cases.
    for (const Case& c :
         {Case{7, true, std::nullopt}, Case{8, false, std::nullopt}, Case{3, true, 3u}, Case{3, false, 3u}}) {
        SCOPED_TRACE(::testing::Message() << c.camera << " " << c.delete_comp);
        open_project(c.camera);
        if (c.delete_comp) {
            delete_composition(editor, host, 2);
        } else {
            remove_file(editor, host, 1);
        }
        EXPECT_EQ(comp(1).active_camera, c.after);
    }
}

TEST_F(ProjectPanelTest, DeletingTheMainCompositionMakesTheFirstRemainingOneMain) {
    open_project();
    delete_composition(editor, host, 1);
    EXPECT_EQ(comp_ids(), (Ids{2, 3, 4}));
    // Composition 1 was both main and in view, so both references have to move to a composition
    // that still exists, here 2.
    EXPECT_EQ(project().main, 2u);
    EXPECT_EQ(session().comp_in_view, 2u);
    EXPECT_EQ(layer_ids_of(2), (Ids{1, 2, 4}));
}

TEST_F(ProjectPanelTest, DeletingTheLastOrAGoneCompositionIsRefused) {
    // With a single composition in the project, deleting it would leave nothing to be main or in
    // view.
    open(testing::project_with({solid_layer(1)}));
    EXPECT_EQ(testing::feedback_of(host, [&] { delete_composition(editor, host, 1); }),
              testing::frame_refusal("That value cannot be used."));
    EXPECT_EQ(comp_ids(), Ids{1});
    open_project();
    EXPECT_EQ(testing::feedback_of(host, [&] { delete_composition(editor, host, 9); }),
              testing::frame_refusal("That composition is gone."));
    EXPECT_EQ(steps(), 0u);
}

TEST_F(ProjectPanelTest, RemovingAFileRemovesEveryLayerUsingItInEveryComposition) {
    open_project();
    remove_file(editor, host, 1);
    ASSERT_EQ(project().assets.size(), 1u);
    EXPECT_EQ(project().assets[0].id, 2u);
    // Layer 8 showed the picture and is gone; layer 11 moves to index 3 and loses its parent link
    // to it.
    EXPECT_EQ(layer_ids_of(1), (Ids{3, 7, 5, 11}));
    EXPECT_EQ(comp(1).layers[3].parent, std::nullopt);
    // Composition 2 is not in view, yet its sound layer 4 is removed as well because it uses the
    // same file.
    EXPECT_EQ(layer_ids_of(2), (Ids{1, 2}));
    expect_step("Remove file");
}

TEST_F(ProjectPanelTest, RemovingAFileThatIsGoneIsRefused) {
    open_project();
    EXPECT_EQ(testing::feedback_of(host, [&] { remove_file(editor, host, 9); }),
              testing::frame_refusal("There is nothing to do here."));
    open(testing::project_with({solid_layer(1)}));
    // Id 0 is refused in the same way as any other id that names no file.
    EXPECT_EQ(testing::feedback_of(host, [&] { remove_file(editor, host, 0); }),
              testing::frame_refusal("There is nothing to do here."));
    EXPECT_EQ(steps(), 0u);
}

// A 1 x 1 picture written where the prompt will answer.
std::filesystem::path write_picture(const std::string& name) {
    const std::vector<std::uint8_t> pixel = {255, 0, 0, 255};
    const auto png = exports::encode_png_rgba8(1, 1, pixel);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is handed out. Binary mode keeps the bytes as encoded on platforms that translate
    // line ends.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    return path;
}

TEST_F(ProjectPanelTest, AReplacementFileIsAskedForThenReadInTheBackground) {
    open_project();
    // The background work really reads the picked file, so it has to exist and be a picture like
    // asset 1.
    const std::filesystem::path picked = write_picture("project_panel_replacement.png");
    prompt_replace_file(editor, host, 1);
    ASSERT_EQ(host.open_prompts.size(), 1u);
    EXPECT_EQ(host.open_prompts[0].options, (OpenPrompt{true, false, false, "Replace file"}));
    host.open_prompts[0].answered(editor, host, {picked});
    // Answering the prompt only queues the read; the document changes when run_next carries it
    // out.
    EXPECT_EQ(steps(), 0u);
    ASSERT_TRUE(host.documents.run_next());
    // The asset keeps its id, so layers that name asset 1 go on to use the new file.
    EXPECT_EQ(project().assets[0].id, 1u);
    EXPECT_EQ(project().assets[0].path, picked.string());
    expect_step("Replace file");
}

TEST_F(ProjectPanelTest, AReplacementThatCannotBeReadAsksForOneOfTheSameKind) {
    open_project();
    // The count is taken first so that toasts shown earlier do not matter.
    const std::size_t shown = toasts().size();
    prompt_replace_file(editor, host, 1);
    host.open_prompts[0].answered(editor, host, {});  // cancelled
    // An empty answer queues no work, so run_next has nothing to run.
    EXPECT_FALSE(host.documents.run_next());
    EXPECT_EQ(toasts().size(), shown);

    prompt_replace_file(editor, host, 1);
    // Answered prompts stay in the list, so the second one is at index 1. The missing file is
    // still queued, and the failure shows only once the read runs.
    host.open_prompts[1].answered(editor, host, {std::filesystem::path(::testing::TempDir()) / "no such file.png"});
    ASSERT_TRUE(host.documents.run_next());
    EXPECT_EQ(toasts().back(), "Pick a file of the same kind: a picture for a picture, a video for a video.");
    EXPECT_EQ(project().assets[0].path, "/a.png");
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
