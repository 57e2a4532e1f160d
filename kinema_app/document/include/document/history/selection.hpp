#pragma once
// What is selected in one document: a focused mask, layers, keyframes and a shape item.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace document {

struct SelectedKey {
    std::string path;  // the animated property's path
    std::uint64_t layer = 0;
    double time = 0;  // the key's time, seconds
    bool operator==(const SelectedKey&) const = default;
};

struct MaskFocus {
    std::uint64_t layer = 0;
    std::uint32_t mask = 0;  // index in the layer's masks
    bool operator==(const MaskFocus&) const = default;
};

// A path item of a shape layer: its index in the layer's items, then the indices inside
// each nested group down to it.
struct ShapeItemRef {
    std::uint64_t layer = 0;
    std::vector<std::size_t> path;
    bool operator==(const ShapeItemRef&) const = default;
};

// Equal when every part is equal in order; keys compare their times with ==, so a key at
// a time that is not a number never equals another.
struct Selection {
    std::optional<MaskFocus> focus;
    std::vector<std::uint64_t> layers;  // in the order they were selected
    std::vector<SelectedKey> keys;
    std::optional<ShapeItemRef> shape_item;
    bool operator==(const Selection&) const = default;
};

// A deep copy: the selection holds no shared parts.
inline Selection clone_selection(const Selection& selection) { return selection; }

}  // namespace document
