/*
 * Carries layers and what they depend on from one project to another. gather_layer_dependencies
 * collects the compositions and files that layers need, however deeply nested, and
 * merge_imported_project gives a project's ids new values clear of the target's before appending
 * its content. The offsets it returns let shift_references do the same for layers held outside
 * that project.
 */
#include "editor/commands/project_import.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "editor/commands/free_ids.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

// The file id a picture, movie or sound layer shows; null for other content.
template <class Content>
auto footage_of(Content& content) -> decltype(&std::get_if<model::content::Image>(&content)->asset) {
    // The return type follows the constness of `Content`, so the gathering code reads the id and
    // shift_references can write it.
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
        // Refers to the layer itself, not to the stack entry, so it stays valid after the pop.
        const model::Layer& layer = *work.back();
        work.pop_back();
        if (const std::uint64_t* asset = footage_of(layer.content)) {
            assets.insert(*asset);
        } else if (const auto* nested = std::get_if<model::content::Precomp>(&layer.content)) {
            // The set also marks what has been visited. A composition shown by several layers is
            // walked once, and a cycle of compositions comes to an end.
            if (!comps.insert(nested->comp).second) continue;
            const std::size_t c = model::position_of(project.comps, nested->comp);
            // A reference to a composition the project does not hold is passed over.
            if (c == project.comps.size()) continue;
            for (const model::Layer& inner : project.comps[c].layers) work.push_back(&inner);
        }
    }
    model::Project needed;
    // Copies follow the order of the project, not the order in which the walk met them.
    for (const model::Composition& comp : project.comps) {
        if (comps.contains(comp.id)) needed.comps.push_back(model::clone_comp(comp));
    }
    for (const model::Asset& asset : project.assets) {
        if (assets.contains(asset.id)) needed.assets.push_back(model::clone_asset(asset));
    }
    return needed;
}

animation::Refusal shift_references(model::Layer& layer, const IdOffsets& offsets) {
    std::uint64_t* id = footage_of(layer.content);
    std::uint64_t offset = offsets.assets;
    // A layer shows either a file or a composition, so at most one id is moved, each kind by its
    // own offset. Other layers pass through unchanged as Done.
    if (auto* nested = std::get_if<model::content::Precomp>(&layer.content)) {
        id = &nested->comp;
        offset = offsets.comps;
    }
    if (!id) return animation::Refusal::Done;
    return shifted(*id, offset) ? animation::Refusal::Done : animation::Refusal::Invalid;
}

tl::expected<IdOffsets, animation::Refusal> merge_imported_project(model::Project& target, model::Project imported) {
    // Compositions and files are numbered separately, so each gets its own offset.
    const std::optional<std::uint64_t> comp_offset = next_free_id(target.comps);
    const std::optional<std::uint64_t> asset_offset = next_free_id(target.assets);
    if (!comp_offset || !asset_offset) return tl::unexpected(animation::Refusal::Invalid);
    const IdOffsets offsets{*comp_offset, *asset_offset};
    // Every id moves in `imported` first, so that `target` takes all of it or nothing.
    for (model::Asset& asset : imported.assets) {
        if (!shifted(asset.id, offsets.assets)) return tl::unexpected(animation::Refusal::Invalid);
    }
    for (std::size_t c = 0; c < imported.comps.size(); ++c) {
        model::Composition& comp = model::mut(imported.comps, c);
        if (!shifted(comp.id, offsets.comps)) return tl::unexpected(animation::Refusal::Invalid);
        for (std::size_t l = 0; l < comp.layers.size(); ++l) {
            // Layers without a reference are skipped before model::mut asks for write access to
            // them.
            if (!footage_of(comp.layers[l].content) &&
                !std::holds_alternative<model::content::Precomp>(comp.layers[l].content))
                continue;
            const animation::Refusal moved = shift_references(model::mut(comp.layers, l), offsets);
            if (moved != animation::Refusal::Done) return tl::unexpected(moved);
        }
    }
    // Nothing below refuses. Only files and compositions are taken over, so the target keeps its
    // own main composition.
    for (model::Asset& asset : imported.assets) target.assets.push_back(std::move(asset));
    for (std::size_t c = 0; c < imported.comps.size(); ++c) target.comps.push_back(std::move(model::mut(imported.comps, c)));
    return offsets;
}

}  // namespace editor::commands
