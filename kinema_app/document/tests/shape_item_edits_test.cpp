/*
 * Checks edits of the items in a shape layer, the labels of those items and the conversion between
 * kinds of paint. An edit finds its item by composition id, layer id and a path of indexes, where
 * each further index steps into a group. It answers with a Refusal value, Done on success. The
 * tests build a new fixture, edit it, and compare either single items or the whole project with a
 * copy taken earlier. Setting a paint style on an item gives the same paint as convert_paint,
 * which is tested on its own as well.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "document/paint_convert.hpp"
#include "document/shape_item_edits.hpp"
#include "document/shape_item_label.hpp"
#include "model/edit_access.hpp"

namespace document {
namespace {

using animation::Refusal;
using Path = std::vector<std::size_t>;

const model::Color kRed{1, 0, 0, 1};

// Wraps any kind of item; the value is taken by copy and moved in, so callers can reuse what they
// pass.
model::ShapeItem item(auto v) { return model::ShapeItem{std::move(v)}; }

model::StrokeItem dashed_stroke() {
    model::StrokeItem s;
    s.paint = model::SolidPaint{model::Color{0, 0, 1, 1}};
    // The two dashes differ, while a dash edit writes two equal lengths, so an untouched stroke
    // can be told from an edited one.
    s.dashes = {5.0, 3.0};
    s.dash_offset = 2.0;
    return s;
}

// Composition 3: shape layer 1 holds [group {rect, ellipse, path}, red fill, stroke, star,
// trim]; layer 2 is a locked copy of it; layer 5 is a solid.
model::Comps fixture() {
    model::Group group;
    group.items = {item(model::shape::Rect{}), item(model::shape::Ellipse{}), item(model::shape::Path{})};
    model::content::Shape shape;
    shape.items = {item(group), item(model::FillItem{model::SolidPaint{kRed}}), item(dashed_stroke()),
                   item(model::shape::Star{}), item(model::shape::Trim{})};
    model::Composition comp;
    comp.id = 3;
    std::vector<model::Layer> layers(3);
    layers[0].id = 1;
    layers[0].content = shape;
    layers[1].id = 2;
    layers[1].content = shape;
    // Only the id and the lock differ from layer 1, so a refusal here can only come from the lock.
    layers[1].locked = true;
    layers[2].id = 5;
    layers[2].content = model::content::Solid{};
    comp.layers = std::move(layers);
    return {comp};
}

// Gives write access to the items of layer 1, the first layer of the first composition. The
// reference should be fetched again after an edit, which may move the list's storage.
std::vector<model::ShapeItem>& items(model::Comps& comps) {
    return std::get<model::content::Shape>(model::mut(model::mut(comps, 0).layers, 0).content).items;
}

// Works only while the stroke is the third item; std::get throws once a delete or a duplicate
// before it has shifted the list.
model::StrokeItem& stroke(model::Comps& comps) { return std::get<model::StrokeItem>(items(comps)[2].v); }

TEST(ShapeItemEdits, RefuseInOrderAndChangeNothing) {
    struct Case {
        std::uint64_t comp, layer;
        Path path;
        Refusal want;
    };
    // The cases fix the order of the checks: empty path, composition, layer, lock, kind of layer,
    // then the path itself. For example {3, 2, {9}} has a bad index too, but the lock is reported
    // first.
    const Case cases[] = {
        {9, 9, {}, Refusal::Nothing},  // an empty path before any lookup
        {9, 1, {0}, Refusal::NoComp},     {3, 9, {0}, Refusal::NoLayer},       {3, 2, {9}, Refusal::Locked},
        {3, 5, {0}, Refusal::NotShape},   {3, 1, {5}, Refusal::Nothing},  // one past the last item
        {3, 1, {1, 0}, Refusal::Nothing},  // through a fill
        {3, 1, {0, 3}, Refusal::Nothing},  // past the group's items
        {3, 1, {7, 0}, Refusal::Nothing}, {3, 1, {0, 0, 0}, Refusal::Nothing},  // through a rect inside the group
    };
    const auto before = fixture();
    for (const Case& c : cases) {
        auto comps = fixture();
        EXPECT_EQ(duplicate_or_delete_shape_item(comps, c.comp, c.layer, c.path, true), c.want) << c.path.size();
        EXPECT_EQ(duplicate_or_delete_shape_item(comps, c.comp, c.layer, c.path, false), c.want);
        // The paint, cap and length are all valid, so the refusal must come from finding the item.
        EXPECT_EQ(set_shape_paint_style(comps, c.comp, c.layer, c.path, PaintKind::Radial, model::LineCap::Round, 20.0),
                  c.want);
        EXPECT_EQ(comps, before);
    }
}

TEST(ShapeItemEdits, DeleteClosesTheGapInItsOwnList) {
    auto comps = fixture();
    // Path {0, 2} is the third item inside the group. The group shrinks from 3 items to 2 and the
    // outer list keeps its 5.
    EXPECT_EQ(duplicate_or_delete_shape_item(comps, 3, 1, Path{0, 2}, false), Refusal::Done);
    const auto& group = std::get<model::Group>(items(comps)[0].v);
    ASSERT_EQ(group.items.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<model::shape::Ellipse>(group.items[1].v));
    EXPECT_EQ(items(comps).size(), 5u);

    // Removing the fill at 1 moves the stroke from 2 to 1 and the trim from 4 to 3.
    EXPECT_EQ(duplicate_or_delete_shape_item(comps, 3, 1, Path{1}, false), Refusal::Done);
    ASSERT_EQ(items(comps).size(), 4u);
    EXPECT_TRUE(std::holds_alternative<model::StrokeItem>(items(comps)[1].v));
    EXPECT_TRUE(std::holds_alternative<model::shape::Trim>(items(comps)[3].v));
}

TEST(ShapeItemEdits, DuplicatePutsTheCopyFirst) {
    auto comps = fixture();
    auto& star = std::get<model::shape::Star>(items(comps)[3].v);
    // The flag is set so that a fresh default star in place of a true copy would fail the
    // comparison. The reference must not be used after the duplicate, because the insert can move
    // the items.
    star.polygon = true;
    EXPECT_EQ(duplicate_or_delete_shape_item(comps, 3, 1, Path{3}, true), Refusal::Done);
    ASSERT_EQ(items(comps).size(), 6u);
    // The pair now stands at 3 and 4, and the trim has moved from 4 to 5.
    EXPECT_EQ(items(comps)[3], items(comps)[4]);
    EXPECT_TRUE(std::holds_alternative<model::shape::Trim>(items(comps)[5].v));

    // A whole group is copied, and the copy is independent of the original.
    EXPECT_EQ(duplicate_or_delete_shape_item(comps, 3, 1, Path{0}, true), Refusal::Done);
    auto& copy = std::get<model::Group>(items(comps)[0].v);
    // Dropping an item from one group must leave 3 in the other, which fails if the two share
    // their items.
    copy.items.pop_back();
    EXPECT_EQ(std::get<model::Group>(items(comps)[1].v).items.size(), 3u);
}

// A group shows its own name if it has one and a general word if not. A star's label depends on
// its polygon flag, so one type has two labels.
TEST(ShapeItemLabel, NamesEachKind) {
    model::Group named;
    named.name = "Logo";
    model::shape::Star polygon;
    polygon.polygon = true;
    const std::pair<model::ShapeItem, std::string_view> cases[] = {
        {item(named), "Logo"},
        {item(model::Group{}), "Group"},
        {item(model::shape::Rect{}), "Rectangle"},
        {item(model::shape::Ellipse{}), "Ellipse"},
        {item(polygon), "Polygon"},
        {item(model::shape::Star{}), "Star"},
        {item(model::shape::Path{}), "Path"},
        {item(model::FillItem{}), "Fill"},
        {item(model::StrokeItem{}), "Outline"},
        {item(model::shape::Trim{}), "Draw on"},
        {item(model::Repeater{}), "Repeat"},
        {item(model::shape::Offset{}), "Grow or shrink"},
        {item(model::shape::Wiggle{}), "Wobble"},
        {item(model::shape::RoundCorners{}), "Round corners"},
    };
    for (const auto& [shape_item, want] : cases) EXPECT_EQ(shape_item_label(shape_item), want);
}

// The stops sit at 0.2 and 0.9, not at the ends, so a conversion that rebuilt them would be
// noticed.
model::Gradient gradient(model::GradientKind kind, model::Vec2 start, model::Vec2 end) {
    model::Gradient g;
    g.kind = kind;
    g.start = start;
    g.end = end;
    g.stops = {{0.2, model::Color{0, 1, 0, 1}}, {0.9, model::Color{0, 0, 1, 1}}};
    return g;
}

TEST(ConvertPaint, SolidToGradientAndBack) {
    const model::Paint red = model::SolidPaint{kRed};
    const model::Paint linear = convert_paint(red, PaintKind::Linear);
    model::Gradient want;
    // The solid colour becomes the first stop and a fixed dark colour the second, which is why
    // going back to solid, by taking the first stop, returns the same red.
    want.stops = {{0, kRed}, {1, model::Color{0.1, 0.1, 0.15, 1}}};
    want.start = model::Vec2{-100, 0};
    want.end = model::Vec2{100, 0};
    EXPECT_EQ(linear, model::Paint(want));
    EXPECT_EQ(convert_paint(linear, PaintKind::Solid), red);
    want.kind = model::GradientKind::Radial;
    EXPECT_EQ(convert_paint(red, PaintKind::Radial), model::Paint(want));
    EXPECT_EQ(convert_paint(red, PaintKind::Solid), red);

    // With no stop to take a colour from, the result is opaque white.
    model::Gradient no_stops;
    EXPECT_EQ(convert_paint(no_stops, PaintKind::Solid), model::Paint(model::SolidPaint{model::Color{1, 1, 1, 1}}));
}

TEST(ConvertPaint, BetweenGradientsKeepsStopsAndResetsEndsOnlyFromLinearToRadial) {
    using K = model::GradientKind;
    struct Case {
        K from;
        PaintKind to;
        model::Gradient want;
    };
    const Case cases[] = {
        {K::Linear, PaintKind::Radial, gradient(K::Radial, {0, 0}, {100, 0})},
        {K::Radial, PaintKind::Linear, gradient(K::Linear, {10, 10}, {50, 50})},
        {K::Radial, PaintKind::Radial, gradient(K::Radial, {10, 10}, {50, 50})},
        {K::Linear, PaintKind::Linear, gradient(K::Linear, {10, 10}, {50, 50})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convert_paint(gradient(c.from, {10, 10}, {50, 50}), c.to), model::Paint(c.want))
            << int(c.from) << " to " << int(c.to);
    }
    // The first stop gives the colour, green here, although it sits at 0.2.
    EXPECT_EQ(convert_paint(gradient(K::Linear, {10, 10}, {50, 50}), PaintKind::Solid),
              model::Paint(model::SolidPaint{model::Color{0, 1, 0, 1}}));
}

TEST(SetShapePaintStyle, StrokeDashes) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, std::vector<model::AnimNumber>> cases[] = {
        {0.4, {}}, {-3, {}}, {0.5, {0.5, 0.5}}, {20, {20.0, 20.0}}, {20000, {10000.0, 10000.0}}, {inf, {5.0, 3.0}},
    };
    for (const auto& [length, want] : cases) {
        auto comps = fixture();
        const Refusal r = set_shape_paint_style(comps, 3, 1, Path{2}, std::nullopt, std::nullopt, length);
        EXPECT_EQ(r, length == inf ? Refusal::Invalid : Refusal::Done) << length;
        EXPECT_EQ(stroke(comps).dashes, want) << length;
        // The offset survives even when the dashes are removed.
        EXPECT_EQ(stroke(comps).dash_offset, model::AnimNumber(2.0));
    }
    auto comps = fixture();
    EXPECT_EQ(set_shape_paint_style(comps, 3, 1, Path{2}, std::nullopt, std::nullopt,
                                    std::numeric_limits<double>::quiet_NaN()),
              Refusal::Invalid);
}

TEST(SetShapePaintStyle, StrokeFillAndOtherItems) {
    auto comps = fixture();
    const auto before = comps;
    // An empty optional means leave as it is, so a call with three of them succeeds and changes
    // nothing.
    EXPECT_EQ(set_shape_paint_style(comps, 3, 1, Path{2}, std::nullopt, std::nullopt, std::nullopt), Refusal::Done);
    EXPECT_EQ(comps, before);

    EXPECT_EQ(set_shape_paint_style(comps, 3, 1, Path{2}, PaintKind::Linear, model::LineCap::Square, 8.0),
              Refusal::Done);
    EXPECT_TRUE(std::holds_alternative<model::Gradient>(stroke(comps).paint));
    EXPECT_EQ(stroke(comps).cap, model::LineCap::Square);
    EXPECT_EQ(stroke(comps).dashes, (std::vector<model::AnimNumber>{8.0, 8.0}));

    // A bad dash length is refused after the paint and the cap were set.
    auto late = fixture();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(set_shape_paint_style(late, 3, 1, Path{2}, PaintKind::Radial, model::LineCap::Round, nan),
              Refusal::Invalid);
    EXPECT_EQ(stroke(late).cap, model::LineCap::Round);

    // A fill takes the paint and ignores the cap and the dash length.
    EXPECT_EQ(set_shape_paint_style(comps, 3, 1, Path{1}, PaintKind::Radial, model::LineCap::Round, nan),
              Refusal::Done);
    const auto& fill = std::get<model::FillItem>(items(comps)[1].v);
    EXPECT_EQ(fill.paint, convert_paint(model::SolidPaint{kRed}, PaintKind::Radial));

    const auto after = comps;
    // These paths do lead to items, a star, a group and an ellipse inside the group, but none of
    // them has a paint to set.
    for (const Path& other : {Path{3}, Path{0}, Path{0, 1}})
        EXPECT_EQ(set_shape_paint_style(comps, 3, 1, other, PaintKind::Solid, std::nullopt, std::nullopt),
                  Refusal::Nothing);
    EXPECT_EQ(comps, after);
}

}  // namespace
}  // namespace document
