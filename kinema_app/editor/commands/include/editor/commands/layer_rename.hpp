#pragma once
// Ending the timeline's rename of a layer in place.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The longest layer name a rename keeps, in characters.
inline constexpr std::size_t kLayerNameLength = 200;

// Ends the rename of `layer` with the text typed: the rename input goes away, and the
// layer of the composition in view takes the text, trimmed of white space and cut to
// `kLayerNameLength` characters, as one "Rename" step (an empty text clears the name, so
// the row shows the kind's name). A missing composition or layer is refused. Nothing when
// no rename of `layer` is under way, so an input that reports its end twice renames once.
void rename_layer_from_input(Editor& editor, EditorHost& host, std::uint64_t layer, std::string_view typed);

// Ends the rename of `layer` and keeps the name it had.
void cancel_layer_rename(Editor& editor, EditorHost& host, std::uint64_t layer);

}  // namespace editor::commands
