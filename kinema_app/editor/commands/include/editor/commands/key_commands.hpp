#pragma once
// The commands that work on keyframes: adding keys at the playhead, deleting, easing,
// reversing and wiggling the selected keys, the keyframe button and stopwatch of one
// property, and moving the playhead to the neighbouring key.

#include <cstdint>
#include <string>

#include "animation/values.hpp"
#include "document/ops/key_easing_actions.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// A key at the playhead on every animated property of each selected layer, or the first
// position key of a layer that has none; "Select a layer first." without a selection.
void add_keyframe(Editor& editor, EditorHost& host);

// Deletes the selected keys and drops them from the selection; "Select keyframes first."
// without any.
void delete_selected_keys(Editor& editor, EditorHost& host);

// Eases or reverses the selected keys by `action`, the selection kept.
void ease_selected_keys(Editor& editor, EditorHost& host, document::KeyEasingAction action);

// Moves the playhead to the nearest key time of the selected layers (all layers without a
// selection) more than half a frame after (`forward`) or before it.
void go_to_adjacent_key(Editor& editor, EditorHost& host, bool forward);

// What the keyframe button beside a property carries from its drawing to its click.
struct KeyframeButton {
    std::string path;
    std::uint32_t session_number = 0;
    std::uint64_t comp = 0;  // the composition holding the layer
    std::uint64_t layer = 0;
    animation::Kind kind = animation::Kind::Number;
    bool prop = false;
    bool remove = false;  // the property had a key at the playhead when the button was drawn
};

// Removes or adds the key of the button's property at its document's playhead.
void toggle_key_at_playhead(Editor& editor, EditorHost& host, const KeyframeButton& button);

// What the stopwatch of a timeline property row carries from its drawing to its click.
struct Stopwatch {
    std::string path;
    std::uint32_t session_number = 0;
    std::uint64_t comp = 0;  // the composition holding the layer
    std::uint64_t layer = 0;
    bool prop = false;
    animation::Kind kind = animation::Kind::Number;
};

// Starts the property's animation with one key at the playhead, or ends it at the value
// shown there.
void toggle_property_animation(Editor& editor, EditorHost& host, const Stopwatch& stopwatch);

// Opens the wiggler sheet when there are selected keys or a property in the value graph.
void open_wiggler(Editor& editor, EditorHost& host);

// Replaces the span of each property's selected keys by seeded random keys, `frequency`
// a second, at most `amount` away from the value.
void wiggle_selected_keys(Editor& editor, EditorHost& host, double frequency, double amount);

}  // namespace editor::commands
