// The flexbox layout against CSS cases: each row builds a tree, lays it out in a viewport
// and checks the border boxes of its named nodes in viewport coordinates.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/layout/layout_tree.hpp"

namespace {

using namespace gui;

// Text made of words of a fixed width each: wraps greedily, one line per 10 px.
class Words final : public Measurer {
public:
    // The count must be at least 1, which build() ensures by making a Words only for a positive
    // count. The width is a divisor and must be above zero; a tiny one would also push the
    // quotient for unlimited room out of int range.
    Words(int count, float width) : count_(count), width_(width) {}
    Measured measure(const MeasureInput& in) override {
        // Starts as practically unlimited, which stays in force when neither a known nor a
        // definite width is given and min-content is not asked for: all words on one line. A known
        // width takes precedence over the available space.
        float room = 1e9f;
        if (in.known_width) room = *in.known_width;
        else if (in.width.kind == AvailableSpace::Kind::Definite) room = in.width.value;
        else if (in.width.kind == AvailableSpace::Kind::MinContent) room = 0;
        // At least one word goes on a line however small the room, so min-content, with room 0,
        // gives the width of a single word. In 232 px with words of 10 px, 23 fit.
        int per_line = std::max(1, static_cast<int>(room / width_));
        per_line = std::min(per_line, count_);
        // Division rounded up: 50 words at 23 per line give (50 + 22) / 23 = 3 lines, 30 px tall.
        const int lines = (count_ + per_line - 1) / per_line;
        // A known width is returned unchanged even if the words are narrower or wider; otherwise
        // the width is that of a full line, not of the room offered.
        return {{in.known_width.value_or(static_cast<float>(per_line) * width_), static_cast<float>(lines) * 10}, 8.0f};
    }

private:
    int count_;
    float width_;
};

// Describes a node before it exists in a LayoutTree. A positive word count makes it a text leaf,
// and its children are then ignored. The setter edits a default LayoutStyle and may be empty.
struct N {
    std::string name;
    std::function<void(LayoutStyle&)> set;
    std::vector<N> children;
    int words = 0;
    float word_width = 0;
};

N node(std::string name, std::function<void(LayoutStyle&)> set, std::vector<N> children = {}) {
    return {std::move(name), std::move(set), std::move(children)};
}
// The word width must be positive when there are words, since the measurer divides by it.
N text(std::string name, int words, float word_width, std::function<void(LayoutStyle&)> set = {}) {
    N n{std::move(name), std::move(set), {}};
    n.words = words;
    n.word_width = word_width;
    return n;
}
// A setter for a definite width and height. A definite height, even 0, keeps the item from being
// stretched across the row.
auto box(float w, float h) {
    return [=](LayoutStyle& s) {
        s.width = w;
        s.height = h;
    };
}
// Sets the display and leaves the rest at its defaults. Callers assign it to the whole style, so
// it has to come before any other setting, which it would otherwise wipe out.
LayoutStyle flex_row() {
    LayoutStyle s;
    s.display = Display::Flex;
    return s;
}

struct Built {
    LayoutTree tree;
    // The tree is given raw pointers to these. Each measurer has its own allocation, so its
    // address stays the same while the vector grows, and they must live as long as the tree is
    // being computed.
    std::vector<std::unique_ptr<Words>> measurers;
    std::map<std::string, LayoutId> ids;
};

// Adds the subtree bottom up, because add_node() takes the ids of children that already exist.
// Returns the id of the subtree's root.
LayoutId build(Built& b, const N& n) {
    std::vector<LayoutId> kids;
    for (const N& c : n.children) kids.push_back(build(b, c));
    LayoutStyle s;
    if (n.set) n.set(s);
    LayoutId id;
    if (n.words > 0) {
        b.measurers.push_back(std::make_unique<Words>(n.words, n.word_width));
        id = b.tree.add_leaf(s, b.measurers.back().get());
    } else {
        id = b.tree.add_node(s, kids);
    }
    // Unnamed nodes cannot be looked up. Names should be unique within a case: a later node
    // replaces an earlier one, and a parent is recorded after its children.
    if (!n.name.empty()) b.ids[n.name] = id;
    return id;
}

// The tree keeps each location relative to the parent, so the origin is summed on the way down. A
// label at 10 inside a button at (0, 11) comes out at (10, 11).
void absolute_bounds(const Built& b, LayoutId id, Point origin, std::map<LayoutId, Bounds>& out) {
    const NodeLayout& l = b.tree.layout(id);
    const Point at = origin + l.location;
    out[id] = {at, l.size};
    for (LayoutId c : b.tree.children(id)) absolute_bounds(b, c, at, out);
}

struct Expect {
    std::string name;
    Bounds bounds;
};
struct Case {
    std::string label;
    N root;
    std::vector<Expect> expect;
    // The cases here keep this default. Their roots set their own sizes and do not depend on it,
    // save that they have to fit.
    Size viewport{400, 300};
};

// Builds a fresh tree for each case, so nothing cached or measured in one can reach the next.
// Mismatches are reported with the case's label and the run goes on.
void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Built b;
        // The tested tree sits at the start of a row the viewport's size, so that its own
        // size follows its style and content.
        const N top = node("",
                           [](LayoutStyle& s) {
                               // Replaces the whole style, so the alignment has to be set after
                               // it. With the default stretch, a root without a height would be as
                               // tall as the viewport and its content height could not be checked.
                               s = flex_row();
                               s.align_items = Align::Start;
                           },
                           {c.root});
        const LayoutId root = build(b, top);
        b.tree.compute(root, c.viewport);
        std::map<LayoutId, Bounds> bounds;
        absolute_bounds(b, root, {}, bounds);
        for (const Expect& e : c.expect) {
            // A misspelt name ends the whole run of cases here, before the lookup below could add
            // an empty entry for it.
            ASSERT_TRUE(b.ids.count(e.name)) << c.label << ": no node " << e.name;
            const Bounds got = bounds[b.ids[e.name]];
            // The tolerance allows expected values such as 83.333 for a third of 250, and small
            // rounding in float sums.
            const auto near = [](float a, float x) { return std::abs(a - x) < 0.01f; };
            EXPECT_TRUE(near(got.origin.x, e.bounds.origin.x) && near(got.origin.y, e.bounds.origin.y) &&
                        near(got.size.width, e.bounds.size.width) && near(got.size.height, e.bounds.size.height))
                << c.label << ": " << e.name << " is (" << got.origin.x << ", " << got.origin.y << ", "
                << got.size.width << " x " << got.size.height << "), expected (" << e.bounds.origin.x << ", "
                << e.bounds.origin.y << ", " << e.bounds.size.width << " x " << e.bounds.size.height << ")";
        }
    }
}

Bounds B(float x, float y, float w, float h) { return {{x, y}, {w, h}}; }

// A flex row of the given size holding the children.
N row(float w, float h, std::vector<N> kids, std::function<void(LayoutStyle&)> more = {}) {
    // The extra setter runs last, so it can add to or override the row's style. Alignment stays at
    // its default, stretch, unless that setter changes it: a child with no height then fills the
    // row.
    return node(
        "root",
        [=](LayoutStyle& s) {
            s = flex_row();
            s.width = w;
            s.height = h;
            if (more) more(s);
        },
        std::move(kids));
}

TEST(FlexLayout, GrowShrinkAndBasis) {
    // In the first case 300 - 50 leaves 250 to share 1 : 2, so "b" gets 83.333 and "c" 166.667.
    // "a" has a definite height of 0 and stays flat, while the other two stretch to 100.
    run_cases({
        {"grow shares the free space by factor",
         row(300, 100,
             {node("a", box(50, 0)), node("b", [](LayoutStyle& s) { s.grow = 1; }),
              node("c", [](LayoutStyle& s) { s.grow = 2; })}),
         {{"a", B(0, 0, 50, 0)}, {"b", B(50, 0, 83.333f, 100)}, {"c", B(133.333f, 0, 166.667f, 100)}}},
        {"shrink weighs the factor by the base size",
         row(200, 50,
             {node("a", [](LayoutStyle& s) { s.basis = 150; }), node("b",
                                                                     [](LayoutStyle& s) {
                                                                         // Two bases of 150 exceed 200 by 100. The loss is
                                                                         // weighted by shrink times base, 150 against 450
                                                                         // with the default factor of 1 for "a", so "a" loses
                                                                         // 25 and "b" 75.
                                                                         s.basis = 150;
                                                                         s.shrink = 3;
                                                                     })}),
         {{"a", B(0, 0, 125, 50)}, {"b", B(125, 0, 75, 50)}}},
        {"no shrink keeps the base size and overflows",
         row(100, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       // Both items keep 80, so "b" starts at 80 and runs to 160, past the
                       // container's 100.
                       s.width = 80;
                       s.shrink = 0;
                   }),
              node("b",
                   [](LayoutStyle& s) {
                       s.width = 80;
                       s.shrink = 0;
                   })}),
         {{"a", B(0, 0, 80, 50)}, {"b", B(80, 0, 80, 50)}}},
        {"basis then grow",
         row(400, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       // 400 - 100 - 200 leaves 100, split evenly whatever the bases are: 150 and
                       // 250.
                       s.basis = 100;
                       s.grow = 1;
                   }),
              node("b",
                   [](LayoutStyle& s) {
                       s.basis = 200;
                       s.grow = 1;
                   })}),
         {{"a", B(0, 0, 150, 50)}, {"b", B(150, 0, 250, 50)}}},
        {"basis in percent of the container",
         row(400, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       // A quarter of the container's 400.
                       s.basis = relative(0.25f);
                       s.shrink = 0;
                   })}),
         {{"a", B(0, 0, 100, 50)}}},
        {"grow factors below one leave space",
         row(300, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       // When the factors add up to less than 1, that fraction of the free space
                       // is handed out: half of 200 makes the item 200 wide and leaves 100 empty.
                       s.basis = 100;
                       s.grow = 0.5f;
                   })}),
         {{"a", B(0, 0, 200, 50)}}},
        {"text basis 0 with min width 0 takes what is left",
         row(300, 40,
             {node("icon",
                   [](LayoutStyle& s) {
                       s.width = 16;
                       s.height = 16;
                       s.shrink = 0;
                   }),
              text("msg", 50, 10,
                   [](LayoutStyle& s) {
                       // The text would be 500 px wide on one line. From basis 0 it grows into
                       // what the fixed items and two gaps leave: 300 - 16 - 28 - 24 = 232. At 23
                       // words a line that is 3 lines.
                       s.grow = 1;
                       s.basis = 0;
                       s.min_width = 0;
                   }),
              node("button",
                   [](LayoutStyle& s) {
                       s.width = 28;
                       s.height = 28;
                       s.shrink = 0;
                   })},
             [](LayoutStyle& s) {
                 // With centring, each item is placed by its own height in the 40 px row: 12 for
                 // the icon, 5 for the text, 6 for the button. The button starts at 28 + 232 + 12
                 // = 272.
                 s.column_gap = 12;
                 s.align_items = Align::Center;
             }),
         {{"icon", B(0, 12, 16, 16)}, {"msg", B(28, 5, 232, 10 * 3)}, {"button", B(272, 6, 28, 28)}}},
        {"a NaN width counts as auto",
         row(300, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       // Counted as auto on an empty node, the base is 0. The free 290 is split
                       // evenly, giving 145 and 10 + 145 = 155; a NaN let through would spoil
                       // every sum in the row.
                       s.width = std::nanf("");
                       s.grow = 1;
                   }),
              node("b",
                   [](LayoutStyle& s) {
                       s.width = 10;
                       s.grow = 1;
                   })}),
         {{"a", B(0, 0, 145, 50)}, {"b", B(145, 0, 155, 50)}}},
        {"an infinite width, margin and grow count as auto and 0",
         row(300, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       // The width becomes auto and so 0 for an empty node, and the infinite
                       // margin below becomes 0, which leaves "a" at x 0.
                       s.width = INFINITY;
                       s.grow = 1;
                       s.margin.left = -INFINITY;
                   }),
              node("b",
                   [](LayoutStyle& s) {
                       s.width = 10;
                       // Taken as 0, so "b" stays at 10 and "a" gets all of the remaining 290.
                       s.grow = INFINITY;
                   })}),
         {{"a", B(0, 0, 290, 50)}, {"b", B(290, 0, 10, 50)}}},
    });
}

// A flex item by default does not shrink below its min-content width. An explicit min width of 0
// or a hidden overflow lifts that floor.
TEST(FlexLayout, AutomaticMinimumSize) {
    // Three words of 60 want 180. In 100 the text shrinks to 100 and fits one word a line, 30
    // tall. In 40 it stops at 60, one word, and overflows. With the floor lifted it becomes 40
    // wide, still with one word a line. Alignment at the start lets the text's own height show.
    run_cases({
        {"text shrinks to the room but not below its longest word",
         row(100, 50, {text("t", 3, 60, [](LayoutStyle& s) { s.shrink = 1; })},
             [](LayoutStyle& s) { s.align_items = Align::Start; }),
         {{"t", B(0, 0, 100, 30)}}},
        {"text does not shrink below its longest word",
         row(40, 50, {text("t", 3, 60, [](LayoutStyle& s) { s.shrink = 1; })},
             [](LayoutStyle& s) { s.align_items = Align::Start; }),
         {{"t", B(0, 0, 60, 30)}}},
        {"min width 0 lets it shrink",
         row(40, 50, {text("t", 3, 60, [](LayoutStyle& s) { s.min_width = 0; })},
             [](LayoutStyle& s) { s.align_items = Align::Start; }),
         {{"t", B(0, 0, 40, 30)}}},
        {"overflow hidden lets it shrink",
         row(40, 50, {text("t", 3, 60, [](LayoutStyle& s) { s.overflow_x = Overflow::Hidden; })},
             [](LayoutStyle& s) { s.align_items = Align::Start; }),
         {{"t", B(0, 0, 40, 30)}}},
        {"flex 1 1 0 text without min width keeps its minimum",
         row(100, 50,
             {text("t", 4, 30,
                   [](LayoutStyle& s) {
                       s.grow = 1;
                       // The floor of one word, 30, counts from the outset: 30 + 90 exceeds 100,
                       // so the row shrinks instead of growing. The text is held at 30 with 4
                       // lines, and "b" gives up the excess of 20.
                       s.basis = 0;
                   }),
              node("b", [](LayoutStyle& s) { s.width = 90; })},
             [](LayoutStyle& s) { s.align_items = Align::Start; }),
         {{"t", B(0, 0, 30, 40)}, {"b", B(30, 0, 70, 0)}}},
    });
}

TEST(FlexLayout, WrapAndGap) {
    std::vector<N> six;
    // Three of these with two gaps of 10 take 3 * 60 + 20 = 200, exactly the container's width in
    // the wrapping cases. An item that fits exactly must stay on its line, so the six make two
    // lines of three.
    for (int i = 0; i < 6; ++i) six.push_back(node("i" + std::to_string(i), box(60, 20)));
    run_cases({
        {"gap between items",
         row(300, 50, {node("a", box(50, 10)), node("b", box(50, 10)), node("c", box(50, 10))},
             [](LayoutStyle& s) { s.column_gap = 20; }),
         {{"a", B(0, 0, 50, 10)}, {"b", B(70, 0, 50, 10)}, {"c", B(140, 0, 50, 10)}}},
        {"wrap breaks where the next item does not fit",
         node(
             "root",
             [](LayoutStyle& s) {
                 // No height is set, so the root takes that of its lines: 20 + 5 + 20 = 45. The
                 // second line starts at 25.
                 s = flex_row();
                 s.width = 200;
                 s.wrap = FlexWrap::Wrap;
                 s.column_gap = 10;
                 s.row_gap = 5;
             },
             six),
         {{"root", B(0, 0, 200, 45)}, {"i2", B(140, 0, 60, 20)}, {"i3", B(0, 25, 60, 20)}, {"i5", B(140, 25, 60, 20)}}},
        {"align-content center in a taller container",
         node(
             "root",
             [](LayoutStyle& s) {
                 s = flex_row();
                 s.width = 200;
                 s.height = 100;
                 s.wrap = FlexWrap::Wrap;
                 s.column_gap = 10;
                 // Two lines of 20 without a row gap leave 60 of 100 free. Half goes above, so the
                 // lines start at 30 and 50.
                 s.align_content = AlignContent::Center;
             },
             six),
         {{"i0", B(0, 30, 60, 20)}, {"i3", B(0, 50, 60, 20)}}},
        {"align-content stretch shares the free cross space",
         node("root",
              [](LayoutStyle& s) {
                  // 150 + 10 + 150 does not fit 200, so each item gets a line of its own.
                  // align_content is left at its default, which stretches the empty lines to 50
                  // each, and the items without a height fill them.
                  s = flex_row();
                  s.width = 200;
                  s.height = 100;
                  s.wrap = FlexWrap::Wrap;
                  s.column_gap = 10;
              },
              {node("a", [](LayoutStyle& s) { s.width = 150; }), node("b", [](LayoutStyle& s) { s.width = 150; })}),
         {{"a", B(0, 0, 150, 50)}, {"b", B(0, 50, 150, 50)}}},
    });
}

// Justify works along the row, align across it. In the baseline case both texts measure alike, so
// the 22 px of top padding on "big" lowers "small" by just that much, and "big" is 22 + 10 = 32
// tall.
TEST(FlexLayout, AlignAndJustify) {
    // Three items of 50 in 300 leave 150 free. Between puts 75 in each of two gaps; around gives
    // each item 50, half on either side, so the ends get 25; evenly makes four spaces of 37.5. In
    // all three the middle item lands at 125.
    const auto three = [](Justify j) {
        return row(300, 50, {node("a", box(50, 10)), node("b", box(50, 10)), node("c", box(50, 10))},
                   [=](LayoutStyle& s) { s.justify_content = j; });
    };
    // Pairs an item of fixed height with one that has none. Centring puts the first at 40 and the
    // second, 0 tall, at 50; stretching changes only the second, to 100.
    const auto one = [](Align a) {
        return row(300, 100,
                   {node("a",
                         [](LayoutStyle& s) {
                             s.width = 50;
                             s.height = 20;
                         }),
                    node("s", [](LayoutStyle& s) { s.width = 10; })},
                   [=](LayoutStyle& s) { s.align_items = a; });
    };
    run_cases({
        {"justify start", three(Justify::Start), {{"a", B(0, 0, 50, 10)}, {"c", B(100, 0, 50, 10)}}},
        {"justify end", three(Justify::End), {{"a", B(150, 0, 50, 10)}, {"c", B(250, 0, 50, 10)}}},
        {"justify center", three(Justify::Center), {{"a", B(75, 0, 50, 10)}, {"c", B(175, 0, 50, 10)}}},
        {"justify space-between",
         three(Justify::SpaceBetween),
         {{"a", B(0, 0, 50, 10)}, {"b", B(125, 0, 50, 10)}, {"c", B(250, 0, 50, 10)}}},
        {"justify space-around",
         three(Justify::SpaceAround),
         {{"a", B(25, 0, 50, 10)}, {"b", B(125, 0, 50, 10)}, {"c", B(225, 0, 50, 10)}}},
        {"justify space-evenly",
         three(Justify::SpaceEvenly),
         {{"a", B(37.5f, 0, 50, 10)}, {"b", B(125, 0, 50, 10)}, {"c", B(212.5f, 0, 50, 10)}}},
        {"align start", one(Align::Start), {{"a", B(0, 0, 50, 20)}, {"s", B(50, 0, 10, 0)}}},
        {"align center", one(Align::Center), {{"a", B(0, 40, 50, 20)}, {"s", B(50, 50, 10, 0)}}},
        {"align end", one(Align::End), {{"a", B(0, 80, 50, 20)}}},
        {"align stretch fills an auto height only",
         one(Align::Stretch),
         {{"a", B(0, 0, 50, 20)}, {"s", B(50, 0, 10, 100)}}},
        {"align-self overrides the container",
         row(300, 100,
             {node("a",
                   [](LayoutStyle& s) {
                       s.width = 50;
                       s.height = 20;
                       // Beats the container's start alignment set below: 100 - 20 puts the item
                       // at 80.
                       s.align_self = Align::End;
                   })},
             [](LayoutStyle& s) { s.align_items = Align::Start; }),
         {{"a", B(0, 80, 50, 20)}}},
        {"baseline alignment lines up first baselines",
         row(300, 100, {text("big", 1, 40, [](LayoutStyle& s) { s.padding.top = 22; }), text("small", 1, 40)},
             [](LayoutStyle& s) { s.align_items = Align::Baseline; }),
         {{"big", B(0, 0, 40, 32)}, {"small", B(40, 22, 40, 10)}}},
        {"auto margins centre an item",
         row(300, 100,
             {node("a",
                   [](LayoutStyle& s) {
                       s.width = 100;
                       s.height = 20;
                       // Auto margins take the free space before justify and align do. 200 free
                       // across and 80 down are halved to 100 and 40.
                       s.margin.left = kAuto;
                       s.margin.right = kAuto;
                       s.margin.top = kAuto;
                       s.margin.bottom = kAuto;
                   })}),
         {{"a", B(100, 40, 100, 20)}}},
        {"row-reverse places the first item at the end",
         row(300, 50, {node("a", box(50, 10)), node("b", box(60, 10))},
             [](LayoutStyle& s) { s.direction = FlexDirection::RowReverse; }),
         {{"a", B(250, 0, 50, 10)}, {"b", B(190, 0, 60, 10)}}},
        {"row-reverse keeps each margin on its own side",
         row(300, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       s.width = 50;
                       s.height = 10;
                       // Left and right stay physical sides when the direction is reversed. The
                       // item is laid from the right edge: 300 - 30 - 50 = 220. Swapped margins
                       // would put it at 240.
                       s.margin.left = 10;
                       s.margin.right = 30;
                   })},
             [](LayoutStyle& s) { s.direction = FlexDirection::RowReverse; }),
         {{"a", B(220, 0, 50, 10)}}},
        {"row-reverse with an auto right margin pushes the item to the left",
         row(300, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       s.width = 50;
                       s.height = 10;
                       // The right margin takes all of the free 250, which moves the item from the
                       // right edge, where a reversed row starts, to 0.
                       s.margin.right = kAuto;
                   })},
             [](LayoutStyle& s) { s.direction = FlexDirection::RowReverse; }),
         {{"a", B(0, 0, 50, 10)}}},
        {"column-reverse keeps each margin on its own side",
         node("root",
              [](LayoutStyle& s) {
                  s = flex_row();
                  s.direction = FlexDirection::ColumnReverse;
                  s.width = 100;
                  s.height = 300;
              },
              {node("a",
                    [](LayoutStyle& s) {
                        s.width = 20;
                        s.height = 50;
                        // As in the reversed row, the sides stay physical. Items start from the
                        // bottom, so y is 300 - 30 - 50 = 220 and the top margin does not show.
                        s.margin.top = 10;
                        s.margin.bottom = 30;
                    })}),
         {{"a", B(0, 220, 20, 50)}}},
    });
}

TEST(FlexLayout, AbsoluteInsets) {
    // The size of 200 x 100 includes border and padding. The padding box, which insets are
    // measured from, starts at (3, 3) and is 194 x 94; content starts at 3 + 7 = 10. The in-flow
    // "in" is there to show that the absolute child does not displace it.
    const auto in_box = [](std::function<void(LayoutStyle&)> child) {
        return node("root",
                    [](LayoutStyle& s) {
                        s = flex_row();
                        s.width = 200;
                        s.height = 100;
                        s.padding = Edges<Length>::all(Length(7));
                        s.border = Edges<float>::all(3);
                    },
                    {node("in",
                          [](LayoutStyle& s) {
                              s.width = 20;
                              s.height = 20;
                          }),
                     node("abs", [=](LayoutStyle& s) {
                         s.position = Position::Absolute;
                         // Runs after the position is set, so a case adds insets and sizes and
                         // must not replace the whole style.
                         child(s);
                     })});
    };
    run_cases({
        {"left and right give the width",
         in_box([](LayoutStyle& s) {
             // With no width, the two insets decide it: 194 - 10 - 20 = 164, starting at 3 + 10 =
             // 13. The top is 3 + 5 = 8.
             s.inset.left = 10;
             s.inset.right = 20;
             s.inset.top = 5;
             s.height = 30;
         }),
         {{"abs", B(13, 8, 164, 30)}, {"in", B(10, 10, 20, 20)}}},
        {"right and bottom with a size",
         in_box([](LayoutStyle& s) {
             // Placed from the far edges of the padding box: x is 3 + 194 - 10 - 40 = 147 and y is
             // 3 + 94 - 10 - 20 = 67.
             s.inset.right = 10;
             s.inset.bottom = 10;
             s.width = 40;
             s.height = 20;
         }),
         {{"abs", B(147, 67, 40, 20)}}},
        {"inset 0 fills the padding box",
         in_box([](LayoutStyle& s) { s.inset = Edges<Length>::all(Length(0)); }),
         {{"abs", B(3, 3, 194, 94)}}},
        {"full size in percent",
         in_box([](LayoutStyle& s) {
             // Percentages of an absolute child refer to the padding box, so the full size is 194
             // x 94, not the content box's 180 x 80.
             s.width = relative(1);
             s.height = relative(1);
             s.inset.top = 0;
             s.inset.left = 0;
         }),
         {{"abs", B(3, 3, 194, 94)}}},
        {"no insets sit at the content start",
         in_box([](LayoutStyle& s) {
             // Without insets the child goes where it would start as the only item: at the content
             // corner (10, 10), inside the padding and not after "in".
             s.width = 10;
             s.height = 10;
         }),
         {{"abs", B(10, 10, 10, 10)}}},
        {"percent insets",
         in_box([](LayoutStyle& s) {
             // Half of the padding box's 194 is 97, plus the border of 3 gives 100.
             s.inset.left = relative(0.5f);
             s.inset.top = 0;
             s.width = 10;
             s.height = 10;
         }),
         {{"abs", B(100, 3, 10, 10)}}},
    });
}

TEST(FlexLayout, MinMaxAndPercentages) {
    run_cases({
        {"max width freezes an item and the rest takes the space",
         row(300, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       s.grow = 1;
                       // An even split would give 150 each. The limit holds "a" at 100, and the 50
                       // it cannot take goes to "b"; the space has to be shared again after an
                       // item is clamped.
                       s.max_width = 100;
                   }),
              node("b", [](LayoutStyle& s) { s.grow = 1; })}),
         {{"a", B(0, 0, 100, 50)}, {"b", B(100, 0, 200, 50)}}},
        {"min width wins over the grown share",
         row(100, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       s.grow = 1;
                       s.basis = 0;
                       // The even share of 50 is raised to 80, and "b" is cut to the remaining 20,
                       // so the row does not overflow.
                       s.min_width = 80;
                   }),
              node("b",
                   [](LayoutStyle& s) {
                       s.grow = 1;
                       s.basis = 0;
                   })}),
         {{"a", B(0, 0, 80, 50)}, {"b", B(80, 0, 20, 50)}}},
        {"min wins over max",
         row(300, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       s.width = 50;
                       s.min_width = 120;
                       // The maximum brings nothing down here, and the minimum is applied last: 50
                       // becomes 120 even though that is above the maximum.
                       s.max_width = 100;
                   })}),
         {{"a", B(0, 0, 120, 50)}}},
        {"min height raises a stretched item",
         row(300, 50,
             {node("a",
                   [](LayoutStyle& s) {
                       s.width = 10;
                       // Stretching gives 50, then the minimum raises it to 70, beyond the
                       // container.
                       s.min_height = 70;
                   })}),
         {{"a", B(0, 0, 10, 70)}}},
        {"sizes in percent of the container",
         row(400, 200,
             {node("a",
                   [](LayoutStyle& s) {
                       s.width = relative(0.5f);
                       s.height = relative(0.25f);
                   })}),
         {{"a", B(0, 0, 200, 50)}}},
        {"padding in percent of the containing block's width",
         row(400, 200,
             {node("a",
                   [](LayoutStyle& s) {
                       // A tenth of 400 is 40. Width includes padding, and 40 fits within 50, so
                       // the box does not widen.
                       s.padding.left = relative(0.1f);
                       s.width = 50;
                   })}),
         {{"a", B(0, 0, 50, 200)}}},
        {"padding raises a border box above its size",
         row(400, 200,
             {node("a",
                   [](LayoutStyle& s) {
                       // Padding alone needs 30 + 30 = 60 each way. A box cannot be smaller than
                       // its padding, so the set size of 20 gives way.
                       s.padding = Edges<Length>::all(Length(30));
                       s.width = 20;
                       s.height = 20;
                   })}),
         {{"a", B(0, 0, 60, 60)}}},
    });
}

TEST(FlexLayout, NegativeMarginsAndColumns) {
    run_cases({
        {"negative margin pulls a sibling back",
         row(300, 50,
             {node("a", box(100, 10)), node("b",
                                            [](LayoutStyle& s) {
                                                s.width = 100;
                                                s.height = 10;
                                                // Pulls "b" from 100 back to 80, over the end of
                                                // "a", without changing its width.
                                                s.margin.left = -20;
                                            })}),
         {{"b", B(80, 0, 100, 10)}}},
        {"negative margins centre a knob on its position",
         node("root",
              [](LayoutStyle& s) {
                  s = flex_row();
                  s.width = 200;
                  s.height = 20;
              },
              {node("knob",
                    [](LayoutStyle& s) {
                        s.position = Position::Absolute;
                        // Percent insets place the corner at the middle, (100, 10). The margins
                        // below, half of the knob's size, then shift it to (93, 3), so its centre
                        // is on that point.
                        s.inset.left = relative(0.5f);
                        s.inset.top = relative(0.5f);
                        s.width = 14;
                        s.height = 14;
                        s.margin.left = -7;
                        s.margin.top = -7;
                    })}),
         {{"knob", B(93, 3, 14, 14)}}},
        {"a column stacks and grows",
         node("root",
              [](LayoutStyle& s) {
                  s = flex_row();
                  s.direction = FlexDirection::Column;
                  s.width = 100;
                  s.height = 300;
              },
              {node("a", [](LayoutStyle& s) { s.height = 50; }), node("b",
                                                                      [](LayoutStyle& s) {
                                                                          s.grow = 1;
                                                                          // The negative margin adds to the free space: 300 -
                                                                          // 50 + 10 = 260 for "b", which starts at 40 and
                                                                          // still ends at 300.
                                                                          s.margin.top = -10;
                                                                      })}),
         {{"a", B(0, 0, 100, 50)}, {"b", B(0, 40, 100, 260)}}},
        {"block children stack at full width and keep their height",
         node("root",
              [](LayoutStyle& s) {
                  // The display is left at its default, which lays children out as blocks: full
                  // width, one below the other. The text fits 6 words of 30 in 200, so 10 words
                  // take 2 lines.
                  s.width = 200;
                  s.height = 30;
              },
              {node("a",
                    [](LayoutStyle& s) {
                        s.height = 20;
                        // Shrink has no effect on a block child. The two children need 40 in a
                        // root of 30, and both keep their heights.
                        s.shrink = 1;
                    }),
               text("t", 10, 30)}),
         {{"a", B(0, 0, 200, 20)}, {"t", B(0, 20, 200, 20)}}},
        {"an auto width row fits its content inside a row",
         row(300, 50,
             {node("button",
                   [](LayoutStyle& s) {
                       // With no width set, the button fits its label: 10 + 2 * 25 + 10 = 70.
                       // Centred in 50 it sits at y 11. The label stretches to the button's 28
                       // although its text is 10 tall.
                       s = flex_row();
                       s.padding.left = 10;
                       s.padding.right = 10;
                       s.height = 28;
                   },
                   {text("label", 2, 25)})},
             [](LayoutStyle& s) { s.align_items = Align::Center; }),
         {{"button", B(0, 11, 70, 28)}, {"label", B(10, 11, 50, 28)}}},
        {"a column's auto height is its content, past the room offered",
         node("root",
              [](LayoutStyle& s) {
                  s = flex_row();
                  s.width = 100;
                  s.height = 50;
                  s.overflow_y = Overflow::Scroll;
                  // Keeps the list from being stretched to the root's 50, so its height is that of
                  // its rows, 40 + 40 = 80. The rows must not shrink to the room offered, or there
                  // would be nothing to scroll.
                  s.align_items = Align::Start;
              },
              {node("list",
                    [](LayoutStyle& s) {
                        s = flex_row();
                        s.direction = FlexDirection::Column;
                    },
                    {node("r1",
                          [](LayoutStyle& s) {
                              s.height = 40;
                              s.width = 10;
                          }),
                     node("r2",
                          [](LayoutStyle& s) {
                              s.height = 40;
                              s.width = 10;
                          })})}),
         {{"list", B(0, 0, 10, 80)}, {"r2", B(0, 40, 10, 40)}}},
    });
}

TEST(FlexLayout, DisplayNoneAndGrid) {
    run_cases({
        {"a hidden node takes no room",
         row(300, 50,
             {node("a", box(50, 10)),
              node("gone",
                   [](LayoutStyle& s) {
                       // A hidden node has no size, even with a width set, and brings no gap of
                       // its own: "b" starts at 50 + 10 = 60, where a counted empty item would
                       // push it to 70.
                       s.display = Display::None;
                       s.width = 100;
                   }),
              node("b", box(50, 10))},
             [](LayoutStyle& s) { s.column_gap = 10; }),
         {{"gone", B(0, 0, 0, 0)}, {"b", B(60, 0, 50, 10)}}},
        {"two columns of equal width, rows as tall as their tallest item",
         node("root",
              [](LayoutStyle& s) {
                  s.display = Display::Grid;
                  // Each column gets (200 - 10) / 2 = 95, so the second starts at 105. The first
                  // row is 30 tall from "b", the second 20 from the text, whose 4 words wrap at 3
                  // a line. The second row starts at 30 + 4 = 34 and the root ends at 54. Items
                  // are given their row's full height, so "a" is 30 tall, not 20.
                  s.grid_columns = 2;
                  s.width = 200;
                  s.column_gap = 10;
                  s.row_gap = 4;
              },
              {node("a", [](LayoutStyle& s) { s.height = 20; }), node("b", [](LayoutStyle& s) { s.height = 30; }),
               text("c", 4, 30), node("d", [](LayoutStyle& s) { s.height = 5; })}),
         {{"root", B(0, 0, 200, 54)},
          {"a", B(0, 0, 95, 30)},
          {"b", B(105, 0, 95, 30)},
          {"c", B(0, 34, 95, 20)},
          {"d", B(105, 34, 95, 20)}}},
    });
}

}  // namespace
