/*
 * Checks a project against size limits and consistency rules and returns the first failure it
 * meets. The entry point bounds the list counts, fills an index with file and composition ids,
 * checks the compositions one after another, and finishes with the graph of nested compositions.
 * The index's layer table is rebuilt for each composition, while its file and composition sets
 * serve the whole project. Layer checks look references up in that index, so it has to be filled
 * before they run.
 */
#include "model/limits.hpp"

#include "limits_detail.hpp"

namespace model {

namespace limits {

namespace {

Status check_assets(const Project& project, Index& index) {
    for (const Asset& asset : project.assets) {
        // insert reports false in second when the id is already in the set, so one pass both fills
        // the index and finds duplicates.
        if (!index.assets.insert(asset.id).second) return invalid("two files share an id");
        if (platform::utf8_count(asset.name) > kMaxNameLength) return too_large("a name is too long");
        if (asset.path && asset.path->size() > kMaxPathBytes) return too_large("a file path is too long");
        // Written as null, a number that is not finite could never be read again.
        if (asset.duration && !finite(*asset.duration)) return invalid("a file duration is not a usable number");
    }
    return ok();
}

Status check_comp_ids(const Project& project, Index& index) {
    for (const Composition& comp : project.comps) {
        if (!index.comps.insert(comp.id).second) return invalid("two compositions share an id");
    }
    // Tested only after the loop has gathered the ids, so the main composition may stand anywhere
    // in the list.
    if (project.main && !index.comps.contains(*project.main)) {
        return invalid("the main composition is not in the project");
    }
    return ok();
}

bool usable_rate(Rate rate) {
    // Zero terms are refused before the division, which could otherwise give infinity or NaN. A
    // rate of 30000/1001 is then compared as about 29.97.
    if (rate.num == 0 || rate.den == 0) return false;
    const double fps = static_cast<double>(rate.num) / static_cast<double>(rate.den);
    return fps >= kMinFrameRate && fps <= kMaxFrameRate;
}

// Settings not checked elsewhere, but that would be written as null.
Status check_comp_plain_numbers(const Composition& comp) {
    if (comp.work_area && (!finite(comp.work_area->first) || !finite(comp.work_area->second))) {
        return invalid("a work area is not a usable number");
    }
    const Color& bg = comp.background;
    if (!finite(bg.r) || !finite(bg.g) || !finite(bg.b) || !finite(bg.a)) {
        return invalid("a background colour is not a usable number");
    }
    if (!markers_usable(comp.markers)) return invalid("a marker is not a usable number");
    return ok();
}

// Reads active_camera without testing it, so the caller must know it is set. The index must hold
// this composition's layers, because the position found there is used on comp.layers.
bool active_camera_found(const Composition& comp, const Index& index) {
    auto it = index.layers.find(*comp.active_camera);
    return it != index.layers.end() && content_kind(comp.layers[it->second.first].content) == ContentKind::Camera;
}

Status check_comp(const Composition& comp, Index& index, std::size_t& expressions) {
    // The settings include the layer count limit, so an oversized list is refused before it is
    // indexed.
    if (auto s = check_comp_settings(comp); !s) return s;
    index.index_layers(comp);
    for (std::size_t i = 0; i < comp.layers.size(); ++i) {
        if (auto s = check_layer(comp.layers[i], i, index, expressions); !s) return s;
    }
    return check_comp_links(comp, index);
}

}  // namespace

Status check_comp_settings(const Composition& comp) {
    if (platform::utf8_count(comp.name) > kMaxNameLength) return too_large("a name is too long");
    if (comp.width < 1 || comp.width > kMaxCompSide || comp.height < 1 || comp.height > kMaxCompSide) {
        return too_large("a composition is too large");
    }
    if (!usable_rate(comp.rate)) return invalid("a composition has an impossible frame rate");
    // Written as a negated range so that a NaN duration, for which both comparisons are false, is
    // refused too.
    if (!(comp.duration > 0 && comp.duration <= kMaxCompDuration)) {
        return invalid("a composition has an impossible duration");
    }
    if (auto s = within_limit(comp.layers.size(), kLayers); !s) return s;
    if (auto s = within_limit(comp.markers.size(), kCompMarkers); !s) return s;
    const DizoreBlur& blur = comp.dizore_blur;
    if (!finite(blur.shutter_angle) || !finite(blur.shutter_phase) || blur.samples > kMaxBlurSamples) {
        return invalid("a composition has impossible dizore blur settings");
    }
    return check_comp_plain_numbers(comp);
}

Status check_comp_links(const Composition& comp, const Index& index) {
    // The matte walk looks layers up with at(), which throws on an unknown id, so the layers'
    // references must have been checked first.
    if (auto s = check_matte_cycles(comp, index); !s) return s;
    if (comp.active_camera && !active_camera_found(comp, index)) {
        return invalid("the active camera is not a camera layer");
    }
    return ok();
}

void Index::index_layers(const Composition& comp) {
    // Entries of the composition checked before must go, or its ids would pass as layers of this
    // one.
    layers.clear();
    layers.reserve(comp.layers.size());
    for (std::size_t i = 0; i < comp.layers.size(); ++i) {
        // try_emplace leaves an existing entry alone, so first stays at the earliest position
        // while count grows. Ids 7, 9, 7 give 7 → {0, 2} and 9 → {1, 1}.
        auto [it, inserted] = layers.try_emplace(comp.layers[i].id, Holders{i, 0});
        ++it->second.count;
    }
}

// The id must be in the index, since at() throws otherwise.
bool Index::first_with_id(std::uint64_t id, std::size_t position) const { return layers.at(id).first == position; }

bool Index::other_layer_has(std::uint64_t id, std::size_t position) const {
    auto it = layers.find(id);
    if (it == layers.end()) return false;
    // With a single holder, the answer is no only when that holder is the asking layer itself. For
    // ids 7 and 9, position 1 asking for 9 gets false, and asking for 7 gets true.
    return it->second.count > 1 || it->second.first != position;
}

}  // namespace limits

tl::expected<void, DocumentError> check_project_limits(const Project& project) {
    using namespace limits;
    if (auto s = within_limit(project.comps.size(), kComps); !s) return s;
    if (auto s = within_limit(project.assets.size(), kAssets); !s) return s;
    Index index;
    index.assets.reserve(project.assets.size());
    index.comps.reserve(project.comps.size());
    if (auto s = check_assets(project, index); !s) return s;
    if (auto s = check_comp_ids(project, index); !s) return s;
    // One total for the whole project, raised by each layer check, so the cap is not per
    // composition.
    std::size_t expressions = 0;
    for (const Composition& comp : project.comps) {
        if (auto s = check_comp(comp, index, expressions); !s) return s;
    }
    // By now composition ids are distinct and precomp layers name compositions of the project.
    return check_precomp_graph(project);
}

}  // namespace model
