#pragma once
// Reading a layered PSD or PSB file into a document: its size, colour set-up and layer
// tree, with every layer's pixels in a tile store of the document's own. A flat picture
// saved under such a name becomes a document of one layer. Blocking; shares no state.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/expected.hpp"
#include "raster-core/layer_tree.hpp"

namespace importing {

using LayeredDocument = raster_core::PsdDocument;

// What the document's tile store keeps in memory before it spills tiles to its scratch file.
inline constexpr std::uint64_t kLayeredTileBudget = 536870912;  // 512 MiB

// The file is read under the standard picture limits, at most `kLayeredReadLimit` bytes,
// from a private copy that is mapped, not read into memory; the copy and the tile store's
// scratch file go in `folder`, else a temporary folder on disk. Fails with the read's
// text ("the file is too large", "the file changed while it was read", the system's
// error), "this kind of image is not supported" for content that is no picture, or the
// picture error's text ("the image is damaged: ...", "the image is too large: groups are
// nested too deeply", ...). Unbalanced group records do not fail: a folder without its
// divider is an empty group, and a divider without its folder groups nothing.
[[nodiscard]] tl::expected<LayeredDocument, std::string> read_layered_document(
    const std::filesystem::path& path, std::uint64_t tile_budget = kLayeredTileBudget,
    const std::optional<std::filesystem::path>& folder = std::nullopt);

// The same for a file's bytes already in memory (or mapped), which need to last only for
// the call.
[[nodiscard]] tl::expected<LayeredDocument, std::string> read_layered_bytes(
    std::span<const std::uint8_t> bytes, std::uint64_t tile_budget = kLayeredTileBudget,
    const std::optional<std::filesystem::path>& folder = std::nullopt);

}  // namespace importing
