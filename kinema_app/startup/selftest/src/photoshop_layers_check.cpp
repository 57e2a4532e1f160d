/*
 * Makes a layered document out of plainly filled rectangles, writes it as a Photoshop file into a
 * private folder, imports that file and counts the layers of the first composition that comes
 * back. A failure at any stage ends the check with that stage's text. Only the number of layers is
 * judged, not their names or pixels.
 */
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "import/import_file.hpp"
#include "import/layered_document.hpp"
#include "platform/atomic_file.hpp"
#include "platform/private_folder.hpp"
#include "psd/psd_writer.hpp"
#include "raster-core/tiled_region.hpp"
#include "startup/selftest/checks.hpp"
#include "startup/selftest/photoshop_layers_check.hpp"

namespace startup::selftest {

namespace {

constexpr std::uint32_t kCanvasWidth = 64;
constexpr std::uint32_t kCanvasHeight = 48;

// Blue runs from x 32 to 96 on a canvas 64 wide, so its right half lies beyond the canvas edge.
const std::array<FilledLayer, 2> kCheckLayers{{
    {"Red", 0, 0, 32, 48, 1, 0, 0},
    {"Blue", 32, 0, 96, 48, 0, 0, 1},
}};

// The layer's picture: its rectangle written over the tiles it touches, everything else
// transparent.
tl::expected<raster_core::PsdLayer, std::string> filled_layer(const importing::LayeredDocument& document,
                                                              const FilledLayer& layer) {
    // The picture takes its tiles, colour model and sample kind from the document, so the
    // document's store must be set before this is called.
    raster_core::TiledImage picture(document.store, 0, true, document.color_model, document.sample_kind);
    const raster_core::PixelRect rect{layer.x0, layer.y0, layer.x1, layer.y1};
    pictures::FloatImage pixels = pictures::new_float_image(rect.width(), rect.height(), picture.channels(), 1);
    for (std::size_t i = 0; i < pixels.pixels(); ++i) {
        // Samples lie interleaved, so with four channels pixel 3 starts at sample 12. Only the
        // first three channels are written here; a further one keeps what new_float_image gave it.
        float* pixel = pixels.samples.data() + i * pixels.channels;
        pixel[0] = layer.red;
        pixel[1] = layer.green;
        pixel[2] = layer.blue;
    }
    if (auto written = raster_core::write_region(picture, rect.x0, rect.y0, pixels); !written) {
        return tl::unexpected(written.error().display());
    }
    raster_core::PsdLayer out{raster_core::content::Pixels{std::move(picture)}};
    out.name = layer.name;
    return out;
}

// The store is set up before the loop because each layer's picture is built on it. Ids are drawn
// from the document's own counter, which gives each layer a different one. The first layer that
// fails drops the whole document.
tl::expected<importing::LayeredDocument, std::string> filled_document(std::span<const FilledLayer> layers) {
    importing::LayeredDocument document;
    document.store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
    document.width = kCanvasWidth;
    document.height = kCanvasHeight;
    for (const FilledLayer& layer : layers) {
        auto filled = filled_layer(document, layer);
        if (!filled) return tl::unexpected(std::move(filled.error()));
        filled->id = document.next_layer_id++;
        document.layers.push_back(std::move(*filled));
    }
    return document;
}

// The count is compared with the two built-in layers, not with the list handed to
// import_filled_layers, so an import that yields a single layer fails with "1 layers came in".
CheckResult count_imported_layers(const importing::ImportResult& imported) {
    if (const auto* failure = std::get_if<importing::ImportFailure>(&imported)) {
        return tl::unexpected(failure->text);
    }
    const auto* project = std::get_if<importing::ImportedProject>(&imported);
    // A result that is neither a failure nor a project leaves the pointer null. The empty list is
    // ruled out here as well, since front() below needs a composition.
    if (!project || project->project.comps.empty()) {
        return tl::unexpected(std::string("the file did not come in as a composition"));
    }
    const std::size_t count = project->project.comps.front().layers.size();
    if (count != kCheckLayers.size()) return tl::unexpected(std::to_string(count) + " layers came in");
    return {};
}

}  // namespace

std::span<const FilledLayer> photoshop_check_layers() { return kCheckLayers; }

// The folder is held in a local until the import has returned, because the file being read lies
// inside it. The import starts from the stored file, not from the bytes in memory, so reading from
// disk is part of the check.
CheckResult import_filled_layers(std::span<const FilledLayer> layers) {
    auto folder = platform::PrivateFolder::create("kinema-selftest-psd");
    if (!folder) return tl::unexpected(folder.error().display());
    auto document = filled_document(layers);
    if (!document) return tl::unexpected(std::move(document.error()));
    const auto bytes = psd::write_psd(*document);
    if (!bytes) return tl::unexpected(bytes.error().display());
    const std::filesystem::path file = *folder / "layers.psd";
    if (auto stored = platform::store_file_atomically(file, *bytes); !stored) {
        return tl::unexpected(stored.error().display());
    }
    return count_imported_layers(importing::import_file(file));
}

CheckResult check_photoshop_layers() { return import_filled_layers(kCheckLayers); }

}  // namespace startup::selftest
