#pragma once
// The composition sheet: name, size, frame rate, length, background and dizore-blur shutter
// of a new project, a new composition or the composition in view. Its OK ("Create" or
// "Apply") opens the new document or commits one undo step. In the settings of a
// composition, a rate or a background the user did not touch stays as the composition has it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor_host.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/app/app.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "model/project.hpp"

namespace editor::sheets {

// The frame rate shown for each rate: its place among the choices, 30 fps for any other.
std::size_t rate_index_of(const model::Rate& rate);

// The numbers a sheet opened with: what its sliders reset to.
struct CompSheetNumbers {
    double width = 0;
    double height = 0;
    double seconds = 10;
    double shutter_angle = 180;
};

struct CompSheet {
    controller::WeakEditor editor;
    gui::Entity<gui_kit::InputState> name_input;
    double width = 0;
    double height = 0;
    std::size_t rate_index = 4;
    double seconds = 10;
    double shutter_angle = 180;
    std::array<std::uint8_t, 3> background{0, 0, 0};
    CompSheetMode mode = CompSheetMode::NewProject;
    // The settings of a composition: what it opened with, and whether the user changed the
    // rate or the background since.
    bool settings_of_comp = false;
    std::string opened_name;
    bool rate_touched = false;
    bool background_touched = false;
    bool rate_listed = true;  // the composition's rate is one of the choices
    CompSheetNumbers opened;
    bool confirmed = false;  // OK was clicked

    gui::AnyElement render(gui::Window& window, gui::Context<CompSheet>& cx);
};

// Opens the sheet over `window`: the composition in view's values for its settings, else a
// new composition's from the preferences. Nothing once the editor is gone.
void open_comp_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor, CompSheetMode mode);

}  // namespace editor::sheets
