#pragma once
// The program's asset source: every icon of its windows, compiled in; nothing is read from
// disk. Paths are "icons/" + name + ".svg", compared byte for byte.
//
// It serves the editor's own icons, the start screen's and the settings window's, and the
// stock icons the component kit's widgets ask for; where an own icon and a stock icon share a
// path, the own drawing wins. It has no state; any thread may ask.

#include <string>
#include <string_view>
#include <vector>

#include "gui/app/asset_source.hpp"

namespace icons {

class AppAssets final : public gui::AssetSource {
public:
    // The empty path gives nothing. An own icon's path gives its text, borrowed. Any other path
    // is looked up among the stock icons with its backslashes read as slashes. A path none of
    // these knows gives `GuiError::asset_not_found` of the path as asked.
    gui::AssetLoad load(std::string_view path) const override;
    // Every known path that begins with `prefix` (all for the empty prefix), sorted by bytes,
    // each once.
    std::vector<std::string> list(std::string_view prefix) const override;
};

}  // namespace icons
