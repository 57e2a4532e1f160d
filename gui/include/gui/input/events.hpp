#pragma once
// The input events windows receive: mouse, scroll, keys, modifiers and files dropped from
// outside, in window coordinates (logical pixels).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gui/geometry.hpp"

namespace gui {

enum class MouseButton : std::uint8_t { Left, Right, Middle, Back, Forward };

// `platform` is the Super key; the bindings' "cmd" means control here.
struct Modifiers {
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool platform = false;
    bool function = false;
    bool any() const { return control || alt || shift || platform || function; }
    bool operator==(const Modifiers&) const = default;
};

struct MouseDownEvent {
    MouseButton button = MouseButton::Left;
    Point position;
    Modifiers modifiers;
    int click_count = 1;  // 2 for the second press of a double click, and so on
};

struct MouseUpEvent {
    MouseButton button = MouseButton::Left;
    Point position;
    Modifiers modifiers;
    int click_count = 1;
};

struct MouseMoveEvent {
    Point position;
    std::optional<MouseButton> pressed_button;
    Modifiers modifiers;
    bool dragging() const { return pressed_button == MouseButton::Left; }
};

struct MouseExitEvent {
    Point position;
    Modifiers modifiers;
};

// Pixel deltas come from touchpads, line deltas from wheels; positive y scrolls the content
// down (towards its start).
struct ScrollDelta {
    enum class Kind : std::uint8_t { Pixels, Lines };
    Kind kind = Kind::Pixels;
    Point value;
    Point pixels(float line_height) const {
        return kind == Kind::Pixels ? value : Point{value.x * line_height, value.y * line_height};
    }
};

struct ScrollWheelEvent {
    Point position;
    ScrollDelta delta;
    Modifiers modifiers;
};

// A key with its modifiers. `key` is a lower-case name ("a", "enter", "left", "f5", ",");
// `key_char` the text it types, when it types one.
struct Keystroke {
    Modifiers modifiers;
    std::string key;
    std::optional<std::string> key_char;

    // Reads the binding notation: modifiers and key joined by "-" ("cmd-shift-z", "cmd--").
    // "cmd" and "secondary" mean control on this platform, "super" the platform key.
    static std::optional<Keystroke> parse(std::string_view text);
    // Whether a typed keystroke is the one a binding names: the same key and modifiers, or,
    // for a binding without shift, the character typed with shift ("*" typed as shift-8).
    bool matches(const Keystroke& typed) const {
        if (key == typed.key && modifiers == typed.modifiers) return true;
        if (!typed.modifiers.shift || modifiers.shift || typed.key_char != key) return false;
        Modifiers unshifted = typed.modifiers;
        unshifted.shift = false;
        return modifiers == unshifted;
    }
    // The keystroke as people read it here: "Ctrl+Shift+Z".
    std::string display() const;
};

struct KeyDownEvent {
    Keystroke keystroke;
    bool is_held = false;  // repeated while held
};

struct KeyUpEvent {
    Keystroke keystroke;
};

struct ModifiersChangedEvent {
    Modifiers modifiers;
};

// Files dragged over the window from outside and dropped.
struct FileDropEvent {
    enum class Phase : std::uint8_t { Entered, Pending, Submit, Exited };
    Phase phase = Phase::Entered;
    Point position;
    std::vector<std::string> paths;  // Entered only
};

// A press and the release that followed it over the same element.
struct ClickEvent {
    MouseDownEvent down;
    MouseUpEvent up;
    Point position() const { return up.position; }
};

using PlatformInput = std::variant<MouseDownEvent, MouseUpEvent, MouseMoveEvent, MouseExitEvent, ScrollWheelEvent,
                                   KeyDownEvent, KeyUpEvent, ModifiersChangedEvent, FileDropEvent>;

}  // namespace gui
