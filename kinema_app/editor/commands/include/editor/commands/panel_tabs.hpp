#pragma once
// The tab strips of the left panel and of the inspector panel. They change only which tab
// the editor shows, and redraw the views.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The values of `Editor::left_tab`.
inline constexpr std::uint8_t kProjectTab = 0;
inline constexpr std::uint8_t kAnimationsTab = 1;
inline constexpr std::uint8_t kEffectListTab = 2;
// The left strip's tabs in the order it shows them.
inline constexpr std::array<std::uint8_t, 3> kLeftStrip = {kAnimationsTab, kProjectTab, kEffectListTab};

// The values of `Editor::inspector_tab`.
inline constexpr std::uint8_t kLayerTab = 0;
inline constexpr std::uint8_t kTextTab = 1;
inline constexpr std::uint8_t kEffectsTab = 2;

// The left strip's tab at position `tab` of `kLeftStrip`; an index past the end counts as the
// last tab.
void choose_left_tab(Editor& editor, EditorHost& host, std::size_t tab);

// The inspector strip shows only the tabs that apply, `shown` holding their values in
// order; an index outside it changes nothing.
void choose_inspector_tab(Editor& editor, EditorHost& host, std::size_t tab, const std::vector<std::uint8_t>& shown);

}  // namespace editor::commands
