/*
 * Maps a key press to a start screen action, with the control key's shortcuts decided first.
 */
#include "shell/home/start_keys.hpp"

namespace shell::home {

StartKey start_key(const gui::Keystroke& keystroke, std::string_view search_text, bool tour_running) {
    const bool command = keystroke.modifiers.control;
    const bool shift = keystroke.modifiers.shift;
    const std::string_view key = keystroke.key;
    if (command) {
        // Control with shift matches nothing, so those combinations bubble on.
        if (shift) return StartKey::None;
        if (key == "f" || key == "k") return StartKey::FocusSearch;
        if (key == "o") return StartKey::PromptOpen;
        return StartKey::None;
    }
    if (key == "tab") return shift ? StartKey::FocusPrevious : StartKey::FocusNext;
    // Escape works in two steps: with text in the search field it clears that, and only a further
    // press ends a running tour.
    if (key != "escape" || shift) return StartKey::None;
    // Spaces alone still count as text to clear.
    if (!search_text.empty()) return StartKey::ClearSearch;
    return tour_running ? StartKey::EndTour : StartKey::None;
}

}  // namespace shell::home
