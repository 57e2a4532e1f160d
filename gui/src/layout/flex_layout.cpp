// The flexbox algorithm (CSS Flexible Box Layout, section 9) over border-box sizes.
// A block container is laid out as a column whose items neither grow nor shrink and
// stretch across it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "layout/layout_math.hpp"

namespace gui::layout {

namespace {

// How free space spreads around n boxes: where the first starts and what each gap gains.
// Negative free space never spreads out: the spaced forms centre (around, evenly) or start.
enum class Spread : std::uint8_t { Start, End, Center, Between, Around, Evenly };

// The caller passes offset as 0 and between as the plain gap, and a case writes only what it
// changes. With 60 free and 3 boxes, Between adds 30 to each gap, Around starts at 10 and adds 20,
// and Evenly starts at 15 and adds 15. With negative space, End overflows at the start and Center
// on both sides.
void spread_free_space(Spread spread, float free, float n, float& offset, float& between) {
    switch (spread) {
        case Spread::Start: break;
        case Spread::End: offset = free; break;
        case Spread::Center: offset = free / 2; break;
        case Spread::Between:
            // A single box has no gap to widen, and n - 1 would be zero.
            if (free > 0 && n > 1) between += free / (n - 1);
            break;
        case Spread::Around:
            if (free > 0) {
                offset = free / n / 2;
                between += free / n;
            } else {
                offset = free / 2;
            }
            break;
        case Spread::Evenly:
            if (free > 0) {
                offset = free / (n + 1);
                between += free / (n + 1);
            } else {
                offset = free / 2;
            }
            break;
    }
}

Spread spread_of(Justify j) {
    switch (j) {
        case Justify::Start: return Spread::Start;
        case Justify::End: return Spread::End;
        case Justify::Center: return Spread::Center;
        case Justify::SpaceBetween: return Spread::Between;
        case Justify::SpaceAround: return Spread::Around;
        case Justify::SpaceEvenly: return Spread::Evenly;
    }
    return Spread::Start;
}

Spread spread_of(AlignContent a) {
    switch (a) {
        case AlignContent::Start:
        // align_lines has already given the free space to the lines themselves, so stretched lines
        // just start at the edge.
        case AlignContent::Stretch: return Spread::Start;
        case AlignContent::End: return Spread::End;
        case AlignContent::Center: return Spread::Center;
        case AlignContent::SpaceBetween: return Spread::Between;
        case AlignContent::SpaceAround: return Spread::Around;
        case AlignContent::SpaceEvenly: return Spread::Evenly;
    }
    return Spread::Start;
}

// One child in the flow, with width and height renamed to main and cross so that rows and columns
// share the code. collect_items fills in the style values, base_size the base and hypothetical
// main sizes, resolve_flexible the target main size, and the cross and alignment passes the rest.
// An empty optional means that no definite length is known.
struct Item {
    LayoutId id = 0;
    Align align = Align::Stretch;
    float grow = 0, shrink = 1;
    std::optional<float> size_main, size_cross, basis;
    std::optional<float> min_main, max_main, min_cross, max_cross;  // min has the padding and border floor
    // min_main holds a value even when the style gives none, so this flag is what tells the two
    // apart.
    bool explicit_min_main = false;
    bool scrolls_main = false;  // overflow other than visible along the main axis
    float margin_main_start = 0, margin_main_end = 0, margin_cross_start = 0, margin_cross_end = 0;
    bool auto_main_start = false, auto_main_end = false, auto_cross_start = false, auto_cross_end = false;
    float pb_main = 0;
    // base is the size before flexing, hypo_main the same within its limits, target_main the size
    // being worked out and finally used, and clamped the current round's target after its limits.
    float base = 0, hypo_main = 0, target_main = 0, clamped = 0;
    // Lets contribution reuse the measured base instead of measuring the content again.
    bool base_from_content = false;
    std::optional<float> auto_min;  // the content-based minimum, once computed
    float hypo_cross = 0, target_cross = 0;
    std::optional<float> baseline;  // from the border box's top
    bool frozen = false;
    float pos_main = 0, pos_cross = 0;

    float margins_main() const { return margin_main_start + margin_main_end; }
    float margins_cross() const { return margin_cross_start + margin_cross_end; }
};

// A run of consecutive items, from begin up to but not including end. offset is its distance from
// the container's inner cross start, and max_ascent the largest ascent among its baseline-aligned
// items.
struct Line {
    std::size_t begin = 0, end = 0;
    float cross = 0;
    float offset = 0;
    float max_ascent = 0;
};

// A vector whose storage is taken from, and given back to, a per-thread pool, so that
// nested containers reuse the storage of earlier ones instead of allocating.
template <class T>
class Pooled {
public:
    Pooled() {
        auto& p = pool();
        if (!p.empty()) {
            v_ = std::move(p.back());
            p.pop_back();
            // Drops the previous user's elements but keeps the capacity.
            v_.clear();
        }
    }
    ~Pooled() { pool().push_back(std::move(v_)); }
    Pooled(const Pooled&) = delete;
    Pooled& operator=(const Pooled&) = delete;
    std::vector<T>& get() { return v_; }

private:
    // One pool for each element type and thread, so no locking is needed. Nested containers each
    // take their own vector, and the pool grows to the number in use at once.
    static std::vector<std::vector<T>>& pool() {
        thread_local std::vector<std::vector<T>> p;
        return p;
    }
    std::vector<T> v_;
};

// Lays out one container for one input and is meant for a single run, because items_ and lines_
// are filled by appending. The passes share their results through those two lists and the members
// below. Tree, input and style are held by reference and must stay valid while children are
// computed.
class FlexLayout {
public:
    FlexLayout(LayoutTree& tree, LayoutId id, const Input& in)
        : tree_(tree), id_(id), in_(in), style_(tree.style(id)) {}

    Output run() {
        const bool block = style_.display == Display::Block;
        const FlexDirection dir = block ? FlexDirection::Column : style_.direction;
        row_ = dir == FlexDirection::Row || dir == FlexDirection::RowReverse;
        reverse_ = dir == FlexDirection::RowReverse || dir == FlexDirection::ColumnReverse;
        wrap_ = !block && style_.wrap == FlexWrap::Wrap;
        block_ = block;
        pb_ = padding_border(style_, in_.parent_size.width);
        own_ = own_size(style_, in_, pb_);
        // Nothing inside can change a size known on both axes, so a size query ends here without
        // visiting the children. The answer carries no baseline.
        if (in_.mode == Mode::ComputeSize && both_known(own_.known)) {
            return {{*own_.known.width, *own_.known.height}, {*own_.known.width, *own_.known.height}, std::nullopt};
        }
        // Inner sizes leave out padding and border and stay empty on an axis whose size is not
        // known. Later passes use this to tell a fixed axis from one sized by its content.
        inner_w_ = sub_opt(own_.known.width, pb_.horizontal());
        inner_h_ = sub_opt(own_.known.height, pb_.vertical());
        avail_w_ = available(own_.known.width, in_.available.width, own_.max_width, pb_.horizontal());
        avail_h_ = available(own_.known.height, in_.available.height, own_.max_height, pb_.vertical());
        const float column_gap = resolve_or_zero(style_.column_gap, inner_w_);
        const float row_gap = resolve_or_zero(style_.row_gap, inner_h_);
        // A column gap lies between boxes placed side by side, so it runs along the main axis of a
        // row but across a column.
        gap_main_ = row_ ? column_gap : row_gap;
        gap_cross_ = row_ ? row_gap : column_gap;

        collect_items();
        // The order matters: base sizes decide where lines break, the lines decide how far items
        // flex, and only the flexed main size tells how much room an item takes across, for
        // example how high wrapped text becomes.
        for (Item& it : items_) base_size(it);
        collect_lines();
        const float inner_main = container_main();
        for (Line& l : lines_) resolve_flexible(l, inner_main);
        for (Item& it : items_) hypothetical_cross(it);
        line_cross_sizes();
        const float inner_cross = container_cross();
        align_lines(inner_cross);
        // Starts after align_lines because stretching may still enlarge a line, and an item that
        // stretches takes its size from the line.
        for (Line& l : lines_) {
            for (std::size_t i = l.begin; i < l.end; ++i) used_cross(items_[i], l);
            align_main(l, inner_main);
            align_cross(l);
        }

        Output out;
        const float outer_main = inner_main + (row_ ? pb_.horizontal() : pb_.vertical());
        const float outer_cross = inner_cross + (row_ ? pb_.vertical() : pb_.horizontal());
        out.size = row_ ? Size{outer_main, outer_cross} : Size{outer_cross, outer_main};
        out.baseline = container_baseline();
        Size extent = place_items(out.size);
        // Absolute children were left out of the flow and are placed against the finished size.
        // They can enlarge the content extent, but not the size already worked out.
        if (in_.mode == Mode::PerformLayout) {
            const Size abs = place_absolute_children(
                tree_, id_, out.size,
                {style_.border.left, style_.border.right, style_.border.top, style_.border.bottom});
            extent.width = std::max(extent.width, abs.width);
            extent.height = std::max(extent.height, abs.height);
        }
        // The content size is at least the box, so content smaller than its container does not
        // report a smaller area.
        out.content_size = {std::max(extent.width, out.size.width), std::max(extent.height, out.size.height)};
        return out;
    }

private:
    // A known size offers the room inside it, not below zero. Otherwise a definite offer is first
    // capped by the maximum: 500 offered with a maximum of 300 goes to sub_space as 300, to have
    // padding and border taken off.
    static AvailableSpace available(std::optional<float> known, AvailableSpace offered, std::optional<float> max,
                                    float pb) {
        if (known) return AvailableSpace::definite(std::max(*known - pb, 0.0f));
        if (max && offered.is_definite()) offered.value = std::min(offered.value, *max);
        return sub_space(offered, pb);
    }

    // These helpers map between main and cross and width and height by row_, so the passes below
    // need few axis tests of their own.
    float main_of(Size s) const { return row_ ? s.width : s.height; }
    float cross_of(Size s) const { return row_ ? s.height : s.width; }
    std::optional<float> inner_main_known() const { return row_ ? inner_w_ : inner_h_; }
    std::optional<float> inner_cross_known() const { return row_ ? inner_h_ : inner_w_; }
    AvailableSpace avail_main() const { return row_ ? avail_w_ : avail_h_; }
    AvailableSpace avail_cross() const { return row_ ? avail_h_ : avail_w_; }
    Known parent_size() const { return {inner_w_, inner_h_}; }

    Known known_of(std::optional<float> main, std::optional<float> cross) const {
        return row_ ? Known{main, cross} : Known{cross, main};
    }

    // Gathers the children that take part in the flow, in tree order, with their lengths resolved
    // against the inner size. A percentage of an axis still unknown has nothing to resolve against
    // and is left empty.
    void collect_items() {
        for (LayoutId c : tree_.children(id_)) {
            const LayoutStyle& s = tree_.style(c);
            if (s.display == Display::None) {
                // Hiding is left to the layout pass; a size query merely skips the child.
                if (in_.mode == Mode::PerformLayout) tree_.hide_subtree(c);
                continue;
            }
            if (s.position == Position::Absolute) continue;
            Item it;
            it.id = c;
            const Sides ipb = padding_border(s, inner_w_);
            const auto w = resolve(s.width, inner_w_), h = resolve(s.height, inner_h_);
            const auto min_w = resolve(s.min_width, inner_w_), min_h = resolve(s.min_height, inner_h_);
            const auto max_w = resolve(s.max_width, inner_w_), max_h = resolve(s.max_height, inner_h_);
            it.size_main = row_ ? w : h;
            it.size_cross = row_ ? h : w;
            it.explicit_min_main = !(row_ ? s.min_width : s.min_height).is_auto();
            it.pb_main = row_ ? ipb.horizontal() : ipb.vertical();
            // A border box cannot be smaller than its own edges: a minimum of 10 with 24 of
            // padding and border becomes 24. This also ensures that the minimum has a value, which
            // base_size and resolved_min read without a check.
            it.min_main = std::max((row_ ? min_w : min_h).value_or(0.0f), it.pb_main);
            it.min_cross = std::max((row_ ? min_h : min_w).value_or(0.0f), row_ ? ipb.vertical() : ipb.horizontal());
            it.max_main = row_ ? max_w : max_h;
            it.max_cross = row_ ? max_h : max_w;
            it.scrolls_main = (row_ ? s.overflow_x : s.overflow_y) != Overflow::Visible;
            const Edges<Length>& m = s.margin;
            const Length ms = row_ ? m.left : m.top, me = row_ ? m.right : m.bottom;
            const Length cs = row_ ? m.top : m.left, ce = row_ ? m.bottom : m.right;
            it.auto_main_start = ms.is_auto();
            it.auto_main_end = me.is_auto();
            it.auto_cross_start = cs.is_auto();
            it.auto_cross_end = ce.is_auto();
            // Margins on all four sides resolve against the container's width, the vertical ones
            // too, as CSS defines them. Auto margins get their share of free space later, in
            // align_main and align_cross.
            it.margin_main_start = resolve_or_zero(ms, inner_w_);
            it.margin_main_end = resolve_or_zero(me, inner_w_);
            it.margin_cross_start = resolve_or_zero(cs, inner_w_);
            it.margin_cross_end = resolve_or_zero(ce, inner_w_);
            // Zero factors freeze these items at once in resolve_flexible, so they keep their
            // hypothetical main size. The basis stays unset, and a block child's own height or
            // content decides its base.
            if (block_) {
                it.align = Align::Stretch;
                it.grow = 0;
                it.shrink = 0;
            } else {
                it.align = s.align_self.value_or(style_.align_items);
                // Items stacked in a column have no common baseline across it, so they align to
                // the start instead.
                if (it.align == Align::Baseline && !row_) it.align = Align::Start;
                // Negative factors count as 0, which keeps the sums in resolve_flexible from
                // cancelling out.
                it.grow = std::max(s.grow, 0.0f);
                it.shrink = std::max(s.shrink, 0.0f);
                it.basis = resolve(s.basis, inner_main_known());
            }
            items_.push_back(it);
        }
    }

    // A cross size of its own switches stretching off, and so does an auto cross margin, since the
    // margin then takes the free space the item would have filled.
    bool stretches(const Item& it) const {
        return it.align == Align::Stretch && !it.size_cross && !it.auto_cross_start && !it.auto_cross_end;
    }

    // The cross size an item is measured with: its own, or the container's when it stretches
    // across a container of known cross size.
    std::optional<float> measuring_cross(const Item& it) const {
        if (it.size_cross) return clamp_to(*it.size_cross, it.min_cross, it.max_cross);
        const auto inner = inner_cross_known();
        // With wrapping on, the inner cross size is shared among the lines, so it does not tell
        // how much one item will get. Without it, an inner size of 100 and margins of 10 measure
        // the item at 90.
        if (inner && stretches(it) && !wrap_) {
            return clamp_to(std::max(*inner - it.margins_cross(), 0.0f), it.min_cross, it.max_cross);
        }
        return std::nullopt;
    }

    // Measures the item with its main size left open, so that main_space and the content decide
    // it, while the cross size is fixed as far as it is known.
    Output measure_content(const Item& it, AvailableSpace main_space, bool content_only = false) {
        Input ci;
        ci.content_only = content_only;
        ci.parent_size = parent_size();
        ci.known = known_of(std::nullopt, measuring_cross(it));
        const AvailableSpace cross = sub_space(avail_cross(), it.margins_cross());
        ci.available = row_ ? Available{main_space, cross} : Available{cross, main_space};
        return tree_.compute_node(it.id, ci);
    }

    // The first source present wins: the flex basis, then the item's own main size, then its
    // content. A basis of 0 with a width of 200 therefore starts from 0, or from the padding and
    // border if those are larger.
    void base_size(Item& it) {
        if (it.basis) {
            it.base = *it.basis;
        } else if (it.size_main) {
            it.base = *it.size_main;
        } else {
            const bool min_content = avail_main().kind == AvailableSpace::Kind::MinContent;
            const Output out =
                measure_content(it, min_content ? AvailableSpace::min_content() : AvailableSpace::max_content());
            it.base = main_of(out.size);
            // hypothetical_cross may return without measuring, and this is then the baseline that
            // container_baseline finds.
            it.baseline = out.baseline;
            it.base_from_content = true;
        }
        it.base = std::max(it.base, it.pb_main);
        // The automatic minimum never exceeds a size taken from the content or from the
        // item's own size, so only a flex basis needs it measured.
        it.hypo_main = clamp_to(it.base, it.basis ? resolved_min(it) : *it.min_main, it.max_main);
    }

    // The used minimum main size: the explicit one, or the content-based minimum of a
    // flex item that does not scroll.
    float resolved_min(Item& it) {
        // Here min_main is the explicit minimum or just the padding and border. An item that
        // scrolls may shrink that far because its content need not fit.
        if (it.explicit_min_main || it.scrolls_main || block_) return *it.min_main;
        // Measuring goes into the subtree and resolve_flexible may ask again in each round, so the
        // answer is kept.
        if (!it.auto_min) {
            float m = main_of(measure_content(it, AvailableSpace::min_content(), true).size);
            // The item's own size and its maximum cap the content's: content of 120 in an item 80
            // wide gives a minimum of 80, so the content does not force it past its stated width.
            if (it.size_main) m = std::min(m, *it.size_main);
            if (it.max_main) m = std::min(m, *it.max_main);
            it.auto_min = std::max(m, *it.min_main);
        }
        return *it.auto_min;
    }

    void collect_lines() {
        const AvailableSpace space = avail_main();
        // A max-content query asks for the size with no breaks at all, so everything stays on one
        // line.
        const bool breaks = wrap_ && space.kind != AvailableSpace::Kind::MaxContent;
        Line line;
        float length = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const float outer = items_[i].hypo_main + items_[i].margins_main();
            const bool first = i == line.begin;
            // The first item stays on its line however long it is; breaking before it would leave
            // an empty line behind.
            if (breaks && !first) {
                // Min-content breaks before each further item. Otherwise the sum must exceed the
                // room: with 100 available and gaps of 10, items of 50 and 40 share a line because
                // 50 + 10 + 40 just fits, and a third of 30 starts the next.
                const bool full =
                    space.kind == AvailableSpace::Kind::MinContent || length + gap_main_ + outer > space.value;
                if (full) {
                    line.end = i;
                    lines_.push_back(line);
                    line = Line{};
                    line.begin = i;
                    length = 0;
                }
            }
            // After a break begin equals i, so the item that opens the new line adds no gap.
            length += (i == line.begin ? 0 : gap_main_) + outer;
        }
        // Runs for an empty container too, which leaves one line without items. Later passes
        // therefore have to cope with begin equal to end.
        line.end = items_.size();
        lines_.push_back(line);
    }

    // An item's share of an intrinsic container size: its own size, or its content's.
    float contribution(Item& it, AvailableSpace::Kind kind) {
        float v = 0;
        if (it.size_main) {
            v = *it.size_main;
        } else if (it.base_from_content && kind == AvailableSpace::Kind::MaxContent) {
            // In this case base_size has already measured the item at max-content, since both take
            // the kind from the same available space.
            v = it.base;
        } else {
            v = main_of(measure_content(it, kind == AvailableSpace::Kind::MinContent ? AvailableSpace::min_content()
                                                                                     : AvailableSpace::max_content())
                            .size);
        }
        return clamp_to(v, it.min_main, it.max_main) + it.margins_main();
    }

    // Gives the inner main size: the known one, or else the longest line. Lines are summed from
    // contributions rather than base sizes, so an item with a basis of 0 still asks for the room
    // its width or content needs.
    float container_main() {
        if (const auto known = inner_main_known()) return *known;
        const AvailableSpace space = avail_main();
        const AvailableSpace::Kind kind = space.kind == AvailableSpace::Kind::MinContent
                                              ? AvailableSpace::Kind::MinContent
                                              : AvailableSpace::Kind::MaxContent;
        float size = 0;
        for (const Line& l : lines_) {
            float length = 0;
            for (std::size_t i = l.begin; i < l.end; ++i) {
                length += contribution(items_[i], kind) + (i == l.begin ? 0 : gap_main_);
            }
            size = std::max(size, length);
        }
        // Along the inline axis an auto size fits the content into the room offered.
        if (row_ && space.is_definite()) size = lines_.size() > 1 ? space.value : std::min(size, space.value);
        // The limits apply to the border box, so padding and border are added before clamping and
        // taken off after: content of 50 with 20 of edges and a minimum of 100 gives 80 inside.
        const float pb = row_ ? pb_.horizontal() : pb_.vertical();
        return clamp_to(size + pb, row_ ? own_.min_width : own_.min_height, row_ ? own_.max_width : own_.max_height) -
               pb;
    }

    // Shares out the line's free space in rounds, freezing items that hit a limit and sharing the
    // rest again. Take 300 of room and two items of base 50 and grow 1, the first with a maximum
    // of 80. Both aim for 150; the first is held at 80 and frozen, and the next round has 300 - 80
    // - 50 = 170 free, which takes the second to 220.
    void resolve_flexible(const Line& l, float inner_main) {
        float used = 0;
        for (std::size_t i = l.begin; i < l.end; ++i) used += items_[i].hypo_main + items_[i].margins_main();
        // The count is unsigned, so an empty line must not reach the subtraction of 1.
        const float gaps = l.end > l.begin ? gap_main_ * static_cast<float>(l.end - l.begin - 1) : 0;
        // Decided once from the hypothetical sizes and kept for all rounds, even if freezing items
        // changes the free space.
        const bool growing = used + gaps < inner_main;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            Item& it = items_[i];
            it.target_main = it.hypo_main;
            const float factor = growing ? it.grow : it.shrink;
            // Frozen from the start are items that cannot flex this way and those whose limit
            // already moved them against the direction, such as a growing item of base 100 with a
            // maximum of 80.
            it.frozen = factor == 0 || (growing && it.base > it.hypo_main) || (!growing && it.base < it.hypo_main);
        }
        // Unfrozen items count with their base, not their last target, so each round shares the
        // space afresh instead of adding to the round before.
        const auto unfrozen_free = [&] {
            float taken = gaps;
            for (std::size_t i = l.begin; i < l.end; ++i) {
                const Item& it = items_[i];
                taken += (it.frozen ? it.target_main : it.base) + it.margins_main();
            }
            return inner_main - taken;
        };
        // Kept from before the first round, because factors that sum to less than 1 claim a
        // fraction of this amount.
        const float initial_free = unfrozen_free();
        // Each round freezes at least one item, unless rounding stalls it.
        for (std::size_t round = l.begin; round <= l.end; ++round) {
            float factors = 0;
            bool any = false;
            for (std::size_t i = l.begin; i < l.end; ++i) {
                const Item& it = items_[i];
                if (it.frozen) continue;
                any = true;
                factors += growing ? it.grow : it.shrink;
            }
            if (!any) break;
            float free = unfrozen_free();
            // Factors below 1 in total leave part of the space unused: a single item with grow 0.5
            // and 100 free grows by 50.
            if (factors < 1) {
                const float scaled = initial_free * factors;
                if (std::abs(scaled) < std::abs(free)) free = scaled;
            }
            float scaled_sum = 0;
            // Shrinking is weighted by the base size, so larger items give up more. With 60 too
            // little room, bases of 200 and 100 and equal factors lose 40 and 20.
            if (!growing) {
                for (std::size_t i = l.begin; i < l.end; ++i) {
                    if (!items_[i].frozen) scaled_sum += items_[i].shrink * items_[i].base;
                }
            }
            for (std::size_t i = l.begin; i < l.end; ++i) {
                Item& it = items_[i];
                if (it.frozen) continue;
                if (growing) {
                    it.target_main = it.base + (factors > 0 ? free * it.grow / factors : 0);
                } else if (scaled_sum > 0) {
                    it.target_main = it.base + free * (it.shrink * it.base) / scaled_sum;
                } else {
                    // Reached when the unfrozen items all have a base of 0: there is nothing to
                    // take from them, and the division would be by zero.
                    it.target_main = it.base;
                }
            }
            // The net amount that clamping adds or removes across the line; its sign decides which
            // items freeze.
            float violation = 0;
            for (std::size_t i = l.begin; i < l.end; ++i) {
                Item& it = items_[i];
                if (it.frozen) continue;
                // A target at or above a base that was not a flex basis cannot fall below
                // the automatic minimum, which is measured only for the others.
                const float floor = !it.basis && it.target_main >= it.base ? *it.min_main : resolved_min(it);
                const float clamped = clamp_to(it.target_main, floor, it.max_main);
                violation += clamped - it.target_main;
                it.clamped = clamped;
            }
            for (std::size_t i = l.begin; i < l.end; ++i) {
                Item& it = items_[i];
                if (it.frozen) continue;
                // A positive total means the minimums took more than the maximums gave back, so
                // items raised to their minimum freeze. A negative total freezes those cut to
                // their maximum, and zero freezes them all.
                const bool freeze = violation == 0 || (violation > 0 && it.clamped > it.target_main) ||
                                    (violation < 0 && it.clamped < it.target_main);
                // Stored for unfrozen items too, so if the rounds run out each still has a size
                // within its limits.
                it.target_main = it.clamped;
                if (freeze) it.frozen = true;
            }
        }
    }

    // Finds the cross size before lines stretch their items. A size already fixed needs no
    // measuring, but a baseline-aligned item is computed anyway, because its baseline comes from
    // that result.
    void hypothetical_cross(Item& it) {
        if (const auto c = measuring_cross(it); c && !(it.align == Align::Baseline)) {
            it.hypo_cross = *c;
            return;
        }
        Input ci;
        ci.parent_size = parent_size();
        // The flexed main size goes in as known, so the content of a row item is measured at the
        // width it will really have.
        ci.known = known_of(it.target_main, it.size_cross ? measuring_cross(it) : std::nullopt);
        const AvailableSpace main_space = AvailableSpace::definite(it.target_main);
        const AvailableSpace cross = sub_space(avail_cross(), it.margins_cross());
        ci.available = row_ ? Available{main_space, cross} : Available{cross, main_space};
        const Output out = tree_.compute_node(it.id, ci);
        it.hypo_cross = clamp_to(cross_of(out.size), it.min_cross, it.max_cross);
        it.baseline = out.baseline;
    }

    // The distance from the top margin edge to the baseline. An item without a baseline uses its
    // bottom border edge: a height of 40 and a top margin of 5 give 45.
    float item_ascent(const Item& it) const { return it.baseline.value_or(it.hypo_cross) + it.margin_cross_start; }

    void line_cross_sizes() {
        const auto inner = inner_cross_known();
        for (Line& l : lines_) {
            // The only line of a container with a known cross size takes all of it, whatever its
            // items need.
            if (!wrap_ && inner) {
                l.cross = *inner;
            } else {
                float max_outer = 0, max_ascent = 0, max_descent = 0;
                for (std::size_t i = l.begin; i < l.end; ++i) {
                    const Item& it = items_[i];
                    const float outer = it.hypo_cross + it.margins_cross();
                    // Items on a shared baseline need the largest ascent plus the largest descent,
                    // and these may come from different items: 20 over 5 beside 12 over 10 needs
                    // 30, although neither item is higher than 25.
                    if (it.align == Align::Baseline) {
                        const float a = item_ascent(it);
                        max_ascent = std::max(max_ascent, a);
                        max_descent = std::max(max_descent, outer - a);
                    } else {
                        max_outer = std::max(max_outer, outer);
                    }
                }
                l.cross = std::max(max_outer, max_ascent + max_descent);
                // Clamped already here so that items stretch to the container's minimum cross
                // size, not merely to the largest item. Only a single line can take the
                // container's limits as its own.
                if (!wrap_) {
                    const float pb = row_ ? pb_.vertical() : pb_.horizontal();
                    l.cross = clamp_to(l.cross + pb, row_ ? own_.min_height : own_.min_width,
                                       row_ ? own_.max_height : own_.max_width) -
                              pb;
                }
            }
            // Needed whichever way the cross size was found, because align_cross places baseline
            // items by max_ascent.
            for (std::size_t i = l.begin; i < l.end; ++i) {
                if (items_[i].align == Align::Baseline) l.max_ascent = std::max(l.max_ascent, item_ascent(items_[i]));
            }
        }
    }

    // Reads the sizes set by line_cross_sizes and clamps their sum as a border box, in the same
    // way as container_main.
    float container_cross() const {
        if (const auto known = inner_cross_known()) return *known;
        float total = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) total += lines_[i].cross + (i == 0 ? 0 : gap_cross_);
        const float pb = row_ ? pb_.vertical() : pb_.horizontal();
        return clamp_to(total + pb, row_ ? own_.min_height : own_.min_width, row_ ? own_.max_height : own_.max_width) -
               pb;
    }

    void align_lines(float inner_cross) {
        float total = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) total += lines_[i].cross + (i == 0 ? 0 : gap_cross_);
        float free = inner_cross - total;
        const auto n = static_cast<float>(lines_.size());
        float offset = 0, between = gap_cross_;
        // align_content applies only when wrapping is on, even if just one line came of it.
        // Otherwise the line starts at 0.
        if (wrap_) {
            // Each line gets an equal part whatever its size: 100 free over two lines adds 50 to
            // each. free is not reduced afterwards, but Stretch maps to Spread::Start, which does
            // not read it.
            if (style_.align_content == AlignContent::Stretch && free > 0) {
                for (Line& l : lines_) l.cross += free / n;
            }
            spread_free_space(spread_of(style_.align_content), free, n, offset, between);
        }
        for (Line& l : lines_) {
            l.offset = offset;
            offset += l.cross + between;
        }
    }

    // Measures against the line, not the container, so items in a wrapping container fill only
    // their own line. The item's limits win over filling it.
    void used_cross(Item& it, const Line& l) {
        if (stretches(it)) {
            it.target_cross = clamp_to(std::max(l.cross - it.margins_cross(), 0.0f), it.min_cross, it.max_cross);
        } else {
            it.target_cross = it.hypo_cross;
        }
    }

    // Places the items of one line along the main axis, from the start edge or, when reversed,
    // from the end edge.
    void align_main(const Line& l, float inner_main) {
        const std::size_t count = l.end - l.begin;
        float used = 0;
        int auto_margins = 0;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const Item& it = items_[i];
            used += it.target_main + it.margins_main();
            auto_margins += int(it.auto_main_start) + int(it.auto_main_end);
        }
        // count is unsigned, so count - 1 is taken only when the line has an item.
        used += count > 0 ? gap_main_ * static_cast<float>(count - 1) : 0;
        const float free = inner_main - used;
        float offset = 0, between = gap_main_;
        float per_auto = 0;
        // Auto margins absorb the free space before justify_content gets any: 90 free and three
        // auto margins give 30 each. When the line overflows they get nothing.
        if (auto_margins > 0) {
            per_auto = std::max(free, 0.0f) / static_cast<float>(auto_margins);
        } else {
            spread_free_space(spread_of(style_.justify_content), free, static_cast<float>(count), offset, between);
        }
        for (std::size_t i = l.begin; i < l.end; ++i) {
            Item& it = items_[i];
            // Reversed, the walk starts at the end side, which the end margin faces.
            const float start = it.margin_main_start + (it.auto_main_start ? per_auto : 0);
            const float end = it.margin_main_end + (it.auto_main_end ? per_auto : 0);
            offset += reverse_ ? end : start;
            // When reversed, the offset is measured from the far edge: in 300 of room, an item of
            // 80 at offset 20 lands at 300 - 20 - 80 = 200.
            it.pos_main = reverse_ ? inner_main - offset - it.target_main : offset;
            offset += it.target_main + (reverse_ ? start : end) + between;
        }
    }

    void align_cross(const Line& l) {
        for (std::size_t i = l.begin; i < l.end; ++i) {
            Item& it = items_[i];
            // Negative when the item is larger than its line; End then moves it past the line's
            // start, and Center past both edges.
            const float free = l.cross - it.target_cross - it.margins_cross();
            float offset = 0;
            if (it.auto_cross_start || it.auto_cross_end) {
                // Two auto margins split the space and centre the item. A lone start margin takes
                // all of it and pushes the item to the end, and a lone end margin leaves it at the
                // start.
                const float share = std::max(free, 0.0f) / (it.auto_cross_start && it.auto_cross_end ? 2.0f : 1.0f);
                offset = it.auto_cross_start ? share : 0;
            } else {
                switch (it.align) {
                    case Align::Start:
                    case Align::Stretch: break;
                    case Align::End: offset = free; break;
                    case Align::Center: offset = free / 2; break;
                    // Moves the item down until its baseline meets the line's: a max_ascent of 20
                    // and an ascent of 12 give 8.
                    case Align::Baseline: offset = l.max_ascent - item_ascent(it); break;
                }
            }
            it.pos_cross = l.offset + it.margin_cross_start + offset;
        }
    }

    // Takes the baseline from the first line: its first baseline-aligned item, or else simply its
    // first item. If that one has no baseline, the others are not tried.
    std::optional<float> container_baseline() const {
        if (lines_.empty() || items_.empty()) return std::nullopt;
        const Line& l = lines_.front();
        const Item* pick = &items_[l.begin];
        for (std::size_t i = l.begin; i < l.end; ++i) {
            if (items_[i].align == Align::Baseline) {
                pick = &items_[i];
                break;
            }
        }
        if (!pick->baseline) return std::nullopt;
        // Baselines are measured downwards from the top, so the vertical position is the cross one
        // in a row and the main one in a column.
        const float start = row_ ? pb_.top + pick->pos_cross : pb_.top + pick->pos_main;
        return start + *pick->baseline;
    }

    // Lays each item out at its final size (when performing layout) and returns the extent
    // of the items, padding included.
    Size place_items(Size outer) {
        Size extent;
        for (Item& it : items_) {
            const float x = row_ ? pb_.left + it.pos_main : pb_.left + it.pos_cross;
            const float y = row_ ? pb_.top + it.pos_cross : pb_.top + it.pos_main;
            const float w = row_ ? it.target_main : it.target_cross;
            const float h = row_ ? it.target_cross : it.target_main;
            const float end_x = x + w + (row_ ? it.margin_main_end : it.margin_cross_end);
            const float end_y = y + h + (row_ ? it.margin_cross_end : it.margin_main_end);
            // Taking the border off leaves the padding alone, so the extent ends at the inside of
            // the border.
            extent.width = std::max(extent.width, end_x + (pb_.right - style_.border.right));
            extent.height = std::max(extent.height, end_y + (pb_.bottom - style_.border.bottom));
            // A size query needs only the extent, so it neither computes the items again nor
            // stores positions.
            if (in_.mode != Mode::PerformLayout) continue;
            Input ci;
            // Built from the finished size, so percentages inside the item have a definite base
            // even where the container's size was still open while measuring.
            ci.parent_size = {outer.width - pb_.horizontal(), outer.height - pb_.vertical()};
            ci.known = {w, h};
            ci.available = {AvailableSpace::definite(w), AvailableSpace::definite(h)};
            ci.mode = Mode::PerformLayout;
            const Output out = tree_.compute_node(it.id, ci);
            // The position counts from the container's border box corner, since x and y already
            // include its padding and border.
            tree_.set_layout(it.id, {x, y}, out);
        }
        return extent;
    }

    LayoutTree& tree_;
    LayoutId id_;
    const Input& in_;
    const LayoutStyle& style_;
    bool row_ = true, reverse_ = false, wrap_ = false, block_ = false;
    Sides pb_;
    OwnSize own_;
    std::optional<float> inner_w_, inner_h_;
    AvailableSpace avail_w_, avail_h_;
    float gap_main_ = 0, gap_cross_ = 0;
    // Must stay above items_ and lines_: members are initialised in the order they are declared,
    // and the two references bind to this storage.
    Pooled<Item> item_storage_;
    Pooled<Line> line_storage_;
    std::vector<Item>& items_ = item_storage_.get();
    std::vector<Line>& lines_ = line_storage_.get();
};

}  // namespace

// All working state lives in the temporary, so the nested calls that compute_node may make for
// child containers do not disturb this one.
Output compute_flex(LayoutTree& tree, LayoutId id, const Input& input) { return FlexLayout(tree, id, input).run(); }

}  // namespace gui::layout
