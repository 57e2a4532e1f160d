/*
 * Checks the table that turns a keystroke on the start screen into an action. start_key gets the
 * keystroke, the text in the search box and whether a tour is running, and returns a single
 * StartKey; None means that the screen leaves the key alone. Each case builds its keystroke with
 * press() and stands by itself, as no state is carried between cases.
 */
#include "shell/home/start_keys.hpp"

#include <gtest/gtest.h>

#include <string>

namespace shell::home {
namespace {

// With everything released by default, a case names just the keys it holds. Designated
// initialisers must follow the order of these fields.
struct Held {
    bool command = false;
    bool shift = false;
    bool alt = false;
    bool super = false;
};

// `command` is sent as the control modifier and `super` as the platform one, so the super-O case
// proves that the platform key does not pass for command.
gui::Keystroke press(Held held, std::string key) {
    gui::Keystroke keystroke;
    keystroke.modifiers.control = held.command;
    keystroke.modifiers.shift = held.shift;
    keystroke.modifiers.alt = held.alt;
    keystroke.modifiers.platform = held.super;
    keystroke.key = std::move(key);
    return keystroke;
}

TEST(StartKeys, TheFirstMatchingRowDecides) {
    struct Case {
        const char* name;
        Held held;
        const char* key;
        const char* search;
        bool tour;
        StartKey expected;
    };
    // Shift turns a command shortcut or escape off, while alt changes nothing. For escape, the
    // text goes before the tour: with "logo" typed and a tour running it clears the search, and
    // once the box is empty the next escape ends the tour. Two spaces count as text, so the box is
    // not trimmed first.
    const Case cases[] = {
        {"command-F", {.command = true}, "f", "", false, StartKey::FocusSearch},
        {"command-K keeps the typed text", {.command = true}, "k", "logo", false, StartKey::FocusSearch},
        {"command-alt-F is command-F", {.command = true, .alt = true}, "f", "", false, StartKey::FocusSearch},
        {"command-shift-F", {.command = true, .shift = true}, "f", "", false, StartKey::None},
        {"command-O", {.command = true}, "o", "", false, StartKey::PromptOpen},
        {"command-shift-O", {.command = true, .shift = true}, "o", "", false, StartKey::None},
        {"command-P", {.command = true}, "p", "", false, StartKey::None},
        {"command with a longer key name", {.command = true}, "f1", "", false, StartKey::None},
        {"command-escape leaves the search", {.command = true}, "escape", "x", true, StartKey::None},
        {"F alone", {}, "f", "", false, StartKey::None},
        {"super-O is not the command key", {.super = true}, "o", "", false, StartKey::None},
        {"tab", {}, "tab", "", false, StartKey::FocusNext},
        {"shift-tab", {.shift = true}, "tab", "", false, StartKey::FocusPrevious},
        {"escape clears text even with a tour", {}, "escape", "logo", true, StartKey::ClearSearch},
        {"escape clears spaces", {}, "escape", "  ", false, StartKey::ClearSearch},
        {"escape ends the tour", {}, "escape", "", true, StartKey::EndTour},
        {"escape with nothing to do", {}, "escape", "", false, StartKey::None},
        {"shift-escape", {.shift = true}, "escape", "logo", true, StartKey::None},
        {"alt-escape", {.alt = true}, "escape", "logo", false, StartKey::ClearSearch},
        {"enter", {}, "enter", "logo", true, StartKey::None},
    };
    for (const Case& c : cases) EXPECT_EQ(start_key(press(c.held, c.key), c.search, c.tour), c.expected) << c.name;
}

}  // namespace
}  // namespace shell::home
