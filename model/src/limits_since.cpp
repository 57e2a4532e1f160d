#include <optional>

#include "limits_detail.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "platform/overloaded.hpp"

namespace model {

namespace limits {

namespace {

// The file or composition a layer's content names, or none.
std::optional<std::uint64_t> named_by_content(const Layer& layer) {
    return std::visit(platform::Overloaded{
                          [](const content::Image& image) -> std::optional<std::uint64_t> { return image.asset; },
                          [](const content::Video& video) -> std::optional<std::uint64_t> { return video.asset; },
                          [](const content::Audio& audio) -> std::optional<std::uint64_t> { return audio.asset; },
                          [](const content::Precomp& precomp) -> std::optional<std::uint64_t> { return precomp.comp; },
                          [](const auto&) -> std::optional<std::uint64_t> { return std::nullopt; },
                      },
                      layer.content);
}

std::optional<std::uint64_t> matte_layer(const Layer& layer) {
    if (!layer.matte) return std::nullopt;
    return layer.matte->layer;
}

// Whether two layers look the same to the checks that read other layers, files and
// compositions: the ids they hold and name, and the kind of their content.
bool same_links(const Layer& a, const Layer& b) {
    return a.id == b.id && a.parent == b.parent && matte_layer(a) == matte_layer(b) &&
           content_kind(a.content) == content_kind(b.content) && named_by_content(a) == named_by_content(b);
}

template <class List>
bool same_elements(const List& a, const List& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same_element(a, i, b, i)) return false;
    }
    return true;
}

std::size_t project_expressions(const Project& project) {
    std::size_t count = 0;
    for (const Composition& comp : project.comps) {
        for (const Layer& layer : comp.layers) count += expressions_of(layer);
    }
    return count;
}

// The checks of a composition that read its layers together, run again over every layer.
bool comp_links_hold(const Composition& comp, Index& index) {
    index.index_layers(comp);
    for (std::size_t i = 0; i < comp.layers.size(); ++i) {
        const Layer& layer = comp.layers[i];
        if (!index.first_with_id(layer.id, i) || !check_layer_refs(layer, i, index)) return false;
    }
    return static_cast<bool>(check_comp_links(comp, index));
}

// Whether `next` is known to pass, judged from what differs from `good`, which passes.
// False when it fails or when the difference is not one this judges.
class Since {
public:
    Since(const Project& next, const Project& good) : next_(next), good_(good) {}

    bool passes() {
        if (next_.comps.size() != good_.comps.size() || next_.main != good_.main ||
            !same_elements(next_.assets, good_.assets)) {
            return false;
        }
        for (std::size_t c = 0; c < next_.comps.size(); ++c) {
            if (same_element(next_.comps, c, good_.comps, c)) continue;
            if (!comp_passes(next_.comps[c], good_.comps[c])) return false;
        }
        if (added_ > removed_ && !check_expression_total(project_expressions(next_))) return false;
        return !links_changed_ || check_precomp_graph(next_);
    }

private:
    bool comp_passes(const Composition& now, const Composition& was) {
        if (now.id != was.id || now.layers.size() != was.layers.size()) return false;
        if (!check_comp_settings(now)) return false;
        bool links_changed = now.active_camera != was.active_camera;
        for (std::size_t i = 0; i < now.layers.size(); ++i) {
            if (same_element(now.layers, i, was.layers, i)) continue;
            const Layer& layer = now.layers[i];
            if (!check_layer_fields(layer) || !check_content_values(layer)) return false;
            added_ += expressions_of(layer);
            removed_ += expressions_of(was.layers[i]);
            links_changed = links_changed || !same_links(layer, was.layers[i]);
        }
        if (!links_changed) return true;
        links_changed_ = true;
        return comp_links_hold(now, ids());
    }

    // The files and compositions of the project, the same in both.
    Index& ids() {
        if (!index_) {
            index_.emplace();
            for (const Asset& asset : next_.assets) index_->assets.insert(asset.id);
            for (const Composition& comp : next_.comps) index_->comps.insert(comp.id);
        }
        return *index_;
    }

    const Project& next_;
    const Project& good_;
    std::optional<Index> index_;
    std::size_t added_ = 0;  // expressions of the changed layers
    std::size_t removed_ = 0;  // expressions of their earlier versions
    bool links_changed_ = false;
};

}  // namespace

}  // namespace limits

tl::expected<void, DocumentError> check_project_limits_since(const Project& next, const Project& known_good) {
    if (limits::Since(next, known_good).passes()) return {};
    return check_project_limits(next);
}

}  // namespace model
