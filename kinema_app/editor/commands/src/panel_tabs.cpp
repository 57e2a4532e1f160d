/*
 * Switches panel tabs by strip position: a left position past the end picks the last tab, while an
 * inspector position outside `shown` changes nothing.
 */
#include "editor/commands/panel_tabs.hpp"

#include <algorithm>

namespace editor::commands {

void choose_left_tab(Editor& editor, EditorHost& host, std::size_t tab) {
    editor.left_tab = kLeftStrip[std::min(tab, kLeftStrip.size() - 1)];
    host.notify();
}

void choose_inspector_tab(Editor& editor, EditorHost& host, std::size_t tab, const std::vector<std::uint8_t>& shown) {
    if (tab < shown.size()) editor.inspector_tab = shown[tab];
    host.notify();
}

}  // namespace editor::commands
