#pragma once
// The welcome sheet of a first start: a card over the shaded start screen that greets the
// user, asks how they want to start and offers the UI language and the appearance. The two
// settings are stored and applied the moment they are picked; the mode is the caller's to
// keep until the sheet ends. The sheet keeps nothing but its controls' focus handles.

#include <optional>
#include <string>

#include "gui/app/app.hpp"
#include "gui/color.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "ui/handler.hpp"

namespace shell::home {

// What the start screen hands the sheet, anew every frame.
struct WelcomeSheet {
    std::string display_name;  // for "{app}"
    std::string craft_name;  // for "{craft}"
    gui::Hsla accent;  // the header tile's ground
    std::string icon;  // the application's icon asset, drawn in the header tile
    bool advanced_choice = false;  // false selects the "new" card, true the "pro" card
    ui::ValueHandler<bool> choose;  // a card was chosen: true for "pro"
    ui::ValueHandler<bool> finish;  // the sheet ends: true for Start, false for Skip
    std::optional<gui::FocusHandle> focus;  // the shade tracks it, for the keyboard to stay inside
    bool take_focus = false;  // the selected card takes the keyboard in this frame
};

// The shade "welcome" over the whole start screen with the sheet centred on it. The shade
// takes every pointer event; Escape inside it ends the sheet like Skip.
gui::AnyElement render_welcome_sheet(WelcomeSheet sheet, gui::Window& window, gui::App& app);

// One of the sheet's choices as a radio button card `id`: the icon in a tile, the title over
// the description, drawn in the selection colours while `selected`. A click, or Enter or
// Space while it has focus, runs `on_choose`.
gui::Div welcome_choice_card(std::string id, std::string icon, std::string title, std::string description,
                             bool selected, ui::Handler on_choose, gui::Window& window, gui::App& app);

}  // namespace shell::home
