/*
 * Moves the editor's pending points into one log shared by the whole process, leaving the editor's
 * list empty, and then notifies the host.
 */
#include "pen_path_double.hpp"

#include <utility>

#include "editor/commands/pen_path.hpp"

namespace editor::testing {

std::vector<PenFinish>& pen_finishes() {
    static std::vector<PenFinish> finishes;
    return finishes;
}

}  // namespace editor::testing

namespace editor::commands {

void finish_pen_path(Editor& editor, EditorHost& host, bool closed) {
    testing::pen_finishes().push_back({closed, std::exchange(editor.pen_points, {})});
    host.notify();
}

}  // namespace editor::commands
