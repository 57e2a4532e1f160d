/*
 * Checks that `listen_to_pointer`, called while a canvas paints, passes pointer moves and releases
 * to the given commands through a weak editor handle. The commands only count their calls, in
 * counters shared by the whole file.
 */
#include "pointer_listeners.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "paint_fixture.hpp"

namespace editor::paint {
namespace {

int moves = 0;
int releases = 0;

void count_move(Editor&, EditorHost&, const gui::MouseMoveEvent&) { ++moves; }
void count_release(Editor&, EditorHost&, const gui::MouseUpEvent&) { ++releases; }

class PointerListenersTest : public testing::PaintTest {
protected:
    // The counters outlive a test, so each one starts by clearing them.
    PointerListenersTest() { moves = releases = 0; }
};

// Each event runs its command once: a listener that ran in the capture phase as well would
// count twice.
TEST_F(PointerListenersTest, EachMoveAndReleaseRunsItsCommandOnceWhileTheEditorLives) {
    std::optional<controller::EditorEntity> editor = make_editor();
    const controller::WeakEditor weak = editor->downgrade();
    gui::Window& w = open_canvas(
        [&](gui::Bounds, gui::Window& win, gui::App&) { listen_to_pointer(win, weak, count_move, count_release); });
    gui::testing::mouse_move(w, {30, 40}, true);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(releases, 0);
    gui::testing::mouse_up(w, {390, 290});
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(releases, 1);

    // Dropping the handle leaves the listeners with a weak one that no longer leads to an editor;
    // the same events must then leave both counts at 1.
    editor.reset();
    gui::testing::mouse_move(w, {10, 10}, true);
    gui::testing::mouse_up(w, {10, 10});
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace editor::paint
