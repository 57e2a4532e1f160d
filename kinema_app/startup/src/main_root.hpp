#pragma once
// The main window's root view: it holds the editor for the life of the window, carries the
// editor's key context, its action listeners and the window's own (the shell's window
// actions, the files dropped on the window).

#include "editor/controller/editor_entity.hpp"
#include "gui/element/view.hpp"
#include "gui/input/focus.hpp"
#include "gui/window/window.hpp"

namespace startup {

struct MainRoot {
    editor::controller::EditorEntity editor;
    gui::FocusHandle focus;  // the editor view's own, so that its keys reach it

    gui::AnyElement render(gui::Window& window, gui::Context<MainRoot>& cx);
};

}  // namespace startup
