#pragma once
// The inspector column's tabs for the focused layer: Layer, Text (text layers only) and
// Effects, and which of them shows for the editor's `inspector_tab`.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/commands/panel_tabs.hpp"

namespace editor::views {

struct RightTabs {
    std::vector<std::uint8_t> shown;  // the tabs' kinds in order
    std::size_t selected = 0;  // position in `shown`
    std::uint8_t tab = commands::kLayerTab;  // `inspector_tab` after the Text tab falls back to Layer
    bool operator==(const RightTabs&) const = default;
};

// The tabs for a text layer or another layer. Without a text layer the Text tab becomes the
// Layer tab; a value among none of the shown tabs selects the first.
RightTabs right_tabs(bool text_layer, std::uint8_t inspector_tab);

}  // namespace editor::views
