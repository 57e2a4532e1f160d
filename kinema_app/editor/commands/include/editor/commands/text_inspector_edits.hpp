#pragma once
// The text inspector's controls: style, colours and outline, text keys, the path the text
// runs along and its animators. Each is one edit of the control's text layer; a layer
// that is not text refuses with "Select a text layer first.".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The two sliders, gesture edits "Text style": line spacing `v` when above 0.5, else the
// font's own; a box `v` wide when at least 1, else none.
void set_text_line_spacing(Editor& editor, EditorHost& host, const LayerControl& text, double v);
void set_text_box_width(Editor& editor, EditorHost& host, const LayerControl& text, double v);

// "Text style": the paragraph segment (left, centre, right; later ones count as right),
// the font family, the weight, all capitals, and the outline (on: a new black outline 4
// wide over nothing; off: none).
void set_text_align(Editor& editor, EditorHost& host, const LayerControl& text, std::uint8_t segment);
void set_text_family(Editor& editor, EditorHost& host, const LayerControl& text, const std::string& family);
void set_text_weight(Editor& editor, EditorHost& host, const LayerControl& text, std::uint16_t weight);
void set_text_all_caps(Editor& editor, EditorHost& host, const LayerControl& text, bool on);
void set_text_outline(Editor& editor, EditorHost& host, const LayerControl& text, bool on);

// "Colour": the fill, then the tour's "colour" step whatever happened; the outline's
// colour, nothing without an outline.
void set_text_colour(Editor& editor, EditorHost& host, const LayerControl& text, std::uint8_t r, std::uint8_t g,
                     std::uint8_t b);
void set_outline_colour(Editor& editor, EditorHost& host, const LayerControl& text, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b);

// "Type". On: a first key at the playhead (layer time) holding the text shown there; a
// layer with keys is left alone. Off: no keys, the text shown at the playhead kept.
void set_text_changes_over_time(Editor& editor, EditorHost& host, const LayerControl& text, bool on);

// "Text along a path": along mask `mask` (its offset kept when the text already ran along
// a path), or a straight line without one. A mask the layer lacks is Invalid, tested first.
void set_text_path(Editor& editor, EditorHost& host, const LayerControl& text, std::optional<std::size_t> mask);

// "Change animator": adds an animator of `kind` (0 position .. 6 blur) over the whole text.
void add_animator_from_menu(Editor& editor, EditorHost& host, const LayerControl& text, std::uint8_t kind);
// "Change animator" on animator `index` (Nothing past the end): what moves as one piece
// (0 letters .. 3 lines), its shape (0 square .. 5 smooth), random order, or its removal.
// A byte naming no unit or shape is Invalid.
void set_animator_based_on(Editor& editor, EditorHost& host, const LayerControl& text, std::size_t index,
                           std::uint8_t based_on);
void set_animator_shape(Editor& editor, EditorHost& host, const LayerControl& text, std::size_t index,
                        std::uint8_t shape);
// Sets the animator's random order to `randomize`, the value to set (the card edit of the
// same name takes the flag as shown instead).
void set_animator_random_order(Editor& editor, EditorHost& host, const LayerControl& text, std::size_t index,
                               bool randomize);
void remove_text_animator(Editor& editor, EditorHost& host, const LayerControl& text, std::size_t index);

}  // namespace editor::commands
