#pragma once
// Shared pieces of the project limits check.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "animation/validation.hpp"
#include "list_limits.hpp"
#include "model/document_error.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"
#include "platform/utf8.hpp"

namespace model::limits {

using Status = tl::expected<void, DocumentError>;

inline Status ok() { return {}; }
inline tl::unexpected<DocumentError> invalid(std::string text) {
    return tl::unexpected(DocumentError{DocumentError::Invalid{std::move(text)}});
}
inline tl::unexpected<DocumentError> too_large(std::string_view text) {
    return tl::unexpected(DocumentError{DocumentError::TooLarge{text}});
}
inline tl::unexpected<DocumentError> render_invalid(std::string_view text) {
    return tl::unexpected(DocumentError{RenderError{RenderError::Invalid{text}}});
}
// A list of `count` elements within `limit`, else the limit's refusal.
inline Status within_limit(std::size_t count, const ListLimit& limit) {
    if (limit.broken_by(count)) return tl::unexpected(limit.error());
    return ok();
}

// The value check of an animated value of the document (transform, masks, contents,
// text); a failure is the `Animation` variant.
template <class T>
Status check_value(const animation::Animated<T>& value) {
    const auto result = animation::check_animated(value);
    if (result.passed()) return ok();
    return tl::unexpected(DocumentError{animation::AnimationError::invalid(result.message)});
}

// The same check for an effect parameter; a failure is the animation form of `Render`.
template <class T>
Status check_effect_value(const animation::Animated<T>& value) {
    const auto result = animation::check_animated(value);
    if (result.passed()) return ok();
    return tl::unexpected(DocumentError{RenderError{animation::AnimationError::invalid(result.message)}});
}

inline bool finite(double x) { return std::isfinite(x); }

// Every marker's time and duration finite: a non-finite one would be written as null.
inline bool markers_usable(const std::vector<Marker>& markers) {
    for (const Marker& m : markers) {
        if (!finite(m.time) || !finite(m.duration)) return false;
    }
    return true;
}
// The absolute value is at most the bound (NaN fails).
inline bool within(double x, double bound) { return std::fabs(x) <= bound; }

inline constexpr std::size_t kMaxNameLength = 1000;

// What a layer's checks look up: the project's files and compositions, and the layers
// of the composition being checked.
struct Index {
    std::unordered_set<std::uint64_t> assets;
    std::unordered_set<std::uint64_t> comps;
    // Layer id → positions holding it: the first one and how many.
    struct Holders {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::unordered_map<std::uint64_t, Holders> layers;

    void index_layers(const Composition& comp);
    // Whether the layer at `position` is the first of the composition with its id.
    bool first_with_id(std::uint64_t id, std::size_t position) const;
    // Whether a layer other than the one at `position` has the id.
    bool other_layer_has(std::uint64_t id, std::size_t position) const;
};

// A composition's own settings, its layers aside.
Status check_comp_settings(const Composition& comp);
// What reads the composition's layers as a whole: matte circles, then the active camera.
// Runs after every layer's references are known to hold.
Status check_comp_links(const Composition& comp, const Index& index);

// Every check of one layer in its fixed order; `expressions` is the project's running total.
Status check_layer(const Layer& layer, std::size_t position, const Index& index, std::size_t& expressions);
// The checks of a layer that read only the layer, its content aside.
Status check_layer_fields(const Layer& layer);
// What a layer names elsewhere: its parent and stencil layers, its content's file or composition.
Status check_layer_refs(const Layer& layer, std::size_t position, const Index& index);
Status check_content_refs(const Layer& layer, const Index& index);
Status check_content_values(const Layer& layer);
// The expressions of a layer's transform and time remap, counted against the project.
std::size_t expressions_of(const Layer& layer);
Status check_expression_total(std::size_t expressions);

Status check_effect(const Effect& effect);
Status check_matte_cycles(const Composition& comp, const Index& index);
// No cycles, no chain deeper than 16, and bounded layer totals with precomps expanded.
Status check_precomp_graph(const Project& project);

}  // namespace model::limits
