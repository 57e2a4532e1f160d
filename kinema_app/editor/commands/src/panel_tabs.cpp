#include "editor/commands/panel_tabs.hpp"

namespace editor::commands {

void choose_left_tab(Editor& editor, EditorHost& host, std::size_t tab) {
    // The strip's order against the stored values: 0 project, 1 animations, 2 effects.
    editor.left_tab = tab == 0 ? 1 : tab == 1 ? 0 : 2;
    host.notify();
}

void choose_inspector_tab(Editor& editor, EditorHost& host, std::size_t tab, const std::vector<std::uint8_t>& shown) {
    if (tab < shown.size()) editor.inspector_tab = shown[tab];
    host.notify();
}

}  // namespace editor::commands
