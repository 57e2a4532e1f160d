// The value text of a timeline property row.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/property_value_text.hpp"
#include "editor/commands/testing/keyed_properties.hpp"

namespace editor::commands {
namespace {

using animation::Kind;
using document::ValueUnit;
using testing::row_of;

TEST(PropertyValueTextTest, ReadsEachKindInItsUnit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Kind kind;
        ValueUnit unit;
        unsigned dims;
        std::vector<double> values;
        std::string text;
    };
    const Case cases[] = {
        {Kind::Number, ValueUnit::Percent, 1, {0.5}, "50%"},
        {Kind::Number, ValueUnit::Px, 1, {12.34}, "12.3"},
        {Kind::Angle, ValueUnit::Degrees, 1, {44.98}, "45°"},
        {Kind::Vec2, ValueUnit::Px, 2, {100, 200.26}, "100, 200.3"},
        {Kind::Number, ValueUnit::Decibels, 1, {-6}, "-6dB"},
        {Kind::Number, ValueUnit::Seconds, 1, {1.26}, "1.3s"},
        {Kind::Number, ValueUnit::Plain, 1, {3}, "3"},
        // Only the shown channels, never more numbers than there are.
        {Kind::Vec3, ValueUnit::Percent, 2, {1, 1, 1}, "100, 100%"},
        {Kind::Vec3, ValueUnit::Px, 3, {1, 2}, "1, 2"},
        {Kind::Number, ValueUnit::Px, 0, {7, 8}, "7"},
        {Kind::Number, ValueUnit::Percent, 1, {}, ""},
        // Near an integer: whole, and a rounded -0 reads 0.
        {Kind::Number, ValueUnit::Px, 1, {-0.02}, "0"},
        {Kind::Number, ValueUnit::Px, 1, {2.96}, "3"},
        {Kind::Number, ValueUnit::Px, 1, {2.94}, "2.9"},
        {Kind::Number, ValueUnit::Px, 1, {-2.5}, "-2.5"},
        // Values from a broken document still read as text.
        {Kind::Number, ValueUnit::Px, 1, {nan}, "nan"},
        {Kind::Number, ValueUnit::Px, 1, {-inf}, "-inf"},
        {Kind::Number, ValueUnit::Px, 1, {1e20}, "100000000000000000000"},
        // Colours as bytes, clamped; fewer than three numbers read empty.
        {Kind::Color, ValueUnit::Plain, 4, {1, 0.5, 0, 1}, "#FF8000"},
        {Kind::Color, ValueUnit::Percent, 4, {2, -1, nan}, "#FF0000"},
        {Kind::Color, ValueUnit::Plain, 4, {1, 0.5}, ""},
        {Kind::Path, ValueUnit::Px, 1, {1, 2, 3}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(property_value_text(row_of(c.kind, c.unit, c.dims), c.values), c.text)
            << static_cast<int>(c.kind) << " " << (c.values.empty() ? 0.0 : c.values[0]);
    }
}

}  // namespace
}  // namespace editor::commands
