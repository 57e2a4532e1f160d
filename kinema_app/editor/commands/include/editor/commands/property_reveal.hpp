#pragma once
// Opening the timeline rows of layers to show one kind of property, and folding them again.

#include <cstdint>

#include "document/history/property_reveal.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Unfolds the selected layers (every layer of the composition in view when none is
// selected) and shows `reveal` in them; asked again for the reveal in force while all of
// them are unfolded, folds them and shows every row again.
void toggle_property_reveal(Editor& editor, EditorHost& host, const document::PropertyReveal& reveal);

// The same for the effects, with both side panels switched to their effects tabs.
void reveal_effects(Editor& editor, EditorHost& host);

// Folds layer `layer` of composition `comp` when it is unfolded, unfolds it otherwise.
void toggle_fold(Editor& editor, EditorHost& host, std::uint64_t comp, std::uint64_t layer);

}  // namespace editor::commands
