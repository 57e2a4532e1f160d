#include <algorithm>
#include <optional>

#include "json_access.hpp"
#include "lottie/project_reader.hpp"
#include "model/limits.hpp"

namespace lottie {

namespace {

// A side of at least 1, capped and truncated; nothing for anything else.
std::optional<std::uint32_t> usable_side(const Value* v) {
    const auto d = v ? finite_number(*v) : std::nullopt;
    if (!d || *d < 1) return std::nullopt;
    return static_cast<std::uint32_t>(std::min(*d, double(model::kMaxCompSide)));
}

// Adds the sizes `layers` gives to precomps not sized yet.
void add_sizes(const Value& layers, PrecompSizes& sizes) {
    for (const Value& layer : layers.items()) {
        const Value* ref = find(layer, "refId");
        if (!ref || !ref->is_string() || sizes.contains(ref->str())) continue;
        const auto w = usable_side(find(layer, "w"));
        const auto h = usable_side(find(layer, "h"));
        if (w && h) sizes.emplace(ref->str(), CompSize{*w, *h});
    }
}

}  // namespace

PrecompSizes lottie_precomp_sizes(const Value& root) {
    PrecompSizes sizes;
    if (const Value* top = find(root, "layers")) add_sizes(*top, sizes);
    if (const Value* assets = find(root, "assets")) {
        for (const Value& entry : assets->items())
            if (const Value* layers = find(entry, "layers")) add_sizes(*layers, sizes);
    }
    return sizes;
}

}  // namespace lottie
