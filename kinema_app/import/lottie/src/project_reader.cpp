/*
 * Builds a whole project from the bytes of one file: the main composition from the root's layers
 * and one more for each precomp in the asset index. One read context passes through the asset and
 * layer readers and the cycle removal, and its warnings move into the result at the end. A file,
 * asset or limit error ends the import with that error and no partial project.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "json_access.hpp"
#include "lottie/assets.hpp"
#include "lottie/fonts.hpp"
#include "lottie/layer_reader.hpp"
#include "lottie/lottie_file.hpp"
#include "lottie/markers.hpp"
#include "lottie/project_reader.hpp"
#include "model/limits.hpp"
#include "platform/utf8.hpp"

namespace lottie {

namespace {

// What every composition of the import shares: rate, duration, no background.
model::Composition new_composition(const LottieFile& file, std::uint64_t id, std::string name, CompSize size) {
    model::Composition comp;
    comp.id = id;
    comp.name = std::move(name);
    comp.width = size.width;
    comp.height = size.height;
    comp.rate = file.rate;
    comp.duration = file.duration;
    comp.background = model::Color{0, 0, 0, 0};
    return comp;
}

// The elements of `object`'s "layers"; none when it is missing or no array.
std::span<const Value> layer_entries(const Value& object) {
    const Value* layers = find(object, "layers");
    return layers ? layers->items() : std::span<const Value>();
}

// The precomps of the index in the table's own order.
std::vector<std::pair<std::string_view, LottieAssetIndex::Precomp>> precomp_list(const LottieAssetIndex& index) {
    std::vector<std::pair<std::string_view, LottieAssetIndex::Precomp>> out;
    out.reserve(index.precomps.size());
    for (const auto& entry : index.precomps) out.emplace_back(entry.first, entry.second);
    return out;
}

// Stable, so that compositions with equal ids keep the order they were added in.
void sort_compositions_by_id(std::vector<model::Composition>& comps) {
    std::stable_sort(comps.begin(), comps.end(),
                     [](const model::Composition& a, const model::Composition& b) { return a.id < b.id; });
}

}  // namespace

tl::expected<LottieProject, model::DocumentError> read_lottie_project(std::string_view bytes, std::string_view folder) {
    auto file = read_lottie_file(bytes);
    if (!file) return tl::unexpected(std::move(file.error()));
    LottieReadContext context(file->fps);
    // Fonts are set before any layer is read, as the layers are read with this same context.
    context.fonts = read_lottie_fonts(file->root);
    auto assets = read_lottie_assets(file->root, folder, context);
    if (!assets) return tl::unexpected(std::move(assets.error()));
    const LottieAssetIndex& index = assets->index;
    const CompSize main_size{file->width, file->height};

    std::vector<model::Composition> comps;
    comps.reserve(index.precomps.size() + 1);
    model::Composition main = new_composition(*file, 1, file->name, main_size);
    main.layers = read_lottie_layers(context, layer_entries(file->root), index, file->width, file->duration);
    main.markers = read_lottie_markers(file->root, file->fps);
    comps.push_back(std::move(main));
    const PrecompSizes sizes = lottie_precomp_sizes(file->root);
    for (const auto& [id, precomp] : precomp_list(index)) {
        const auto sized = sizes.find(id);
        // A precomp for which no layer gives a usable size takes the main composition's size.
        const CompSize size = sized == sizes.end() ? main_size : sized->second;
        model::Composition comp = new_composition(*file, precomp.composition,
                                                  std::string(platform::utf8_prefix(id, kMaxLottieNameChars)), size);
        // A precomp without layers still becomes a composition, so that layers naming its id find
        // a target.
        const std::span<const Value> entries = precomp.layers ? precomp.layers->items() : std::span<const Value>();
        comp.layers = read_lottie_layers(context, entries, index, size.width, file->duration);
        comps.push_back(std::move(comp));
    }
    // The cycle walk starts at the front of the list, so this order decides which layer of a loop
    // is dropped; sorting makes that depend on ids and not on the table's order.
    sort_compositions_by_id(comps);
    drop_composition_cycles(comps, context);

    LottieProject out;
    out.project.comps = std::move(comps);
    out.project.assets = std::move(assets->pictures);
    out.project.main = 1;
    // Checked after cycle removal, so that layers already dropped do not count.
    if (auto fits = model::check_project_limits(out.project); !fits) return tl::unexpected(std::move(fits.error()));
    out.warnings = std::move(context.warnings);
    return out;
}

}  // namespace lottie
