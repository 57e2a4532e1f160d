// The samples and the vertical scale of the timeline's value graph: which channels set the
// range, what counts for nothing in it, and values too large for plain arithmetic.

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"
#include "editor/commands/value_graph_layout.hpp"

namespace editor::commands {
namespace {

using testing::keyed;
using testing::keyed_vec2;
using testing::project_with;
using testing::solid_layer;
using testing::spanning;

// Fed in as property values, these two must not reach the range, or the scale would stop being
// finite.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Layer 1 starts at 2 s; the timeline shows 100 pixels a second from 0 s over a 900 pixel
// track in a 400 pixel high area.
struct ValueGraphTest : testing::EditorFixture {
    // The area is 1200 pixels wide and the track 900, so 300 pixels of the width carry no samples.
    ValueGraphTest() {
        open(project_with({spanning(solid_layer(1), 0, 10, 2)}));
        session().timeline_zoom = 100;
        editor.timeline_bounds = gui::Bounds{{100, 50}, {1200, 400}};
    }

    // Graphs a property of layer 1. The braces matter: a braced list is evaluated from left to
    // right, so param_kind reads param before it is moved into the last member. As function
    // arguments in parentheses the order would not be fixed.
    ValueGraph graph(animation::Param param, unsigned dims = 1, document::ValueUnit unit = document::ValueUnit::Px) {
        return value_graph(editor, GraphedProperty{testing::row_of(animation::param_kind(param), unit, dims), &layer(1),
                                                   std::move(param)});
    }
};

// The track shows 0 s to 9 s, which is -2 s to 7 s in the time of a layer starting at 2 s. The 300
// samples include both ends, so they lie slightly more than 3 pixels apart. The graph's height is
// 46 pixels less than the area's 400.
TEST_F(ValueGraphTest, SamplesTheVisibleTrackInLayerTime) {
    const ValueGraph g = graph(animation::Animated<double>(3.0));
    ASSERT_EQ(g.samples.size(), 300u);
    EXPECT_DOUBLE_EQ(g.samples.front().time, -2.0);
    EXPECT_DOUBLE_EQ(g.samples.back().time, 7.0);
    EXPECT_DOUBLE_EQ(g.layout.height, 354.0);
}

// The channels, lo and hi fields are the expected results, with lo and hi in the unit shown to the
// user: percent for opacity, not 0 to 1.
struct RangeCase {
    std::string name;
    animation::Param param;
    unsigned dims = 1;
    document::ValueUnit unit = document::ValueUnit::Px;
    std::size_t channels = 0;
    double lo = 0, hi = 0;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of a dump of its bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

struct ValueGraphRangeTest : ValueGraphTest, ::testing::WithParamInterface<RangeCase> {};

TEST_P(ValueGraphRangeTest, SpansThePlottedChannels) {
    const RangeCase& c = GetParam();
    const ValueGraph g = graph(c.param, c.dims, c.unit);
    // A channel that holds no finite number is still counted as plotted; it only has no say in the
    // range.
    EXPECT_EQ(g.channels, c.channels);
    // The tolerance grows with the value. At 1e20 it is 1e8, still far below the 1.2e14 margin
    // under test.
    EXPECT_NEAR(g.layout.lo, c.lo, std::abs(c.lo) * 1e-12);
    EXPECT_NEAR(g.layout.hi, c.hi, std::abs(c.hi) * 1e-12);
    EXPECT_LT(g.layout.lo, g.layout.hi);
    // The y_of function takes the stored value, so the factor is divided out of lo first.
    EXPECT_TRUE(std::isfinite(g.layout.y_of(g.layout.lo / g.layout.factor)));
}

// A tenth of the span is added at each end: 0 to 300 becomes -30 to 330. A single value is first
// widened by 1 each way, so 5 gives 4 to 6 and then 3.8 to 6.2. At 1e20 adding 1 changes nothing
// in a double, so the widening there is a millionth of the value, 1e14, plus a tenth of the new
// span. Values are held to 1e300 either way, since the span of -1.7e308 to 1.7e308 would overflow.
const RangeCase kRanges[] = {
    {.name = "OpacityInPercent",
     .param = keyed({{1, 0}, {3, 1}}),
     .unit = document::ValueUnit::Percent,
     .channels = 1,
     .lo = -10,
     .hi = 110},
    {.name = "PositionOverBothChannels",
     .param = keyed_vec2({{1, {0, 200}}, {3, {100, 300}}}),
     .dims = 2,
     .channels = 2,
     .lo = -30,
     .hi = 330},
    {.name = "OneChannelRowLeavesTheSecondOut",
     .param = keyed_vec2({{1, {0, 200}}, {3, {100, 300}}}),
     .dims = 1,
     .channels = 1,
     .lo = -10,
     .hi = 110},
    {.name = "NumbersPastTheRowsDimsLeftOut",
     .param = animation::Animated<animation::Vec3>(animation::Vec3{10, 20, 1e6}),
     .dims = 2,
     .channels = 2,
     .lo = 9,
     .hi = 21},
    {.name = "NotANumberCountsForNothing",
     .param = animation::Animated<animation::Vec2>(animation::Vec2{kNaN, 5}),
     .dims = 2,
     .channels = 2,
     .lo = 3.8,
     .hi = 6.2},
    {.name = "InfinityCountsForNothing",
     .param = animation::Animated<animation::Vec2>(animation::Vec2{5, -kInf}),
     .dims = 2,
     .channels = 2,
     .lo = 3.8,
     .hi = 6.2},
    {.name = "NothingFiniteSpansAroundZero",
     .param = animation::Animated<double>(kNaN),
     .channels = 1,
     .lo = -1.2,
     .hi = 1.2},
    {.name = "ConstantTooLargeForOneMore",
     .param = animation::Animated<double>(1e20),
     .channels = 1,
     .lo = 1e20 - 1.2e14,
     .hi = 1e20 + 1.2e14},
    {.name = "ExtremesHeldWithinFiniteSpan",
     .param = animation::Animated<animation::Vec2>(animation::Vec2{-1.7e308, 1.7e308}),
     .dims = 2,
     .channels = 2,
     .lo = -1.2e300,
     .hi = 1.2e300},
};

// The row names become part of the test names, so each must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, ValueGraphRangeTest, ::testing::ValuesIn(kRanges), testing::case_name<RangeCase>);

// Three dims are asked for, yet the kind of the value decides: no channels and no samples.
TEST_F(ValueGraphTest, ColoursAndPathsHaveNoGraph) {
    for (const animation::Param& param : {animation::Param(animation::Animated<animation::Color>(animation::Color{})),
                                          animation::Param(animation::Animated<animation::Path>(animation::Path{}))}) {
        const ValueGraph g = graph(param, 3);
        EXPECT_EQ(g.channels, 0u);
        EXPECT_TRUE(g.samples.empty());
    }
}

}  // namespace
}  // namespace editor::commands
