#pragma once
// The menus of the project panel's rows: a composition's ("comp-more") and a file's
// ("asset-more"). Each listener carries the id of its row's composition or file.

#include <cstdint>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// A composition row: stops playback and shows composition `comp` in its tab, with nothing
// selected.
void view_comp(Editor& editor, EditorHost& host, std::uint64_t comp);

// Puts a layer showing composition `comp` on top of the composition in view, selected
// alone. A composition that is, or holds, the composition in view is refused with a toast
// only, before anything is copied.
void add_composition_layer(Editor& editor, EditorHost& host, std::uint64_t comp);

// Appends a copy "{name} copy" of the composition under the next free composition id; its
// layers keep their ids.
void duplicate_composition(Editor& editor, EditorHost& host, std::uint64_t comp);

// Removes the composition, every layer that shows it and what pointed at those layers; the
// first remaining composition becomes the main one when it was. The last one stays.
void delete_composition(Editor& editor, EditorHost& host, std::uint64_t comp);

// Asks for one file and, in the background, reads it as the new file of asset `asset`
// (`apply_replaced_file`). A cancelled prompt ends it.
void prompt_replace_file(Editor& editor, EditorHost& host, std::uint64_t asset);

// Removes the asset, every picture, video and sound layer that uses it and what pointed at
// those layers.
void remove_file(Editor& editor, EditorHost& host, std::uint64_t asset);

}  // namespace editor::commands
