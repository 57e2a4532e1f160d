/*
 * Checks the rows that describe properties by path, label, kind and unit. push_property_path and
 * push_paint_paths append to the fixture's list through its context, which also supplies the path
 * prefix, group and section. The tests then read the rows in the order they were pushed.
 */
#include "document/property_rows.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace document {
namespace {

using animation::Kind;

struct RowsFixture : ::testing::Test {
    // Must be declared before context, which is built from it, because members are initialised in
    // declaration order. GoogleTest makes a new fixture for each test, so the list starts empty.
    std::vector<PropertyRow> rows;
    PropertyRowContext context{rows, "contents/2/fill", "Fill 1", PropertySection::Shapes};
};

TEST_F(RowsFixture, ARowTakesItsPathGroupAndSectionFromTheContextAndItsDimsFromTheKind) {
    const struct {
        Kind kind;
        unsigned dims;
    } cases[] = {{Kind::Number, 1}, {Kind::Angle, 1}, {Kind::Vec2, 2},
                 {Kind::Vec3, 3},   {Kind::Color, 4}, {Kind::Path, 1}};
    // Only the kind changes between these calls, so a difference in dims can come from nothing
    // else; a Path counts as 1.
    for (const auto& c : cases) push_property_path(context, "opacity", "Opacity", c.kind, ValueUnit::Percent);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].dims, cases[i].dims) << i;
        EXPECT_EQ(rows[i].kind, cases[i].kind);
    }
    const PropertyRow& row = rows.front();
    EXPECT_EQ(row.path, "contents/2/fill/opacity");
    EXPECT_EQ(row.label, "Opacity");
    EXPECT_EQ(row.group, "Fill 1");
    EXPECT_EQ(row.section, PropertySection::Shapes);
    EXPECT_EQ(row.unit, ValueUnit::Percent);
    EXPECT_FALSE(row.prop);
}

TEST_F(RowsFixture, ASolidPaintGivesItsColour) {
    push_paint_paths(model::SolidPaint{}, context);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].path, "contents/2/fill/paint/color");
    EXPECT_EQ(rows[0].label, "Colour");
    EXPECT_EQ(rows[0].kind, Kind::Color);
    EXPECT_EQ(rows[0].unit, ValueUnit::Plain);
}

TEST_F(RowsFixture, AGradientGivesItsEndsAndTheFirstEightStops) {
    model::Gradient gradient;
    // Two stops more than get rows: the 2 ends and 8 stops make 10 rows, so stops 8 and 9 have
    // none, and stop n sits at row n + 2.
    gradient.stops.resize(10);
    push_paint_paths(gradient, context);
    ASSERT_EQ(rows.size(), 10u);
    const struct {
        std::size_t row;
        const char* path;
        const char* label;
        Kind kind;
        ValueUnit unit;
    } cases[] = {
        {0, "contents/2/fill/paint/start", "Gradient start", Kind::Vec2, ValueUnit::Px},
        {1, "contents/2/fill/paint/end", "Gradient end", Kind::Vec2, ValueUnit::Px},
        {2, "contents/2/fill/paint/stops/0/color", "First colour", Kind::Color, ValueUnit::Plain},
        {3, "contents/2/fill/paint/stops/1/color", "Next colour", Kind::Color, ValueUnit::Plain},
        {9, "contents/2/fill/paint/stops/7/color", "Next colour", Kind::Color, ValueUnit::Plain},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rows[c.row].path, c.path);
        EXPECT_EQ(rows[c.row].label, c.label) << c.path;
        EXPECT_EQ(rows[c.row].kind, c.kind) << c.path;
        EXPECT_EQ(rows[c.row].unit, c.unit) << c.path;
    }
}

}  // namespace
}  // namespace document
