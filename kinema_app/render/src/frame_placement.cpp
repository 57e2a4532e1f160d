#include "render/frame_placement.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "compositor/graph_builder.hpp"
#include "model/scene/layer_ancestors.hpp"
#include "platform/saturate.hpp"

namespace render {

namespace {

using compositor::EvaluatedLayer;
using compositor::LayerId;

constexpr double kAlways = std::numeric_limits<double>::infinity();

EvaluatedLayer placement_layer(LayerId id, double scale, double x, double y) {
    EvaluatedLayer placed;
    placed.id = id;
    placed.in_point = -kAlways;
    placed.out_point = kAlways;
    placed.transform.scale = model::Vec2{scale, scale};
    placed.transform.position = model::Vec2{x, y};
    return placed;
}

// Adjustment effects run on the frame's pixels, whose size the layers do not carry.
bool adjusts_pixels(const EvaluatedFrame& frame) {
    return std::any_of(frame.layers.begin(), frame.layers.end(), [](const EvaluatedLayer& l) {
        return l.adjustment &&
               std::any_of(l.effects.begin(), l.effects.end(), [](const model::EffectNode& e) { return e.enabled; });
    });
}

// The frame's layers by id; of layers sharing an id the first, as the graph finds parents.
class LayersById {
public:
    explicit LayersById(const EvaluatedFrame& frame) {
        by_id_.reserve(frame.layers.size());
        for (const EvaluatedLayer& l : frame.layers) by_id_.emplace_back(l.id.value, &l);
        std::stable_sort(by_id_.begin(), by_id_.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    }

    const EvaluatedLayer* find(LayerId id) const {
        const auto it = std::lower_bound(by_id_.begin(), by_id_.end(), id.value,
                                         [](const Entry& e, std::uint64_t v) { return e.first < v; });
        return it != by_id_.end() && it->first == id.value ? it->second : nullptr;
    }

    // The largest identifier no layer uses.
    LayerId free_id() const {
        LayerId id{std::numeric_limits<std::uint64_t>::max()};
        while (find(id)) --id.value;
        return id;
    }

private:
    using Entry = std::pair<std::uint64_t, const EvaluatedLayer*>;
    std::vector<Entry> by_id_;
};

// Whether the carrier can go on top of every layer's chain: each ends where a layer
// without a parent would and leaves room for one more ancestor. A chain that loops or
// runs too deep stops short of its root at a point that depends on where it starts.
bool chains_take_carrier(const EvaluatedFrame& frame, const LayersById& layers) {
    const auto find = [&](LayerId id) { return layers.find(id); };
    return std::all_of(frame.layers.begin(), frame.layers.end(), [&](const EvaluatedLayer& l) {
        const auto chain = model::scene::ancestors_of(l, find);
        return chain.rooted && chain.count < model::scene::kMostAncestors;
    });
}

EvaluatedFrame nested_frame(EvaluatedFrame frame, std::uint32_t width, std::uint32_t height, double scale, double x,
                            double y) {
    EvaluatedFrame outer;
    outer.width = width;
    outer.height = height;
    outer.frame_rate = frame.frame_rate;
    outer.duration = frame.duration;
    EvaluatedLayer placed = placement_layer(LayerId{1}, scale, x, y);
    placed.source.v = std::shared_ptr<const EvaluatedFrame>(std::make_shared<EvaluatedFrame>(std::move(frame)));
    outer.layers.push_back(std::move(placed));
    return outer;
}

// Whether the placed frame reaches every edge of the output (within a pixel), so that
// nothing of its layers beyond its own edges would show.
bool fills_output(const EvaluatedFrame& frame, std::uint32_t width, std::uint32_t height, double scale, double x,
                  double y) {
    return x < 1 && y < 1 && x + frame.width * scale > width - 1.0 && y + frame.height * scale > height - 1.0;
}

}  // namespace

EvaluatedFrame placed_frame(EvaluatedFrame frame, std::uint32_t width, std::uint32_t height, double scale, double x,
                            double y) {
    // A frame with no room for the carrier among its layers is nested whole too.
    if (adjusts_pixels(frame) || !fills_output(frame, width, height, scale, x, y) ||
        frame.layers.size() >= compositor::kMostGraphLayers) {
        return nested_frame(std::move(frame), width, height, scale, x, y);
    }
    const LayersById layers(frame);
    if (!chains_take_carrier(frame, layers)) return nested_frame(std::move(frame), width, height, scale, x, y);
    EvaluatedLayer carrier = placement_layer(layers.free_id(), scale, x, y);
    carrier.visible = false;
    // A parent the frame lacks ends a chain as no parent does.
    for (EvaluatedLayer& layer : frame.layers) {
        if (!layer.parent || !layers.find(*layer.parent)) layer.parent = carrier.id;
    }
    frame.layers.push_back(std::move(carrier));
    frame.width = width;
    frame.height = height;
    return frame;
}

namespace {

double finite_or_zero(double v) { return std::isfinite(v) ? v : 0; }

// The floored start and the ceiled extent of a region's span on an axis of `size` pixels,
// at least one pixel: the far edge is measured from the region's own corner, and a corner
// on (or past) the far edge still covers the last pixel.
std::pair<double, double> covered_span(double corner, double extent, double size) {
    const double from = std::clamp(finite_or_zero(corner), 0.0, std::max(size - 1, 0.0));
    const double far = std::clamp(finite_or_zero(corner) + finite_or_zero(extent), from + 1, std::max(size, from + 1));
    return {std::floor(from), std::ceil(far - from)};
}

std::uint32_t scaled_side(double size, double factor) {
    return std::max<std::uint32_t>(1, platform::saturate_u32(std::round(size * factor)));
}

}  // namespace

std::pair<EvaluatedFrame, FrameRect> crop_and_scale_comp(EvaluatedFrame frame, const std::optional<FrameRect>& region,
                                                         double factor) {
    const double w = frame.width, h = frame.height;
    FrameRect covered{0, 0, w, h};
    if (region) {
        const auto [x, width] = covered_span(region->x, region->width, w);
        const auto [y, height] = covered_span(region->y, region->height, h);
        covered = FrameRect{x, y, width, height};
    }
    const bool scaling = std::isfinite(factor) && factor < 1;
    const double f = scaling ? std::max(factor, 0.01) : 1;
    if (!scaling && covered == FrameRect{0, 0, w, h}) return {std::move(frame), covered};
    const std::uint32_t out_w = scaled_side(covered.width, f), out_h = scaled_side(covered.height, f);
    return {placed_frame(std::move(frame), out_w, out_h, f, -covered.x * f, -covered.y * f), covered};
}

EvaluatedFrame fit_frame(EvaluatedFrame frame, std::uint32_t width, std::uint32_t height) {
    if (frame.width == width && frame.height == height) return frame;
    const double cw = std::max<std::uint32_t>(frame.width, 1), ch = std::max<std::uint32_t>(frame.height, 1);
    double s = std::min(double(width) / cw, double(height) / ch);
    if (!(s < 1)) s = 1;
    // Whole-pixel offsets keep an unscaled frame as sharp as it was drawn.
    return placed_frame(std::move(frame), width, height, s, std::round((double(width) - cw * s) / 2),
                        std::round((double(height) - ch * s) / 2));
}

}  // namespace render
