#pragma once
// Picking out of a project's asset list the assets whose ids are in a set, such as the
// assets that layers copied out of a project show.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>

#include "model/project.hpp"

namespace importing {

using AssetIds = std::unordered_set<std::uint64_t>;

// A full copy of the first asset of `rest` whose id is in `ids`, with `rest` moved past it
// and every asset looked at before it; none, with `rest` empty, once no asset is left to
// yield (at once for an empty set). Repeated calls yield the matching assets in list order,
// each once, two with the same id both.
std::optional<model::Asset> next_asset_in_set(std::span<const model::Asset>& rest, const AssetIds& ids);

}  // namespace importing
