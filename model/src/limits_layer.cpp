/*
 * Checks a single layer in a fixed order that decides which error is reported when several apply.
 * The layer's id comes first, then its own fields, the project's expression total, its references
 * and its content. The fields are checked from the layer alone, while the id and references need
 * an index built for the same composition. The expression total is carried in by reference and
 * grows from layer to layer.
 */
#include <fmt/format.h>

#include "fields/layer_fields.hpp"
#include "limits_detail.hpp"

namespace model::limits {

namespace {

// First id out of range, so the largest one accepted is 2^60 - 1.
constexpr std::uint64_t kLayerIdEnd = std::uint64_t{1} << 60;
constexpr double kMaxLayerTime = 1e7;
constexpr double kMaxStretch = 10000;
constexpr std::size_t kMaxExpressions = 10000;

Status check_timing(const Layer& layer) {
    // The bound is on the absolute value, so negative times pass down to the same distance from
    // zero, and NaN and infinity fail.
    if (!within(layer.in_point, kMaxLayerTime)) return invalid("an in point is not a usable number");
    if (!within(layer.out_point, kMaxLayerTime)) return invalid("an out point is not a usable number");
    if (!within(layer.start, kMaxLayerTime)) return invalid("a start time is not a usable number");
    if (!within(layer.stretch, kMaxStretch)) return invalid("a stretch is not a usable number");
    return ok();
}

Status check_lists(const Layer& layer) {
    // The list counts are bounded here, before the effects and masks are gone through one by one.
    if (auto s = within_limit(layer.masks.size(), kMasks); !s) return s;
    if (auto s = within_limit(layer.effects.size(), kEffects); !s) return s;
    if (auto s = within_limit(layer.markers.size(), kLayerMarkers); !s) return s;
    // Written as null, a number that is not finite could never be read again.
    const Material& m = layer.material;
    if (!finite(m.ambient) || !finite(m.diffuse)) return invalid("a material is not a usable number");
    if (!markers_usable(layer.markers)) return invalid("a marker is not a usable number");
    return ok();
}

Status check_masks(const Layer& layer) {
    for (const Mask& mask : layer.masks) {
        if (auto s = check_value(mask.path); !s) return s;
        if (auto s = check_value(mask.feather); !s) return s;
        if (auto s = check_value(mask.opacity); !s) return s;
        if (auto s = check_value(mask.expansion); !s) return s;
    }
    return ok();
}

template <class T>
Status check_prop(const Prop<T>& prop) {
    if (auto s = check_value(prop.value); !s) return s;
    // The expression's length is measured in bytes, unlike the layer's name, which goes through
    // utf8_count. The source is not parsed here.
    if (prop.expr && prop.expr->source.size() > kMaxExpressionBytes) return too_large("an expression is too long");
    return ok();
}

// The transform properties and the time remap.
Status check_properties(const Layer& layer) {
    Status s = ok();
    each_field(layer.transform, [&](const auto&, const auto& prop) {
        // The visit goes on after a failure, so testing s keeps the first error from being
        // overwritten by a later property.
        if (s) s = check_prop(prop);
    });
    if (s && layer.time_remap) s = check_prop(*layer.time_remap);
    return s;
}

}  // namespace

// Lists are checked ahead of the effects and masks they hold, so a layer with too many effects is
// refused for the count before any effect is looked at.
Status check_layer_fields(const Layer& layer) {
    if (platform::utf8_count(layer.name) > kMaxNameLength) return too_large("a name is too long");
    if (layer.id >= kLayerIdEnd) return invalid("a layer id is out of range");
    if (auto s = check_timing(layer); !s) return s;
    if (auto s = check_lists(layer); !s) return s;
    for (const EffectNode& node : layer.effects) {
        if (auto s = check_effect(node.effect); !s) return s;
    }
    if (auto s = check_masks(layer); !s) return s;
    return check_properties(layer);
}

Status check_layer_refs(const Layer& layer, std::size_t position, const Index& index) {
    // The parent must be another layer, so one that names itself is refused with the same message
    // as one that names a missing layer.
    if (layer.parent && !index.other_layer_has(*layer.parent, position)) {
        return invalid(fmt::format("layer {} follows a layer that is not there", layer.id));
    }
    if (layer.matte && !index.other_layer_has(layer.matte->layer, position)) {
        return invalid(fmt::format("layer {} uses a stencil layer that is not there", layer.id));
    }
    return check_content_refs(layer, index);
}

std::size_t expressions_of(const Layer& layer) {
    std::size_t count = 0;
    // has_value adds as 0 or 1. Two transform properties with expressions plus a time remap with
    // one give 3.
    each_field(layer.transform, [&](const auto&, const auto& prop) { count += prop.expr.has_value(); });
    if (layer.time_remap && layer.time_remap->expr) ++count;
    return count;
}

Status check_expression_total(std::size_t expressions) {
    // The cap itself is allowed: a total of 10000 passes and 10001 fails.
    if (expressions > kMaxExpressions) return too_large("the project has too many expressions");
    return ok();
}

// The layer's own fields, the project's expressions once the layer's are known, its
// references, then its content's values.
Status check_layer(const Layer& layer, std::size_t position, const Index& index, std::size_t& expressions) {
    // Only the later holder of a repeated id fails: with ids 7, 9, 7 the layer at position 0
    // passes and the one at 2 is refused. The lookup throws if the layers were not indexed first.
    if (!index.first_with_id(layer.id, position)) return invalid("two layers share an id");
    if (auto s = check_layer_fields(layer); !s) return s;
    // Added before the test, so the layer that takes the project over the cap is the one refused.
    expressions += expressions_of(layer);
    if (auto s = check_expression_total(expressions); !s) return s;
    if (auto s = check_layer_refs(layer, position, index); !s) return s;
    return check_content_values(layer);
}

}  // namespace model::limits
