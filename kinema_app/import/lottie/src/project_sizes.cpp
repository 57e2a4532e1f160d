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

std::optional<CompSize> size_in(const Value& layers, std::string_view asset) {
    for (const Value& layer : layers.items()) {
        const Value* ref = find(layer, "refId");
        if (!ref || !ref->is_string() || ref->str() != asset) continue;
        const auto w = usable_side(find(layer, "w"));
        const auto h = usable_side(find(layer, "h"));
        if (w && h) return CompSize{*w, *h};
    }
    return std::nullopt;
}

}  // namespace

CompSize lottie_precomp_size(const Value& root, std::string_view asset, CompSize fallback) {
    if (const Value* top = find(root, "layers"))
        if (auto size = size_in(*top, asset)) return *size;
    if (const Value* assets = find(root, "assets")) {
        for (const Value& entry : assets->items())
            if (const Value* layers = find(entry, "layers"))
                if (auto size = size_in(*layers, asset)) return *size;
    }
    return fallback;
}

}  // namespace lottie
