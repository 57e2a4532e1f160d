/*
 * Stores a tree of styled nodes and computes a size and position for them. Nodes are added
 * children first, as a parent is given its children's ids. compute() starts at the root and goes
 * through compute_node(), which answers repeated sizing requests from a small cache in the node
 * and otherwise picks the leaf, flex or grid code. The grid code and the absolute placement call
 * back into compute_node() for children and store the results with set_layout().
 */
#include "gui/layout/layout_tree.hpp"

#include <algorithm>
#include <cmath>

#include "layout/layout_math.hpp"

namespace gui {

using namespace layout;

namespace {

// Decides whether compute_node() must compare the parent's size when it looks for a cached result.
// A length missing from this list would let a size computed under one parent size be reused under
// another.
bool uses_fractions(const LayoutStyle& s) {
    const auto f = [](const Length& l) { return l.kind == Length::Kind::Fraction; };
    const auto edges = [&](const Edges<Length>& e) { return f(e.top) || f(e.right) || f(e.bottom) || f(e.left); };
    return f(s.width) || f(s.height) || f(s.min_width) || f(s.min_height) || f(s.max_width) || f(s.max_height) ||
           f(s.basis) || f(s.column_gap) || f(s.row_gap) || edges(s.margin) || edges(s.padding) || edges(s.inset);
}

// A NaN or infinite value would poison every sum it enters: sizes fall back to auto,
// everything else to 0.
LayoutStyle finite(LayoutStyle s) {
    const auto size = [](Length& l) {
        if (!std::isfinite(l.value)) l = kAuto;
    };
    const auto amount = [](Length& l) {
        if (!std::isfinite(l.value)) l = Length(0);
    };
    const auto number = [](float& f) {
        if (!std::isfinite(f)) f = 0;
    };
    // Insets belong to this group because auto means not set: a NaN left then lets right position
    // the node, where 0 would pin it to the left edge.
    for (Length* l : {&s.basis, &s.width, &s.height, &s.min_width, &s.min_height, &s.max_width, &s.max_height,
                      &s.inset.top, &s.inset.right, &s.inset.bottom, &s.inset.left}) {
        size(*l);
    }
    for (Length* l : {&s.margin.top, &s.margin.right, &s.margin.bottom, &s.margin.left, &s.padding.top,
                      &s.padding.right, &s.padding.bottom, &s.padding.left, &s.column_gap, &s.row_gap}) {
        amount(*l);
    }
    for (float* f : {&s.grow, &s.shrink, &s.border.top, &s.border.right, &s.border.bottom, &s.border.left}) number(*f);
    return s;
}

}  // namespace

// The id is the node's index. Its children take one contiguous run in child_ids_, so first_child
// has to be read before the insert.
LayoutId LayoutTree::add_node(const LayoutStyle& style, std::span<const LayoutId> children) {
    Node& n = nodes_.emplace_back();
    n.style = finite(style);
    n.uses_fractions = uses_fractions(style);
    n.first_child = static_cast<std::uint32_t>(child_ids_.size());
    n.child_count = static_cast<std::uint32_t>(children.size());
    child_ids_.insert(child_ids_.end(), children.begin(), children.end());
    return static_cast<LayoutId>(nodes_.size() - 1);
}

LayoutId LayoutTree::add_leaf(const LayoutStyle& style, Measurer* measurer) {
    const LayoutId id = add_node(style, {});
    nodes_[id].measurer = measurer;
    return id;
}

void LayoutTree::clear() {
    nodes_.clear();
    child_ids_.clear();
}

// The root has no parent, so the available size stands in for one and an auto side fills it: with
// 800 available, a width of one half gives 400 and auto gives 800.
void LayoutTree::compute(LayoutId root, Size available) {
    Input in;
    in.parent_size = {available.width, available.height};
    in.available = {AvailableSpace::definite(available.width), AvailableSpace::definite(available.height)};
    const LayoutStyle& s = nodes_[root].style;
    in.known.width = resolve(s.width, available.width).value_or(available.width);
    in.known.height = resolve(s.height, available.height).value_or(available.height);
    in.mode = Mode::PerformLayout;
    const Output out = compute_node(root, in);
    set_layout(root, {}, out);
}

// Only ComputeSize results are cached. A PerformLayout call has to run each time, because it also
// stores the layouts of the children.
LayoutTree::Output LayoutTree::compute_node(LayoutId id, const Input& input) {
    if (input.mode == Mode::ComputeSize) {
        Node& n = nodes_[id];
        for (std::uint8_t i = 0; i < n.cached; ++i) {
            const CacheEntry& e = n.cache[i];
            // Only a node that sizes itself in fractions depends on its parent's size.
            if (e.input.known == input.known && (!n.uses_fractions || e.input.parent_size == input.parent_size) &&
                e.input.available == input.available && e.input.content_only == input.content_only) {
                return e.output;
            }
        }
        const Output out = compute_uncached(id, input);
        Node& again = nodes_[id];
        CacheEntry& slot = again.cache[again.next_slot];
        slot.input = input;
        slot.output = out;
        // The slots form a ring: once they are full the oldest entry is overwritten, while cached
        // stays at kCacheSize and bounds the search above.
        again.next_slot = static_cast<std::uint8_t>((again.next_slot + 1) % kCacheSize);
        again.cached = static_cast<std::uint8_t>(std::min<std::size_t>(again.cached + 1u, kCacheSize));
        return out;
    }
    return compute_uncached(id, input);
}

LayoutTree::Output LayoutTree::compute_uncached(LayoutId id, const Input& input) {
    const Node& n = nodes_[id];
    // A measurer takes precedence over children, and a node with neither is a leaf too, so the
    // container code below gets only nodes with at least one child.
    if (n.measurer || n.child_count == 0) return compute_leaf(id, input);
    switch (n.style.display) {
        case Display::Grid: return compute_grid(*this, id, input);
        case Display::None: return {};
        case Display::Flex:
        case Display::Block: break;
    }
    return compute_flex(*this, id, input);
}

// Node sizes include padding and border while the measurer sees only the content box, so pb is
// taken off before measuring and added back afterwards.
LayoutTree::Output LayoutTree::compute_leaf(LayoutId id, const Input& input) {
    const Node& n = nodes_[id];
    const Sides pb = padding_border(n.style, input.parent_size.width);
    const OwnSize own = own_size(n.style, input, pb);
    Output out;
    if (n.measurer && !both_known(own.known)) {
        MeasureInput m;
        m.known_width = sub_opt(own.known.width, pb.horizontal());
        m.known_height = sub_opt(own.known.height, pb.vertical());
        // Whatever max size the node has also bounds the room its content may take.
        AvailableSpace aw = own.known.width ? AvailableSpace::definite(*own.known.width) : input.available.width;
        if (own.max_width && aw.is_definite()) aw.value = std::min(aw.value, *own.max_width);
        // A max-content offer has no bound of its own, so the max width becomes the offer: 200
        // with 20 of padding leaves the content 180.
        if (own.max_width && aw.kind == AvailableSpace::Kind::MaxContent) aw = AvailableSpace::definite(*own.max_width);
        m.width = sub_space(aw, pb.horizontal());
        m.height = sub_space(own.known.height ? AvailableSpace::definite(*own.known.height) : input.available.height,
                             pb.vertical());
        const Measured got = n.measurer->measure(m);
        out.size.width =
            own.known.width.value_or(clamp_to(got.size.width + pb.horizontal(), own.min_width, own.max_width));
        out.size.height =
            own.known.height.value_or(clamp_to(got.size.height + pb.vertical(), own.min_height, own.max_height));
        if (got.baseline) out.baseline = *got.baseline + pb.top;
        // Not clamped, so it can exceed the size: content 150 wide in an unpadded node with a max
        // width of 100 still reports 150 here.
        out.content_size = {got.size.width + pb.horizontal(), got.size.height + pb.vertical()};
        return out;
    }
    if (n.measurer) {
        // Sized by the parent: the content still gives the baseline.
        MeasureInput m;
        m.known_width = sub_opt(own.known.width, pb.horizontal());
        m.known_height = sub_opt(own.known.height, pb.vertical());
        // Both sides are known in this branch and sub_opt() keeps a present value present, so
        // neither optional is empty here.
        m.width = AvailableSpace::definite(*m.known_width);
        m.height = AvailableSpace::definite(*m.known_height);
        const Measured got = n.measurer->measure(m);
        if (got.baseline) out.baseline = *got.baseline + pb.top;
        out.content_size = {got.size.width + pb.horizontal(), got.size.height + pb.vertical()};
    } else {
        out.content_size = {pb.horizontal(), pb.vertical()};
    }
    // A leaf without a measurer may still have unknown sides, which shrink to padding and border
    // or the min size: 16 of padding with a min width of 40 gives 40.
    out.size.width = own.known.width.value_or(clamp_to(pb.horizontal(), own.min_width, own.max_width));
    out.size.height = own.known.height.value_or(clamp_to(pb.vertical(), own.min_height, own.max_height));
    return out;
}

void LayoutTree::set_layout(LayoutId id, Point location, const Output& out) {
    NodeLayout& l = nodes_[id].layout;
    l.location = location;
    l.size = out.size;
    l.content_size = out.content_size;
    l.baseline = out.baseline;
}

// Clears the whole subtree, whatever the display of the nodes below, so that no layout from an
// earlier pass stays behind.
void LayoutTree::hide_subtree(LayoutId id) {
    set_layout(id, {}, {});
    for (LayoutId c : children(id)) hide_subtree(c);
}

namespace layout {

// Needs the container's final size, because right and bottom insets are measured from its far
// edges.
Size place_absolute_children(LayoutTree& tree, LayoutId id, Size container, const Sides& border) {
    // The containing block is the padding box.
    const float cb_w = std::max(container.width - border.left - border.right, 0.0f);
    const float cb_h = std::max(container.height - border.top - border.bottom, 0.0f);
    const Sides pad = [&] {
        const LayoutStyle& s = tree.style(id);
        return Sides{resolve_or_zero(s.padding.left, cb_w), resolve_or_zero(s.padding.right, cb_w),
                     resolve_or_zero(s.padding.top, cb_w), resolve_or_zero(s.padding.bottom, cb_w)};
    }();
    Size extent;
    for (LayoutId c : tree.children(id)) {
        const LayoutStyle& s = tree.style(c);
        if (s.position != Position::Absolute || s.display == Display::None) continue;
        const auto left = resolve(s.inset.left, cb_w), right = resolve(s.inset.right, cb_w);
        const auto top = resolve(s.inset.top, cb_h), bottom = resolve(s.inset.bottom, cb_h);
        const float ml = resolve_or_zero(s.margin.left, cb_w), mr = resolve_or_zero(s.margin.right, cb_w);
        const float mt = resolve_or_zero(s.margin.top, cb_w), mb = resolve_or_zero(s.margin.bottom, cb_w);
        Input in;
        in.parent_size = {cb_w, cb_h};
        in.known.width = resolve(s.width, cb_w);
        in.known.height = resolve(s.height, cb_h);
        // Opposite insets stretch a side that has no size of its own: in a padding box 198 wide,
        // left 10 and right 20 without margins give 168.
        if (!in.known.width && left && right) in.known.width = std::max(cb_w - *left - *right - ml - mr, 0.0f);
        if (!in.known.height && top && bottom) in.known.height = std::max(cb_h - *top - *bottom - mt - mb, 0.0f);
        in.available = {
            AvailableSpace::definite(std::max(cb_w - left.value_or(0) - right.value_or(0) - ml - mr, 0.0f)),
            AvailableSpace::definite(std::max(cb_h - top.value_or(0) - bottom.value_or(0) - mt - mb, 0.0f))};
        // The first call finds the sides still unknown; the second gets both as known and lays out
        // the child's subtree at that size.
        Output measured = tree.compute_node(c, in);
        in.known = {measured.size.width, measured.size.height};
        in.mode = Mode::PerformLayout;
        const Output out = tree.compute_node(c, in);
        const float w = out.size.width, h = out.size.height;
        // With neither inset set, the child goes to the corner of the content box. left beats
        // right; with only right 20, a container of 200, a border of 1 and a child 50 wide, x is
        // 200 - 1 - 20 - 50 = 129.
        float x = border.left + pad.left + ml;
        if (left) x = border.left + *left + ml;
        else if (right) x = container.width - border.right - *right - mr - w;
        float y = border.top + pad.top + mt;
        if (top) y = border.top + *top + mt;
        else if (bottom) y = container.height - border.bottom - *bottom - mb - h;
        tree.set_layout(c, {x, y}, out);
        // Measured from the container's outer top left corner and starting at 0, so a child that
        // ends before that corner adds nothing.
        extent.width = std::max(extent.width, x + w + mr);
        extent.height = std::max(extent.height, y + h + mb);
    }
    return extent;
}

}  // namespace layout

}  // namespace gui
