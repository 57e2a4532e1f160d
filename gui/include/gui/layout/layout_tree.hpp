#pragma once
// The layout of one frame: a tree of nodes built bottom-up (children before their parent),
// laid out by flexbox rules from the root, then read back node by node.
//
// Sizes are border-box sizes; locations are relative to the parent's border box. Leaves
// with content (text) measure it through a `Measurer` that must stay alive until
// `compute` returns. The tree is reused from frame to frame: `clear` keeps its storage.
// Layout is linear in the number of nodes for ordinary trees: each node's intrinsic
// sizes are cached for the pass.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gui/geometry.hpp"
#include "gui/layout/layout_style.hpp"

namespace gui {

using LayoutId = std::uint32_t;

// The room offered along one axis: a definite length, or the content's smallest or
// largest size.
struct AvailableSpace {
    enum class Kind : std::uint8_t { Definite, MinContent, MaxContent };
    Kind kind = Kind::MaxContent;
    float value = 0;

    static AvailableSpace definite(float v) { return {Kind::Definite, v}; }
    static AvailableSpace min_content() { return {Kind::MinContent, 0}; }
    static AvailableSpace max_content() { return {Kind::MaxContent, 0}; }
    bool is_definite() const { return kind == Kind::Definite; }
    bool operator==(const AvailableSpace&) const = default;
};

struct MeasureInput {
    std::optional<float> known_width, known_height;  // content box
    AvailableSpace width, height;  // content box
};

struct Measured {
    Size size;  // content box
    std::optional<float> baseline;  // from the content box's top
};

class Measurer {
public:
    virtual Measured measure(const MeasureInput& input) = 0;

protected:
    ~Measurer() = default;
};

struct NodeLayout {
    Point location;  // relative to the parent's border box
    Size size;  // border box
    Size content_size;  // extent of the children, padding included (scrolling)
    std::optional<float> baseline;  // first baseline, from the border box's top
};

class LayoutTree {
public:
    LayoutId add_node(const LayoutStyle& style, std::span<const LayoutId> children);
    LayoutId add_leaf(const LayoutStyle& style, Measurer* measurer);

    // Lays the tree out from `root`, which takes `available` as its size unless its style
    // gives one.
    void compute(LayoutId root, Size available);

    const NodeLayout& layout(LayoutId id) const { return nodes_[id].layout; }
    const LayoutStyle& style(LayoutId id) const { return nodes_[id].style; }
    void clear();

    // The pieces the layout algorithms share.
    struct Known {
        std::optional<float> width, height;
        bool operator==(const Known&) const = default;
    };
    struct Available {
        AvailableSpace width, height;
        bool operator==(const Available&) const = default;
    };
    enum class Mode : std::uint8_t { ComputeSize, PerformLayout };
    struct Input {
        Known known;  // border box
        Known parent_size;  // the containing block's content box
        Available available;
        Mode mode = Mode::ComputeSize;
        bool content_only = false;  // the content's size: the node's own width and height are ignored
    };
    struct Output {
        Size size;
        Size content_size;
        std::optional<float> baseline;
    };

    Output compute_node(LayoutId id, const Input& input);
    std::span<const LayoutId> children(LayoutId id) const {
        const Node& n = nodes_[id];
        return {child_ids_.data() + n.first_child, n.child_count};
    }
    void set_layout(LayoutId id, Point location, const Output& out);
    void hide_subtree(LayoutId id);

private:
    struct CacheEntry {
        Input input;
        Output output;
    };
    static constexpr std::size_t kCacheSize = 6;
    struct Node {
        LayoutStyle style;
        std::uint32_t first_child = 0;
        std::uint32_t child_count = 0;
        Measurer* measurer = nullptr;
        bool uses_fractions = false;  // its own style resolves lengths against the parent's size
        NodeLayout layout;
        CacheEntry cache[kCacheSize];
        std::uint8_t cached = 0;
        std::uint8_t next_slot = 0;
    };

    Output compute_uncached(LayoutId id, const Input& input);
    Output compute_leaf(LayoutId id, const Input& input);

    std::vector<Node> nodes_;
    std::vector<LayoutId> child_ids_;
};

}  // namespace gui
