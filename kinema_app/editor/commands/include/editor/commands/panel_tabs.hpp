#pragma once
// The tab strips of the left panel and of the inspector panel. They change only which tab
// the editor shows, and redraw the views.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The left strip shows "Animations", "Project", "Effects" in that order; an index past
// the end counts as the last tab.
void choose_left_tab(Editor& editor, EditorHost& host, std::size_t tab);

// The inspector strip shows only the tabs that apply, `shown` holding their values in
// order; an index outside it changes nothing.
void choose_inspector_tab(Editor& editor, EditorHost& host, std::size_t tab, const std::vector<std::uint8_t>& shown);

}  // namespace editor::commands
