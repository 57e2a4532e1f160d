#pragma once
// Small helpers of the layout algorithms: resolving lengths, clamping, sides by axis.

#include <algorithm>
#include <optional>

#include "gui/layout/layout_tree.hpp"

namespace gui::layout {

using Known = LayoutTree::Known;
using Available = LayoutTree::Available;
using Input = LayoutTree::Input;
using Output = LayoutTree::Output;
using Mode = LayoutTree::Mode;

inline std::optional<float> resolve(Length l, std::optional<float> base) {
    switch (l.kind) {
        case Length::Kind::Px: return l.value;
        case Length::Kind::Fraction:
            if (base) return l.value * *base;
            return std::nullopt;
        case Length::Kind::Auto: break;
    }
    return std::nullopt;
}

inline float resolve_or_zero(Length l, std::optional<float> base) { return resolve(l, base).value_or(0.0f); }

// min wins over max, as CSS has it when they conflict.
inline float clamp_to(float v, std::optional<float> min, std::optional<float> max) {
    if (max && v > *max) v = *max;
    if (min && v < *min) v = *min;
    return v;
}

inline std::optional<float> clamp_opt(std::optional<float> v, std::optional<float> min, std::optional<float> max) {
    if (!v) return v;
    return clamp_to(*v, min, max);
}

inline std::optional<float> sub_opt(std::optional<float> v, float by) {
    if (!v) return v;
    return std::max(*v - by, 0.0f);
}

inline AvailableSpace sub_space(AvailableSpace s, float by) {
    if (s.is_definite()) return AvailableSpace::definite(std::max(s.value - by, 0.0f));
    return s;
}

struct Sides {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Padding plus border; padding percentages refer to the containing block's width.
inline Sides padding_border(const LayoutStyle& s, std::optional<float> parent_width) {
    return {resolve_or_zero(s.padding.left, parent_width) + s.border.left,
            resolve_or_zero(s.padding.right, parent_width) + s.border.right,
            resolve_or_zero(s.padding.top, parent_width) + s.border.top,
            resolve_or_zero(s.padding.bottom, parent_width) + s.border.bottom};
}

// The node's own size from its style and the parent's offer, clamped by min and max.
struct OwnSize {
    Known known;
    std::optional<float> min_width, min_height, max_width, max_height;
};

inline OwnSize own_size(const LayoutStyle& s, const Input& in, const Sides& pb) {
    OwnSize o;
    o.min_width = resolve(s.min_width, in.parent_size.width);
    o.min_height = resolve(s.min_height, in.parent_size.height);
    o.max_width = resolve(s.max_width, in.parent_size.width);
    o.max_height = resolve(s.max_height, in.parent_size.height);
    // Never smaller than the padding and border.
    o.min_width = std::max(o.min_width.value_or(0.0f), pb.horizontal());
    o.min_height = std::max(o.min_height.value_or(0.0f), pb.vertical());
    const auto own = [&](std::optional<float> known, Length l, std::optional<float> base) {
        return known || in.content_only ? known : resolve(l, base);
    };
    const auto width = own(in.known.width, s.width, in.parent_size.width);
    const auto height = own(in.known.height, s.height, in.parent_size.height);
    o.known.width = clamp_opt(width, o.min_width, o.max_width);
    o.known.height = clamp_opt(height, o.min_height, o.max_height);
    return o;
}

// Output of a container whose children need no look (both sides known, sizing only).
inline bool both_known(const Known& k) { return k.width && k.height; }

Output compute_flex(LayoutTree& tree, LayoutId id, const Input& input);
Output compute_grid(LayoutTree& tree, LayoutId id, const Input& input);
// Places the absolutely positioned children of a laid-out container; returns their extent.
Size place_absolute_children(LayoutTree& tree, LayoutId id, Size container, const Sides& border);

}  // namespace gui::layout
