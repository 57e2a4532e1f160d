#pragma once
// What a key press does on the start screen once the focused element has had it.

#include <cstdint>
#include <string_view>

#include "gui/input/events.hpp"

namespace shell::home {

enum class StartKey : std::uint8_t {
    None,  // not the start screen's: the key bubbles on
    FocusSearch,  // show Home and put the caret into the search field
    PromptOpen,
    FocusNext,
    FocusPrevious,
    ClearSearch,
    EndTour,
};

// The command key (control on this platform) and shift decide; alt, function and the super
// key make no difference. Every answer but `None` stops the key.
StartKey start_key(const gui::Keystroke& keystroke, std::string_view search_text, bool tour_running);

}  // namespace shell::home
