/*
 * Turns a layered file or a flat picture into a LayeredDocument whose pixels live in tiles. A path
 * goes through a check of its first bytes and a snapshot before it reaches read_layered_bytes,
 * which also takes bytes directly. There the tile store is made first, because both readers build
 * their images in it. PSD files then go through the layer records, and other recognised formats
 * are decoded whole and become a single layer. Errors travel up as display text, and a half-filled
 * document is dropped with them.
 */
#include "import/layered_document.hpp"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <utility>

#include "color-core/profile.hpp"
#include "import/file_snapshot.hpp"
#include "import/layered_import.hpp"
#include "import/read_file_limited.hpp"
#include "pictures/load_picture.hpp"
#include "pictures/psd/merged_image.hpp"
#include "pictures/psd/psd_file.hpp"
#include "pictures/sniff.hpp"
#include "platform/temporary_folder.hpp"
#include "psd/layer_tree_reader.hpp"
#include "psd/merged_tiles.hpp"
#include "raster-core/picture_tiles.hpp"

namespace importing {

namespace {

using pictures::SampleKind;
using Failure = tl::unexpected<std::string>;

Failure failure(const pictures::PictureError& error) { return Failure(error.display()); }

Failure unsupported() { return failure(pictures::PictureError{pictures::PictureError::Unsupported{}}); }

// Documents hold 8-bit, 16-bit or 32-bit float samples.
SampleKind document_sample_kind(SampleKind picture_kind) {
    // Every kind other than U8 and U16 ends as F32, so picture_to_tiled is asked for one of three
    // kinds only.
    return picture_kind == SampleKind::U8 || picture_kind == SampleKind::U16 ? picture_kind : SampleKind::F32;
}

// Any depth besides 32 and 16 gives U8, so a depth of 8 and a depth of 1 both end as 8-bit
// samples.
SampleKind depth_sample_kind(std::uint16_t depth) {
    return depth == 32 ? SampleKind::F32 : depth == 16 ? SampleKind::U16 : SampleKind::U8;
}

// Resolution and profile from the metadata; a profile that does not read, or is of
// another colour model than the document's, is left out.
void take_meta(LayeredDocument& document, pictures::PictureMeta meta) {
    // A missing, zero, negative, infinite or NaN value leaves the document's own default
    // resolution in place. Only the horizontal figure is looked at.
    if (meta.resolution && std::isfinite(meta.resolution->horizontal) && meta.resolution->horizontal > 0) {
        document.resolution = meta.resolution->horizontal;
    }
    if (meta.icc) {
        auto profile = color_core::profile_from_icc(*meta.icc);
        // The comparison needs `color_model` to be filled in already, so both readers set it
        // before they call take_meta.
        if (profile && (*profile)->space == document.color_model) document.profile = std::move(*profile);
    }
    // Moved last, since the resolution and the profile above are still read from `meta`.
    document.meta = std::move(meta);
}

// The picture as the document's only layer: a pixel layer of full strength, visible,
// blending normally.
void add_only_layer(LayeredDocument& document, raster_core::TiledImage picture, std::string name) {
    raster_core::PsdLayer layer{raster_core::content::Pixels{std::move(picture)}};
    layer.name = std::move(name);
    // The layer takes the current id and the counter moves on, so a layer added later with this
    // counter gets a different one.
    layer.id = document.next_layer_id++;
    document.layers.push_back(std::move(layer));
}

tl::expected<void, std::string> read_flat_picture(LayeredDocument& document, pictures::PictureFormat format,
                                                  std::span<const std::uint8_t> bytes) {
    auto loaded = pictures::load_picture(bytes, format, pictures::default_picture_limits);
    if (!loaded) return failure(loaded.error());
    pictures::DecodedPicture& picture = loaded->picture;
    document.width = picture.width;
    document.height = picture.height;
    document.color_model = picture.model;
    document.sample_kind = document_sample_kind(picture.samples.kind());
    take_meta(document, std::move(loaded->meta));
    // Noted before `picture` is moved into the tiles below, because the layer's name depends on
    // it: "Layer 1" with alpha, "Background" without.
    const bool alpha = picture.alpha;
    const raster_core::TileLayout layout{true, document.color_model, document.sample_kind};
    auto tiled = raster_core::picture_to_tiled(std::move(picture), layout, document.store);
    if (!tiled) return Failure(tiled.error().display());
    add_only_layer(document, std::move(*tiled), alpha ? "Layer 1" : "Background");
    return {};
}

// Fills in size, colour model and sample kind before any pixels are read, as the merged image is
// built from them and read_psd is handed the document itself. `psd` has to stay alive through the
// whole function, since the grouping, the merged decode and the layer reader all work from it.
tl::expected<void, std::string> read_layered_file(LayeredDocument& document, std::span<const std::uint8_t> bytes) {
    const pictures::PictureLimits& limits = pictures::default_picture_limits;
    const auto psd = pictures::psd::read_psd_file(bytes, limits);
    if (!psd) return failure(psd.error());
    document.width = psd->width;
    document.height = psd->height;
    document.color_model = pictures::psd::mode_model(psd->color_mode).model;
    document.sample_kind = depth_sample_kind(psd->depth);
    take_meta(document, pictures::psd::psd_picture_meta(psd->resources, limits.max_profile_bytes));
    const auto entries = psd::group_layer_records(*psd);
    if (!entries) return failure(entries.error());
    // With no layer entries the file's merged picture stands in as the only layer, so the document
    // still has something to show.
    if (entries->empty()) {
        raster_core::TiledImage merged(document.store, 0, true, document.color_model, document.sample_kind);
        // Decoding writes into `merged` in place, so it is added as a layer only once this has
        // succeeded.
        if (auto decoded = psd::decode_merged_tiles(*psd, merged); !decoded) return failure(decoded.error());
        add_only_layer(document, std::move(merged), "Background");
        return {};
    }
    auto layers = psd::read_psd(*psd, *entries, document);
    if (!layers) return failure(layers.error());
    document.layers = std::move(*layers);
    return {};
}

// The file's kind from its first bytes, read before anything is copied.
tl::expected<pictures::PictureFormat, std::string> sniff_file(const platform::RegularFile& file) {
    std::uint8_t head[4096];
    std::size_t got = 0;
    // One read may return fewer bytes than asked for, so reading goes on from where it stopped:
    // after 1000 bytes the next call asks for 3096 at offset 1000. An interrupted call is
    // repeated, and a return of 0 means the file is shorter than the buffer. Since pread takes its
    // own offset, the descriptor's position does not move.
    while (got < sizeof head) {
        const ssize_t n = ::pread(file.fd(), head + got, sizeof head - got, off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failure(read_failure_text(platform::RegularFileError::system_error(errno)));
        if (n == 0) break;
        got += std::size_t(n);
    }
    // Only the `got` bytes that were filled are passed on, as the rest of `head` is uninitialised.
    return pictures::sniff_picture_format({head, got});
}

}  // namespace

tl::expected<LayeredDocument, std::string> read_layered_bytes(std::span<const std::uint8_t> bytes,
                                                              std::uint64_t tile_budget,
                                                              const std::optional<std::filesystem::path>& folder) {
    LayeredDocument document;
    document.store = raster_core::TileStore::make(folder, tile_budget);
    // The format is worked out here even when read_layered_document has already done so, because
    // callers may come straight in with bytes.
    const pictures::PictureFormat format = pictures::sniff_picture_format(bytes);
    if (format == pictures::PictureFormat::None) return unsupported();
    const auto read = format == pictures::PictureFormat::Psd ? read_layered_file(document, bytes)
                                                             : read_flat_picture(document, format, bytes);
    if (!read) return Failure(read.error());
    return document;
}

tl::expected<LayeredDocument, std::string> read_layered_document(const std::filesystem::path& path,
                                                                 std::uint64_t tile_budget,
                                                                 const std::optional<std::filesystem::path>& folder) {
    const auto file = platform::open_regular_file(path, kLayeredReadLimit);
    if (!file) return Failure(read_failure_text(file.error()));
    // What is no picture is refused before the file is copied.
    const auto format = sniff_file(*file);
    if (!format) return Failure(format.error());
    if (*format == pictures::PictureFormat::None) return unsupported();
    // The parsed file's parts point into the copy, so it outlives every use of them and
    // goes before the document is handed back.
    const std::filesystem::path scratch = folder ? *folder : platform::disk_temporary_folder();
    // The same folder is handed to the snapshot and, below, to the tile store, so on this path the
    // store gets a folder even when the caller names none.
    const auto copy = snapshot_file(*file, scratch);
    if (!copy) return Failure(copy.error());
    return read_layered_bytes(copy->bytes(), tile_budget, scratch);
}

}  // namespace importing
