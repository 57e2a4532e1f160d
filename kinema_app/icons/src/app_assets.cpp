/*
 * Answers asset requests from the three icon tables of icon_lists.cpp. Loading scans the editor
 * and start tables first and turns to the stock table only when both miss. Listing gathers from
 * all three, then sorts and removes repeats. The loaded bytes are borrowed from the drawings, so
 * nothing is copied or freed here.
 */
#include "icons/app_assets.hpp"

#include <algorithm>
#include <span>

#include "icon_lists.hpp"

namespace icons {
namespace {

const Drawing* own_icon(std::string_view path) {
    for (std::span<const Drawing* const> icons : {editor_icons(), start_icons()})
        for (const Drawing* d : icons)
            if (d->path == path) return d;
    return nullptr;
}

const Drawing* stock_icon(std::string_view path) {
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::span<const Drawing* const> stock = stock_icons();
    // The binary search needs the table sorted by path, which icon_lists.cpp asserts at compile
    // time.
    const auto at = std::lower_bound(stock.begin(), stock.end(), slashed,
                                     [](const Drawing* d, const std::string& p) { return d->path < p; });
    return at != stock.end() && (*at)->path == slashed ? *at : nullptr;
}

}  // namespace

gui::AssetLoad AppAssets::load(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    if (const Drawing* own = own_icon(path)) return gui::AssetBytes::borrowed(own->text);
    if (const Drawing* stock = stock_icon(path)) return gui::AssetBytes::borrowed(stock->text);
    return tl::unexpected(gui::GuiError::asset_not_found(path));
}

std::vector<std::string> AppAssets::list(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (std::span<const Drawing* const> icons : {stock_icons(), start_icons(), editor_icons()})
        for (const Drawing* d : icons)
            if (d->path.starts_with(prefix)) paths.emplace_back(d->path);
    std::sort(paths.begin(), paths.end());
    // unique() drops only neighbouring repeats, so the sort has to come first.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace icons
