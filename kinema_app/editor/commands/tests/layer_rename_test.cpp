// Ending a layer's rename in place: the name the layer keeps, the one step it makes, and the
// ends that change nothing.

#include "editor/commands/layer_rename.hpp"

#include <string>

#include <gtest/gtest.h>

#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::named;
using testing::project_with;
using testing::solid_layer;

// Runs the two ways a rename ends, accepted text and cancelling, against a document whose layer 2
// already has a rename under way. The rename lives in the editor as a layer id with its text, and
// the view it began in is kept beside it. Ending it compares both with the call and the current
// view before a name changes. The tests then read the layer names, the history steps and the
// toasts.
struct LayerRenameTest : EditorFixture {
    void SetUp() override {
        open(project_with({named(solid_layer(1), "Back"), named(solid_layer(2), "Title")}));
        editor.rename = LayerRename{2, "Title"};
        // The view can be read only once a document is open, so open() comes first.
        editor.rename_of = *current_view(editor);
    }
};

// Repeats whole pieces, so a character of several bytes stays intact: 250 of the two-byte é make
// 500 bytes, and the cut at 200 characters leaves 400.
std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST_F(LayerRenameTest, TheTypedTextTrimmedAndCutBecomesTheNameInOneStep) {
    const struct {
        const char* what;
        std::string typed;
        std::string name;
    } cases[] = {
        {"plain", "Intro", "Intro"},
        {"white space at the ends", " \t Intro card\u3000 ", "Intro card"},
        {"only white space", "   ", ""},
        {"long, cut by characters", repeated("\u00e9", 250), repeated("\u00e9", 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each call ends the rename, so every case starts a new one. The document is shared, which
        // is why steps are counted from before the call.
        editor.rename = LayerRename{2, "Title"};
        editor.rename_of = *current_view(editor);
        const std::size_t before = steps();
        rename_layer_from_input(editor, host, 2, c.typed);
        EXPECT_FALSE(editor.rename);
        EXPECT_EQ(layer(2).name, c.name);
        EXPECT_EQ(layer(1).name, "Back");
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), "Rename");
    }
    EXPECT_TRUE(toasts().empty());
}

// An input reports the end of editing more than once (Enter, then the loss of focus when it
// goes away): only the first, while its rename is under way, renames.
TEST_F(LayerRenameTest, AnEndWithoutItsRenameUnderWayChangesNothing) {
    rename_layer_from_input(editor, host, 2, "Intro");
    rename_layer_from_input(editor, host, 2, "Again");
    EXPECT_EQ(layer(2).name, "Intro");
    EXPECT_EQ(steps(), 1u);

    // The rename under way is now layer 1's, so neither an end nor a cancel for layer 2 may touch
    // it.
    editor.rename = LayerRename{1, "Back"};
    editor.rename_of = *current_view(editor);
    rename_layer_from_input(editor, host, 2, "Other");
    cancel_layer_rename(editor, host, 2);
    EXPECT_EQ(editor.rename, (LayerRename{1, "Back"}));
    EXPECT_EQ(layer(2).name, "Intro");
    EXPECT_EQ(steps(), 1u);
}

TEST_F(LayerRenameTest, CancellingKeepsTheName) {
    cancel_layer_rename(editor, host, 2);
    EXPECT_FALSE(editor.rename);
    EXPECT_EQ(layer(2).name, "Title");
    EXPECT_EQ(steps(), 0u);
}

TEST_F(LayerRenameTest, AGoneLayerOrCompositionIsRefusedAndTheRenameEnds) {
    const struct {
        const char* what;
        std::uint64_t layer;
        std::uint64_t comp_in_view;
    } cases[] = {{"no such layer", 9, 1}, {"no such composition", 2, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session().comp_in_view = c.comp_in_view;
        editor.rename = LayerRename{c.layer, ""};
        // Taken after the view is set, so the views match and the refusal comes from the missing
        // layer or composition.
        editor.rename_of = *current_view(editor);
        const std::size_t toasted = toasts().size();
        rename_layer_from_input(editor, host, c.layer, "Intro");
        EXPECT_FALSE(editor.rename);
        EXPECT_EQ(steps(), 0u);
        EXPECT_EQ(toasts().size(), toasted + 1);
    }
}

// After an undo that shows another composition, the same id names another layer there.
TEST_F(LayerRenameTest, ARenameEndedInAnotherViewRenamesNothing) {
    // SetUp recorded composition 1, so this view no longer matches and the rename ends without a
    // toast.
    session().comp_in_view = 9;
    rename_layer_from_input(editor, host, 2, "Intro");
    EXPECT_FALSE(editor.rename);
    EXPECT_EQ(steps(), 0u);
    EXPECT_TRUE(toasts().empty());
    session().comp_in_view = 1;
    EXPECT_EQ(layer(2).name, "Title");
}

TEST_F(LayerRenameTest, WithoutADocumentTheRenameJustEnds) {
    // The rename is held outside the sessions, so it outlives them and still has to be cleared.
    editor.documents.sessions.clear();
    editor.documents.current.reset();
    rename_layer_from_input(editor, host, 2, "Intro");
    EXPECT_FALSE(editor.rename);
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
}  // namespace editor::commands
