/*
 * Searches a list of assets in steps, shrinking `rest` past each match so the next call continues
 * behind it.
 */
#include "import/asset_pick.hpp"

namespace importing {

std::optional<model::Asset> next_asset_in_set(std::span<const model::Asset>& rest, const AssetIds& ids) {
    // No asset can match an empty set, so the list is used up without a search.
    if (ids.empty()) rest = rest.last(0);
    while (!rest.empty()) {
        const model::Asset& asset = rest.front();
        rest = rest.subspan(1);
        if (ids.contains(asset.id)) return asset;
    }
    return std::nullopt;
}

}  // namespace importing
