/*
 * Checks two walks over nested shape items: one lists them as rows with path, label and depth, the
 * other gives every solid paint a constant colour. Both go down into groups at any depth. The row
 * walk adds to a list owned by the caller, and the colour walk changes the items in place.
 */
#include "document/shape_item_walks.hpp"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "animation/track.hpp"
#include "document/shape_item_label.hpp"

namespace document {
namespace {

using Path = std::vector<std::size_t>;
using Items = std::vector<model::ShapeItem>;

const model::Color kBlue{0, 0, 1, 1};
const model::Color kPicked{0.2, 0.4, 0.6, 1};

model::ShapeItem item(auto v) { return model::ShapeItem{std::move(v)}; }

model::ShapeItem group_of(Items items) {
    model::Group group;
    group.items = std::move(items);
    return item(std::move(group));
}

// Two keys with different colours make a track that has no constant value, which the colour test
// relies on.
model::AnimColor animated_colour() {
    auto track = animation::track_from_keys<model::Color>({{.time = 0, .value = kBlue}, {.time = 1, .value = kPicked}});
    return model::AnimColor(*std::move(track));
}

model::Gradient gradient() {
    model::Gradient g;
    g.stops = {{0, kBlue}, {1, kBlue}};
    return g;
}

// Returns a reference, so calls can be nested to reach deeper groups; std::get throws if the item
// is not a group.
Items& group_items(Items& items, std::size_t i) { return std::get<model::Group>(items[i].v).items; }

void set_solid(model::ShapeItem& fill_or_stroke, const model::Color& color) {
    std::visit(
        [&](auto& v) {
            // The check is made at compile time for each kind of item, so kinds without a paint
            // are skipped. A gradient paint would make std::get throw.
            if constexpr (requires { v.paint; }) std::get<model::SolidPaint>(v.paint).color = color;
        },
        fill_or_stroke.v);
}

// A group's row comes before those of its contents, and depth counts the groups around an item.
// The ellipse at {0, 1, 0} is therefore the last row, with depth 2.
TEST(ShapeItemWalks, RowsComeInPreOrderWithTheirPathsAndDepths) {
    struct Want {
        Path path;
        std::size_t depth;
    };
    const struct {
        const char* what;
        Items items;
        std::vector<Want> rows;
    } cases[] = {
        {"an empty list", {}, {}},
        {"a group holding a rectangle and a group of an ellipse",
         {group_of({item(model::shape::Rect{}), group_of({item(model::shape::Ellipse{})})})},
         {{{0}, 0}, {{0, 0}, 1}, {{0, 1}, 1}, {{0, 1, 0}, 2}}},
        {"a group's contents come before the next item",
         {group_of({item(model::shape::Star{})}), item(model::FillItem{})},
         {{{0}, 0}, {{0, 0}, 1}, {{1}, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ShapeItemRow> rows;
        flatten_shape_items(c.items, {}, 0, rows);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].path, c.rows[i].path) << i;
            EXPECT_EQ(rows[i].depth, c.rows[i].depth) << i;
        }
    }
}

TEST(ShapeItemWalks, RowsAppendBelowTheGivenOwnerAndCarryTheItemsLabels) {
    model::Group named;
    named.name = "Wheels";
    const Items items{item(named), item(model::StrokeItem{})};
    std::vector<ShapeItemRow> rows{{{9}, "kept", 0}};
    // The owner's path goes in front of each index, so item 1 gets {4, 2, 1}. The depth is the one
    // passed in, not worked out from the path: three indexes would otherwise mean 2.
    flatten_shape_items(items, {4, 2}, 3, rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "kept");
    EXPECT_EQ(rows[1], (ShapeItemRow{{4, 2, 0}, "Wheels", 3}));
    EXPECT_EQ(rows[2], (ShapeItemRow{{4, 2, 1}, shape_item_label(items[1]), 3}));
}

TEST(ShapeItemWalks, SolidPaintsAtAnyDepthTakeTheConstantColour) {
    model::FillItem animated_fill{model::SolidPaint{animated_colour()}};
    animated_fill.opacity = 0.5;
    model::StrokeItem deep_stroke;
    deep_stroke.paint = model::SolidPaint{kBlue};
    const model::FillItem gradient_fill{gradient()};
    model::StrokeItem gradient_stroke;
    gradient_stroke.paint = gradient();
    Items items{item(animated_fill), group_of({group_of({item(deep_stroke), item(gradient_fill)})}),
                item(gradient_stroke), item(model::shape::Rect{})};

    // The expected tree is copied before the call and only its two solid paints are changed, so
    // comparing whole trees also catches a change anywhere else.
    Items want = items;
    set_solid(want[0], kPicked);
    // Group 1 holds a group at 0, whose item 0 is the deep stroke.
    set_solid(group_items(group_items(want, 1), 0)[0], kPicked);

    set_solid_paint_color(items, kPicked);
    const model::AnimColor& fill_colour =
        std::get<model::SolidPaint>(std::get<model::FillItem>(items[0].v).paint).color;
    // Must stop the test here, as the next line reads through the value.
    ASSERT_TRUE(fill_colour.constant()) << "the fill's keys are gone";
    EXPECT_EQ(*fill_colour.constant(), kPicked);
    EXPECT_EQ(items, want) << "gradients, opacity and other items stay as they were";

    Items none;
    set_solid_paint_color(none, kPicked);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace document
