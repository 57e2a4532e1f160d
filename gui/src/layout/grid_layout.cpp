// A grid of equal columns and rows as tall as their tallest item: items fill it row by
// row and stretch to their cell.

#include <algorithm>
#include <vector>

#include "layout/layout_math.hpp"

namespace gui::layout {

// Works out one shared column width and the height of each row, then, in PerformLayout mode only,
// computes each item again at its cell size and stores its position. Sizing and layout requests
// share the first part, so the size reported while sizing comes from the same sums as the final
// one. Absolutely positioned children take no cell and are placed last, against the finished size.
Output compute_grid(LayoutTree& tree, LayoutId id, const Input& in) {
    const LayoutStyle& style = tree.style(id);
    const Sides pb = padding_border(style, in.parent_size.width);
    const OwnSize own = own_size(style, in, pb);
    const auto inner_w = sub_opt(own.known.width, pb.horizontal());
    const auto inner_h = sub_opt(own.known.height, pb.vertical());
    // At least one column, since widths are divided by this count and columns - 1 would wrap
    // around at zero.
    const std::size_t columns = std::max<std::size_t>(style.grid_columns, 1);
    const float col_gap = resolve_or_zero(style.column_gap, inner_w);
    const float row_gap = resolve_or_zero(style.row_gap, inner_h);

    std::vector<LayoutId> items;
    for (LayoutId c : tree.children(id)) {
        const LayoutStyle& s = tree.style(c);
        if (s.display == Display::None) {
            if (in.mode == Mode::PerformLayout) tree.hide_subtree(c);
        } else if (s.position != Position::Absolute) {
            items.push_back(c);
        }
    }
    const auto gaps_w = col_gap * static_cast<float>(columns - 1);
    float column_w = 0;
    if (inner_w) {
        // With 320 inside, 3 columns and a gap of 10, each column gets (320 - 20) / 3 = 100.
        column_w = std::max((*inner_w - gaps_w) / static_cast<float>(columns), 0.0f);
    } else {
        for (LayoutId c : items) {
            Input ci;
            ci.parent_size = {inner_w, inner_h};
            ci.available = {AvailableSpace::max_content(), AvailableSpace::max_content()};
            column_w = std::max(column_w, tree.compute_node(c, ci).size.width);
        }
        // The widest item sets the width only while all columns fit the offer: 300 available, less
        // 20 padding and 20 gap, leaves at most 130 for each of 2 columns.
        if (in.available.width.is_definite()) {
            const float room = (in.available.width.value - pb.horizontal() - gaps_w) / static_cast<float>(columns);
            column_w = std::min(column_w, std::max(room, 0.0f));
        }
    }
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows, and no items need none.
    const std::size_t rows = (items.size() + columns - 1) / columns;
    std::vector<float> row_h(rows, 0.0f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Input ci;
        ci.parent_size = {column_w, inner_h};
        // The column width must be settled by now, as an item's height can depend on it, for
        // instance when text wraps.
        ci.known.width = column_w;
        ci.available = {AvailableSpace::definite(column_w), AvailableSpace::max_content()};
        row_h[i / columns] = std::max(row_h[i / columns], tree.compute_node(items[i], ci).size.height);
    }
    float content_h = 0;
    for (std::size_t r = 0; r < rows; ++r) content_h += row_h[r] + (r == 0 ? 0 : row_gap);
    Output out;
    out.size.width = own.known.width.value_or(
        clamp_to(column_w * static_cast<float>(columns) + gaps_w + pb.horizontal(), own.min_width, own.max_width));
    out.size.height = own.known.height.value_or(clamp_to(content_h + pb.vertical(), own.min_height, own.max_height));
    out.content_size = {std::max(out.size.width, column_w * static_cast<float>(columns) + gaps_w + pb.horizontal()),
                        std::max(out.size.height, content_h + pb.vertical())};
    if (in.mode != Mode::PerformLayout) return out;
    float y = pb.top;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns && r * columns + c < items.size(); ++c) {
            Input ci;
            ci.parent_size = {column_w, row_h[r]};
            ci.known = {column_w, row_h[r]};
            ci.available = {AvailableSpace::definite(column_w), AvailableSpace::definite(row_h[r])};
            ci.mode = Mode::PerformLayout;
            const LayoutId item = items[r * columns + c];
            tree.set_layout(item, {pb.left + static_cast<float>(c) * (column_w + col_gap), y},
                            tree.compute_node(item, ci));
        }
        y += row_h[r] + row_gap;
    }
    place_absolute_children(tree, id, out.size,
                            {style.border.left, style.border.right, style.border.top, style.border.bottom});
    return out;
}

}  // namespace gui::layout
