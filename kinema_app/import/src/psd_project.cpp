/*
 * Turns a layered document that has already been read into a project with one composition, in
 * which each layer that can be converted becomes a still picture. The layer tree is flattened into
 * a list first; one loop then encodes an entry as PNG and adds a layer and an asset tied together
 * by id. An entry that is left out adds at most a warning and the loop goes on, while an
 * ImportFailure ends the import at once. The clip shapes, adjustment bakes and drawing notes are
 * shared by the whole loop.
 */
#include "import/psd_project.hpp"

#include <algorithm>
#include <map>
#include <variant>

#include "export/png_encode.hpp"
#include "import/psd_layer_list.hpp"
#include "layer_pixels.hpp"
#include "model/limits.hpp"
#include "model/new_layer.hpp"
#include "platform/refused_allocation.hpp"

namespace importing {

namespace {

constexpr double kDuration = 10;

// A layer's picture as PNG bytes, and where it lies.
struct EncodedLayer {
    std::vector<std::uint8_t> png;
    std::uint32_t width = 0, height = 0;
    raster_core::PixelRect bounds;
};

using Encoded = std::variant<EncodedLayer, LeftOut, ImportFailure>;

// Nullopt drops the layer without a warning, as for one that has no pixels.
std::optional<std::string> left_out_text(LeftOut reason) {
    switch (reason) {
        case LeftOut::NoPixels: return std::nullopt;
        case LeftOut::ColorModel: return "CMYK and Lab layers were left out";
        case LeftOut::TooLarge: return "layers wider or taller than 16384 pixels were left out";
        case LeftOut::Unconvertible: return "a layer that could not be converted was left out";
        case LeftOut::NestedAdjustment: return "adjustment layers inside groups or clipped were left out";
        case LeftOut::AdjustmentCap: return "adjustment layers beyond the first 64 were left out";
    }
    return std::nullopt;
}

// Keeps texts in the order they were first added and drops repeats, so ten CMYK layers give one
// line.
class Warnings {
public:
    void add(std::string text) {
        if (std::find(texts_.begin(), texts_.end(), text) == texts_.end()) texts_.push_back(std::move(text));
    }
    // Moves the list out, so it belongs after the last add.
    std::vector<std::string> take() { return std::move(texts_); }

private:
    std::vector<std::string> texts_;
};

bool normal_or_pass_through(const raster_core::PsdLayer& layer) {
    return layer.blend == model::BlendMode::PassThrough || layer.blend == model::BlendMode::Normal;
}

// An empty list counts as all normal, so a layer outside groups and without clipping bases adds no
// warning.
bool all_normal(const std::vector<const raster_core::PsdLayer*>& layers) {
    return std::all_of(layers.begin(), layers.end(),
                       [](const raster_core::PsdLayer* layer) { return normal_or_pass_through(*layer); });
}

// Strength 0 shows nothing and strength 1 fades nothing, so neither is partial. Opacity 0.5 with
// fill 0.5 gives 0.25, which is.
bool partial(const raster_core::PsdLayer& layer) {
    const float strength = layer.opacity * layer.fill_opacity;
    return strength > 0 && strength < 1;
}

// What the composition cannot show of the way the file draws its converted layers.
class DrawingNotes {
public:
    void note(const PsdLayerEntry& entry, Warnings& warnings) {
        // PassThrough is accepted for a group, but the blend of an isolated layer itself has to be
        // exactly Normal.
        if (!all_normal(entry.groups) || (entry.isolated && entry.layer->blend != model::BlendMode::Normal)) {
            warnings.add("group blend modes were left out");
        }
        if (!all_normal(entry.clipping_bases)) warnings.add("clipping over a blended layer was drawn unblended");
        // A group drawn on its own, or a clipping base, fades what it holds as one picture;
        // the composition fades each layer, which differs once two of them overlap.
        bool spread = std::any_of(entry.clipping_bases.begin(), entry.clipping_bases.end(),
                                  [](const raster_core::PsdLayer* base) { return partial(*base); });
        for (const raster_core::PsdLayer* group : entry.isolated_groups) {
            // The count goes up for partly opaque groups alone, because && stops before it
            // otherwise. The first layer in such a group adds no warning, since fading one layer
            // equals fading the group; the second one does.
            if (partial(*group) && ++drawn_in_[group] > 1) spread = true;
        }
        if (spread) warnings.add("group and clipping opacity was applied to each layer");
    }

private:
    // How many converted layers each partly opaque group drawn on its own holds.
    std::map<const raster_core::PsdLayer*, std::size_t> drawn_in_;
};

// An error from layer_pixels is passed on as it is, while a failed PNG encoding becomes an
// ImportFailure and so ends the whole import.
Encoded encode_layer(const raster_core::PsdDocument& document, const PsdLayerEntry& entry, ClipShapes& shapes,
                     AdjustmentBakes& bakes) {
    auto pixels = layer_pixels(document, entry, shapes, bakes);
    if (!pixels) return pixels.error();
    EncodedLayer out;
    out.bounds = pixels->bounds;
    out.width = std::uint32_t(pixels->bounds.width());
    out.height = std::uint32_t(pixels->bounds.height());
    auto png = exports::encode_png_rgba8(out.width, out.height, pixels->rgba);
    if (!png) return ImportFailure{png.error().display()};
    out.png = std::move(*png);
    return out;
}

model::Composition new_composition(const raster_core::PsdDocument& document, const std::string& name) {
    model::Composition comp;
    comp.id = 1;
    comp.name = name;
    // An empty canvas side is raised to 1, so the composition has an area even for a document of
    // size 0.
    comp.width = std::max<std::uint32_t>(document.width, 1);
    comp.height = std::max<std::uint32_t>(document.height, 1);
    comp.rate = {30, 1};
    comp.duration = kDuration;
    comp.background = model::Color{0, 0, 0, 0};
    return comp;
}

model::Asset picture_asset(const std::string& name, EncodedLayer&& layer, std::uint64_t id) {
    model::Asset asset;
    asset.id = id;
    asset.name = name;
    asset.kind = model::AssetKind::Image;
    asset.embedded = model::Embedded{"image/png", std::make_shared<const model::Bytes>(std::move(layer.png))};
    asset.width = layer.width;
    asset.height = layer.height;
    return asset;
}

model::Layer picture_layer(const PsdLayerEntry& entry, const raster_core::PixelRect& bounds, std::uint64_t id,
                           std::uint64_t asset) {
    const raster_core::PsdLayer& source = *entry.layer;
    model::Layer layer;
    layer.id = id;
    layer.name = source.name;
    layer.label = model::LabelColor::Green;
    layer.content = model::content::Image{asset};
    layer.in_point = 0;
    layer.out_point = kDuration;
    // The PNG covers just the bounds, not the canvas, so the layer is placed at their top left
    // corner to lie where it did in the document.
    layer.transform = model::transform_at(bounds.x0, bounds.y0);
    layer.transform.opacity.value = double(entry_opacity(entry));
    layer.visible = entry.visible && source.visible;
    layer.blend = source.blend;
    return layer;
}

}  // namespace

ImportResult psd_project(const raster_core::PsdDocument& document, const std::string& name) {
    std::vector<PsdLayerEntry> entries;
    flatten_psd_layers(document.layers, true, entries);
    model::Project project;
    model::Composition comp = new_composition(document, name);
    Warnings warnings;
    ClipShapes shapes;
    AdjustmentBakes bakes(document);
    DrawingNotes notes;
    for (const PsdLayerEntry& entry : entries) {
        shapes.keep_only(entry.clipping_bases);
        // A refused allocation while encoding becomes LeftOut::Unconvertible, so a layer too big
        // for memory costs only itself and the loop goes on.
        auto encoded = platform::unless_refused([&] { return encode_layer(document, entry, shapes, bakes); },
                                                LeftOut::Unconvertible);
        // The result is nested: a refusal is outside, the outcome of encode_layer inside. Both are
        // brought into one variant so that the checks below treat a refusal like any other
        // left-out layer.
        Encoded outcome = encoded ? std::move(*encoded) : Encoded{encoded.error()};
        if (const auto* failure = std::get_if<ImportFailure>(&outcome)) return *failure;
        if (const auto* reason = std::get_if<LeftOut>(&outcome)) {
            if (auto text = left_out_text(*reason)) warnings.add(std::move(*text));
            continue;
        }
        // Reached by converted layers only, so a left-out layer neither warns about its blending
        // nor counts towards its groups.
        notes.note(entry, warnings);
        auto& layer = std::get<EncodedLayer>(outcome);
        // Assets and layers grow by one together, so size plus one gives ids from 1 without gaps.
        // The third converted layer gets id 3 as layer and as asset, however many entries before
        // it were left out.
        const std::uint64_t asset = project.assets.size() + 1;
        comp.layers.push_back(picture_layer(entry, layer.bounds, comp.layers.size() + 1, asset));
        project.assets.push_back(picture_asset(entry.layer->name, std::move(layer), asset));
    }
    project.comps = {std::move(comp)};
    project.main = 1;
    // Checked on the finished project, when the number of layers and assets is known. Over a limit
    // the whole import fails instead of being cut short.
    if (auto fits = model::check_project_limits(project); !fits) return import_failure(fits.error().display());
    return ImportedProject{std::move(project), warnings.take()};
}

}  // namespace importing
