// Where lines go: slots in rectangles, outlines, around exclusions and on baseline grids.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "break_fixture.hpp"
#include "line_slots.hpp"

namespace text_engine {
namespace {

using testing::column;

// All rectangles run round in the same direction. The nonzero test at the end depends on that, as
// opposite directions would cancel and cut a hole.
Path rectangle(double x0, double y0, double x1, double y1) {
    return {{PathKind::MoveTo, {Point{x0, y0}}},
            {PathKind::LineTo, {Point{x1, y0}}},
            {PathKind::LineTo, {Point{x1, y1}}},
            {PathKind::LineTo, {Point{x0, y1}}},
            {PathKind::Close, {}}};
}

Path circle(double cx, double cy, double r) {
    // At this distance of the control points, a cubic curve follows a quarter circle closely.
    const double k = 0.5522847498 * r;
    return {{PathKind::MoveTo, {Point{cx + r, cy}}},
            {PathKind::CubicTo, {Point{cx + r, cy + k}, Point{cx + k, cy + r}, Point{cx, cy + r}}},
            {PathKind::CubicTo, {Point{cx - k, cy + r}, Point{cx - r, cy + k}, Point{cx - r, cy}}},
            {PathKind::CubicTo, {Point{cx - r, cy - k}, Point{cx - k, cy - r}, Point{cx, cy - r}}},
            {PathKind::CubicTo, {Point{cx + k, cy - r}, Point{cx + r, cy - k}, Point{cx + r, cy}}},
            {PathKind::Close, {}}};
}

// The flattened result is dereferenced unchecked, so `path` has to be one that flatten_outline
// accepts.
std::shared_ptr<const EdgeShape> shape_of(const Path& path) {
    return std::make_shared<EdgeShape>(*flatten_outline(path));
}

std::shared_ptr<const ExclusionShapes> exclusion(const Path& path) {
    return std::make_shared<ExclusionShapes>(ExclusionShapes{shape_of(path)});
}

// With the default metrics the first baseline lies 10 below the column's top, further ones follow
// 12 apart, and each needs 2 more below it. The baselines 10, 22 and 34 in these tests come from
// that.
SlotState state_over(const std::vector<ColumnSlot>& columns, LineMetrics metrics = {10, 2, 12}) {
    SlotState s;
    s.columns = columns;
    s.default_metrics = metrics;
    return s;
}

TEST(LineSlots, StackLinesInARectangleUntilTheBottom) {
    const std::vector<ColumnSlot> columns = {column(0, 100, 0, 40)};
    SlotState s = state_over(columns);
    // The last slot is asked for first, so the ones before it have to be worked out to know where
    // it goes. 34 + 2 = 36 still fits above the bottom at 40.
    EXPECT_EQ(line_slot(s, 2).baseline, 34) << "slots 0 and 1 are computed on the way";
    EXPECT_EQ(s.slots.size(), 3u);
    EXPECT_EQ(s.slots[0].baseline, 10);
    EXPECT_EQ(s.slots[1].baseline, 22);
    EXPECT_EQ(s.slots[0].left, 0);
    EXPECT_EQ(s.slots[0].right, 100);
    EXPECT_FALSE(line_slot(s, 3).found) << "46 + 2 lies below the bottom";
    EXPECT_EQ(s.cursors.back().column, 1u) << "the cursor points past the last column";
    // Asking again once the columns are used up has to give the same answer.
    EXPECT_FALSE(line_slot(s, 4).found);
}

TEST(LineSlots, MoveOnToTheNextColumnAndAtAFrameBreak) {
    const std::vector<ColumnSlot> columns = {column(0, 50, 0, 20), column(60, 110, 0, 20)};
    SlotState s = state_over(columns);
    EXPECT_EQ(line_slot(s, 0).column, 0u);
    // A second line in the first column would need 22 + 2 = 24, more than its height of 20. The
    // next column starts again from its own top, hence the baseline 10.
    EXPECT_EQ(line_slot(s, 1).column, 1u);
    EXPECT_EQ(line_slot(s, 1).baseline, 10);
    SlotState broken = state_over(columns);
    broken.start_cursor = {5.0f, 0, 0};
    broken.frame_break = 0;
    EXPECT_EQ(line_slot(broken, 0).column, 1u);
}

TEST(LineSlots, FollowACircularOutline) {
    std::vector<ColumnSlot> columns = {column(0, 200, 0, 200)};
    columns[0].outline = shape_of(circle(100, 100, 100));
    SlotState s = state_over(columns);
    const LineSlot top = line_slot(s, 0);
    const LineSlot middle = line_slot(s, 7);
    EXPECT_GT(top.left, middle.left);
    EXPECT_LT(top.right - top.left, middle.right - middle.left);
    EXPECT_NEAR(middle.left, 0, 2);
    // A circle has no width at its very top, so the first line cannot sit at 10 as it does in a
    // rectangle.
    EXPECT_GT(top.baseline, 10) << "the search moved down past the narrow top";
}

TEST(LineSlots, TakeTheWiderSideOfAnExclusionAndTheRightOneOnATie) {
    std::vector<ColumnSlot> columns = {column(0, 100, 0, 100)};
    columns[0].exclusions = exclusion(rectangle(45, -10, 55, 200));
    SlotState tie = state_over(columns);
    // Both sides are 45 wide here. In the next case the left has 30 and the right 60, so the wider
    // side wins by size and not by the tie rule.
    EXPECT_EQ(line_slot(tie, 0).left, 55);
    columns[0].exclusions = exclusion(rectangle(30, -10, 40, 200));
    SlotState wider = state_over(columns);
    EXPECT_EQ(line_slot(wider, 0).left, 40);
    // An exclusion wholly inside the band, no edge crossing its scanlines' ends, is found too.
    columns[0].exclusions = exclusion(rectangle(20, 3, 30, 7));
    // The first line covers 0 to 12 and the box only 3 to 7, so looking at the band's two ends
    // alone would miss it. The right side then wins with 70 against 20.
    SlotState inside = state_over(columns);
    EXPECT_EQ(line_slot(inside, 0).left, 30);
}

TEST(LineSlots, SnapBaselinesToTheGrid) {
    std::vector<ColumnSlot> columns = {column(0, 100, 0, 1000)};
    columns[0].baseline_grid = BaselineGrid{10, 12};
    SlotState s = state_over(columns, {23.5f, 2, 12});
    s.grid_enabled = true;
    // The grid lines are at 10, 22, 34 and so on, and a baseline moves down to the next one: 23.5
    // goes to 34. In the next case 22.0005 stays at 22, since so small an excess must not cost a
    // whole grid step.
    EXPECT_EQ(line_slot(s, 0).baseline, 34);
    SlotState exact = state_over(columns, {22.0005f, 2, 12});
    exact.grid_enabled = true;
    EXPECT_EQ(line_slot(exact, 0).baseline, 22);
    SlotState off = state_over(columns, {23.5f, 2, 12});
    EXPECT_EQ(line_slot(off, 0).baseline, 23.5f) << "grids apply only when the paragraph asks";
}

TEST(LineSlots, GiveUpOnAnEndlessColumnWithoutRoom) {
    // The column has no bottom and is 5 wide where 10 is needed. No position will ever do, so the
    // search has to end by itself.
    const std::vector<ColumnSlot> columns = {column(0, 5)};
    SlotState s = state_over(columns);
    s.min_slot_width = 10;
    EXPECT_FALSE(line_slot(s, 0).found);
}

TEST(LineSlots, PassOverColumnsNarrowerThanALine) {
    // At 12 a line, each of the two narrow columns has over 800000 positions, none of which can
    // work. The third is 80 wide and takes the line at its own top.
    const std::vector<ColumnSlot> columns = {column(0, 5, 0, 1e7), column(10, 15, 0, 1e7), column(20, 100, 0, 50)};
    SlotState s = state_over(columns);
    s.min_slot_width = 10;
    const LineSlot slot = line_slot(s, 0);
    EXPECT_EQ(slot.column, 2u);
    EXPECT_EQ(slot.baseline, 10);
}

TEST(LineSlots, SearchHugeOutlinesThroughTheirIndex) {
    // A zigzag of 60000 edges: every attempt visits only the edges near its band.
    Path zigzag = {{PathKind::MoveTo, {Point{0, 0}}}};
    for (int i = 1; i <= 30000; ++i) zigzag.push_back({PathKind::LineTo, {Point{i % 2 ? 1000.0 : 990.0, i * 0.1}}});
    zigzag.push_back({PathKind::LineTo, {Point{0, 3000}}});
    std::vector<ColumnSlot> columns = {column(0, 1000, 0, 3000)};
    columns[0].outline = shape_of(zigzag);
    SlotState s = state_over(columns);
    // Slot 200 lies near 10 + 200 * 12 = 2410, and all slots before it are computed as well. A
    // line's band of 12 meets about 120 of the edges, which are 0.1 high each.
    EXPECT_TRUE(line_slot(s, 200).found);
}

TEST(EdgeShape, KeepsItsIndexSmallForTallEdges) {
    // A comb of 8192 teeth, each a pair of edges from top to bottom: every tooth lies in every
    // bucket of a fine index, so the index has to be coarser.
    Path comb = {{PathKind::MoveTo, {Point{0, 0}}}};
    for (int i = 0; i < 4096; ++i) {
        comb.push_back({PathKind::LineTo, {Point{2.0 * i + 1, 1000}}});
        comb.push_back({PathKind::LineTo, {Point{2.0 * i + 2, 0}}});
    }
    const EdgeShape shape(*flatten_outline(comb));
    // The limit is 16 index entries per edge on average, so memory grows with the number of edges
    // even when each of them is as tall as the shape.
    EXPECT_LE(shape.index_entries(), 16 * shape.edges().size());
    // Halfway down, the scanline cuts each tooth once: the first from 0.5 to 1.5, the next from
    // 2.5 to 3.5. The gaps between them keep the spans apart.
    EXPECT_EQ(scanline_spans(shape, 500).size(), 4096u) << "the coarse index still finds every edge";
}

TEST(ScanlineSpans, UseTheNonzeroRule) {
    Path two = rectangle(0, 0, 10, 10);
    const Path inner = rectangle(2, 2, 8, 8);
    two.insert(two.end(), inner.begin(), inner.end());  // same direction: one span
    // The inner square is wound twice, which still counts as inside. An even-odd rule would give
    // two spans, 0 to 2 and 8 to 10.
    EXPECT_EQ(scanline_spans(EdgeShape(*flatten_outline(two)), 5), (std::vector<std::pair<double, double>>{{0, 10}}));
    EXPECT_TRUE(scanline_spans(EdgeShape(*flatten_outline(two)), 10).empty()) << "y1 is excluded";
}

}  // namespace
}  // namespace text_engine
