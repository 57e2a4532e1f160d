/*
 * Works out which inspector tabs a layer offers and which of them is selected.
 */
#include "editor/views/right_tabs.hpp"

#include <algorithm>

namespace editor::views {

using commands::kEffectsTab;
using commands::kLayerTab;
using commands::kTextTab;

RightTabs right_tabs(bool text_layer, std::uint8_t inspector_tab) {
    RightTabs tabs;
    tabs.shown = text_layer ? std::vector{kLayerTab, kTextTab, kEffectsTab} : std::vector{kLayerTab, kEffectsTab};
    // A kTextTab kept from a text layer turns into kLayerTab on any other layer. An unknown value
    // stays in `tab`, while `selected` falls back to 0.
    tabs.tab = !text_layer && inspector_tab == kTextTab ? kLayerTab : inspector_tab;
    const auto found = std::find(tabs.shown.begin(), tabs.shown.end(), tabs.tab);
    tabs.selected = found == tabs.shown.end() ? 0 : static_cast<std::size_t>(found - tabs.shown.begin());
    return tabs;
}

}  // namespace editor::views
