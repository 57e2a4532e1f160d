#include "editor/commands/project_import.hpp"

#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

// The file id a picture, movie or sound layer shows; null for other content.
template <class Content>
auto footage_of(Content& content) -> decltype(&std::get_if<model::content::Image>(&content)->asset) {
    if (auto* image = std::get_if<model::content::Image>(&content)) return &image->asset;
    if (auto* video = std::get_if<model::content::Video>(&content)) return &video->asset;
    if (auto* audio = std::get_if<model::content::Audio>(&content)) return &audio->asset;
    return nullptr;
}

}  // namespace

model::Project gather_layer_dependencies(const model::Project& project, std::span<const model::Layer> layers) {
    std::vector<const model::Layer*> work;
    for (const model::Layer& layer : layers) work.push_back(&layer);
    std::set<std::uint64_t> comps;
    std::set<std::uint64_t> assets;
    while (!work.empty()) {
        const model::Layer& layer = *work.back();
        work.pop_back();
        if (const std::uint64_t* asset = footage_of(layer.content)) {
            assets.insert(*asset);
        } else if (const auto* nested = std::get_if<model::content::Precomp>(&layer.content)) {
            if (!comps.insert(nested->comp).second) continue;
            const std::size_t c = model::position_of(project.comps, nested->comp);
            if (c == project.comps.size()) continue;
            for (const model::Layer& inner : project.comps[c].layers) work.push_back(&inner);
        }
    }
    model::Project needed;
    for (const model::Composition& comp : project.comps) {
        if (comps.contains(comp.id)) needed.comps.push_back(model::clone_comp(comp));
    }
    for (const model::Asset& asset : project.assets) {
        if (assets.contains(asset.id)) needed.assets.push_back(model::clone_asset(asset));
    }
    return needed;
}

std::optional<std::uint64_t> merge_imported_project(model::Project& target, model::Project imported) {
    const std::uint64_t comp_offset = model::next_id(target.comps);
    const std::uint64_t asset_offset = model::next_id(target.assets);
    for (model::Asset& asset : imported.assets) {
        asset.id += asset_offset;
        target.assets.push_back(std::move(asset));
    }
    std::optional<std::uint64_t> first;
    for (std::size_t c = 0; c < imported.comps.size(); ++c) {
        model::Composition& comp = model::mut(imported.comps, c);
        comp.id += comp_offset;
        if (!first) first = comp.id;
        model::mut_each(comp.layers, [&](model::Layer& layer) {
            if (std::uint64_t* asset = footage_of(layer.content)) {
                *asset += asset_offset;
            } else if (auto* nested = std::get_if<model::content::Precomp>(&layer.content)) {
                nested->comp += comp_offset;
            }
        });
        target.comps.push_back(std::move(comp));
    }
    if (imported.main) return *imported.main + comp_offset;
    return first;
}

}  // namespace editor::commands
