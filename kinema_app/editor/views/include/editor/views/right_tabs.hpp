#pragma once
// The inspector column's tabs for the focused layer: Layer, Text (text layers only) and
// Effects, and which of them shows for the editor's `inspector_tab`.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace editor::views {

inline constexpr std::uint8_t kLayerTab = 0;
inline constexpr std::uint8_t kTextTab = 1;
inline constexpr std::uint8_t kEffectsTab = 2;

struct RightTabs {
    std::vector<std::uint8_t> shown;  // the tabs' kinds in order
    std::size_t selected = 0;  // position in `shown`
    std::uint8_t tab = kLayerTab;  // `inspector_tab` after the Text tab falls back to Layer
    bool operator==(const RightTabs&) const = default;
};

// The tabs for a text layer or another layer. Without a text layer the Text tab becomes the
// Layer tab; a value among none of the shown tabs selects the first.
RightTabs right_tabs(bool text_layer, std::uint8_t inspector_tab);

}  // namespace editor::views
