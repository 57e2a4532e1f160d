/*
 * Moves chosen layers of a composition into a new one and puts a single layer showing it in their
 * place. The layers are first copied with their outside links cut, then the new composition and
 * its layer are built from the source, and only then is the project changed. Refusals therefore
 * leave the project as it was. The set of moved ids, filled while copying, later decides what to
 * erase and which links to drop.
 */
#include "document/ops/precompose.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "document/layer_builders.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace document {

namespace {

// Ids in ascending order, for lookups.
class IdSet {
public:
    void add(std::uint64_t id) { ids_.push_back(id); }
    // Must run after the last `add` and before the first `holds`, since the binary search needs
    // sorted ids. Repeated ids do no harm.
    void seal() { std::sort(ids_.begin(), ids_.end()); }
    bool holds(std::uint64_t id) const { return std::binary_search(ids_.begin(), ids_.end(), id); }
    bool holds(const std::optional<std::uint64_t>& id) const { return id && holds(*id); }

private:
    std::vector<std::uint64_t> ids_;
};

bool names_moved(const model::Layer& layer, const IdSet& moved) {
    return moved.holds(layer.parent) || (layer.matte && moved.holds(layer.matte->layer));
}

// Copies of the chosen layers of `source`, in its order, without a parent or matte left
// behind; `last` is the place of the last of them.
model::Layers gather(const model::Composition& source, std::span<const std::uint64_t> layer_ids, IdSet& moved,
                     std::size_t& last) {
    IdSet chosen;
    // Ids that match no layer are passed over, and a repeated id still yields one copy. With no
    // match, `moved` stays empty and `last` is left alone.
    for (std::uint64_t id : layer_ids) chosen.add(id);
    chosen.seal();
    std::vector<model::Layer> copies;
    for (std::size_t i = 0; i < source.layers.size(); ++i) {
        if (!chosen.holds(source.layers[i].id)) continue;
        copies.push_back(model::clone_layer(source.layers[i]));
        moved.add(source.layers[i].id);
        last = i;
    }
    moved.seal();
    // Links are cut in a second pass because a layer may name one that stands later in the list;
    // only the finished `moved` set can tell.
    for (model::Layer& copy : copies) {
        if (!moved.holds(copy.parent)) copy.parent.reset();
        if (copy.matte && !moved.holds(copy.matte->layer)) copy.matte.reset();
    }
    return model::Layers(std::move(copies));
}

model::Composition new_comp(std::uint64_t id, const model::Composition& source, std::string name,
                            model::Layers layers) {
    model::Composition comp;
    comp.id = id;
    comp.name = std::move(name);
    // Size, rate and duration match the source, so the copied layers need no change of position or
    // time.
    comp.width = source.width;
    comp.height = source.height;
    comp.rate = source.rate;
    comp.duration = source.duration;
    comp.background = model::Color{0, 0, 0, 0};
    comp.dizore_blur = source.dizore_blur;
    comp.layers = std::move(layers);
    return comp;
}

// The moved layers go; the new one stands where the last of them stood; what pointed at
// a moved layer lets go.
void replace_moved(model::Layers& layers, const IdSet& moved, std::size_t last, model::Layer shown) {
    // Inserting just behind `last` leaves the indexes up to `last` valid for the loop below, which
    // walks downwards so an erase shifts only places already visited. With A B C D, A and C moved
    // and `last` 2, the list becomes A B C N D, then A B N D, then B N D.
    layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(last) + 1, std::move(shown));
    for (std::size_t i = last + 1; i-- > 0;) {
        if (moved.holds(layers[i].id)) layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Tested on the read-only layer first, so mutable access is taken only where a link must
        // go.
        if (!names_moved(layers[i], moved)) continue;
        model::Layer& layer = model::mut(layers, i);
        if (moved.holds(layer.parent)) layer.parent.reset();
        if (layer.matte && moved.holds(layer.matte->layer)) layer.matte.reset();
    }
}

}  // namespace

tl::expected<Precomposed, animation::Refusal> precompose(model::Project& project, std::uint64_t comp_id,
                                                         std::span<const std::uint64_t> layer_ids, std::string name) {
    const std::size_t at = model::position_of(project.comps, comp_id);
    if (at == project.comps.size()) return tl::unexpected(animation::Refusal::NoComp);
    const model::Composition& source = project.comps[at];
    IdSet moved;
    std::size_t last = 0;
    model::Layers copies = gather(source, layer_ids, moved, last);
    if (copies.empty()) return tl::unexpected(animation::Refusal::NoLayer);
    // The largest id in use leaves none for the new composition.
    const std::uint64_t made_id = model::next_id(project.comps);
    if (made_id == 0) return tl::unexpected(animation::Refusal::Invalid);

    model::Composition comp = new_comp(made_id, source, std::move(name), std::move(copies));
    model::Layer shown = new_precomp_layer(source, comp);
    // Picked while the moved layers are still listed, so their ids count as in use.
    shown.id = model::next_id(source.layers);
    shown.out_point = source.duration;  // exactly: the moved layers keep their times
    const Precomposed done{comp.id, shown.id};
    // The last use of `source` is above, since growing the list may invalidate a reference into
    // it. `at` still holds because the new composition goes to the end.
    project.comps.push_back(std::move(comp));

    replace_moved(model::mut(project.comps, at).layers, moved, last, std::move(shown));
    return done;
}

}  // namespace document
