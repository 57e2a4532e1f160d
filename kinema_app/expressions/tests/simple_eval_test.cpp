// Values of simple expressions, computed as the helper would compute them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor_jobs.hpp"
#include "platform/number_text.hpp"
#include "simple_eval.hpp"
#include "simple_parse.hpp"

using namespace expressions;
using namespace expressions::test;

namespace {

// Flattens a result into one string so that a table row can expect a value or a failure in the
// same column. The error is handled first, because there is no value to look at after a failure.
// Text gets single quotes, which keeps a text result apart from an error message.
std::string shown(const SimpleResult& r) {
    if (!r) return std::string(simple_error_text(r.error()));
    if (r->is_text()) return "'" + std::string(r->as_text()) + "'";
    std::string out;
    if (r->is_number()) {
        platform::append_json_number(out, r->as_number());
        return out;
    }
    out = "[";
    for (double x : r->parts()) {
        // Only the opening bracket is there before the first part, so a longer string means a
        // comma is due: parts 1 and 2 give "[1.0,2.0]", and no parts give "[]".
        if (out.size() > 1) out += ",";
        platform::append_json_number(out, x);
    }
    return out + "]";
}

// Parses and evaluates in one step against the shared layer and composition fixtures. A source the
// parser refuses gives "(not simple)" instead of a null dereference, so a row fails visibly. Two
// calls can differ only in source, property and time, which the wiggle comparisons rely on.
std::string eval(const std::string& source, const PropInput& prop, double t = 1.5) {
    auto tree = parse_simple_source(source);
    if (!tree) return "(not simple)";
    const LayerInfo layer = layer_info();
    const CompInfo comp = comp_info();
    return shown(evaluate_simple_expression(*tree, SimpleContext{prop, layer, comp, t, 7}));
}

// The value is the exact text from shown(), so "3" would not match a result of "3.0".
struct Row {
    std::string source;
    std::string value;
};

// The expectation sits in a loop and reports the same line for each row; the streamed source tells
// which row failed. EXPECT rather than ASSERT lets the later rows still run.
void check(std::initializer_list<Row> rows, const PropInput& prop, double t = 1.5) {
    for (const auto& row : rows) EXPECT_EQ(eval(row.source, prop, t), row.value) << row.source;
}

// Division groups from the left: 10/4/5 is 2.5/5 = 0.5, where the other grouping would give 12.5.
// The remainder takes the sign of the left operand, and negative zero keeps its sign.
TEST(SimpleEval, OperatorsTakeNumbers) {
    check(
        {
            {"time*2", "3.0"},
            {"2+3*4", "14.0"},
            {"(2+3)*4", "20.0"},
            {"10/4/5", "0.5"},
            {"7%-3", "1.0"},
            {"-7%3", "-1.0"},
            {"- -3", "3.0"},
            {"+-+3", "-3.0"},
            {"-0", "-0.0"},
            {"1/0", "inf"},
            // Lists are the script language's arrays: its operators do not pair them up.
            {"[1,2]+[10]", "these values cannot be combined"},
            {"2*[1,2]", "these values cannot be combined"},
            {"-[1,2]", "these values cannot be combined"},
            {"+[5]", "a number was expected"},
            {"'a'+1", "these values cannot be combined"},
        },
        constant_prop(2));
}

// An index must be whole and not negative, but -0 counts as 0. The last row adds the property's
// first part, 3, to the fixture layer's second position part, 240.
TEST(SimpleEval, ListsAndIndices) {
    check(
        {
            {"[1,2][1]", "2.0"},
            {"[]", "[]"},
            {"[5]", "[5.0]"},
            {"[1,2][2]", "the index is past the end"},
            {"[1,2][0.5]", "an index must be a whole number"},
            {"[1,2][-1]", "an index must be a whole number"},
            {"[1,2][-0]", "1.0"},
            {"5[0]", "only a list can be indexed"},
            {"[[1]]", "a number was expected"},
            {"['1']", "a number was expected"},
            {"[1,2]['0']", "a number was expected"},
            {"value[1]", "4.0"},
            {"(value)[0] + position[1]", "243.0"},
        },
        vec2_prop(3, 4));
}

// Apart from value and Math.PI, the expected numbers come from the layer_info() and comp_info()
// fixtures, so a change there must be carried over here.
TEST(SimpleEval, NamesReadTheJob) {
    check(
        {
            {"value", "2.0"},
            {"index + inPoint + outPoint + startTime", "13.0"},
            {"thisComp.width * thisComp.height", "307200.0"},
            {"thisComp.duration / thisComp.frameDuration", "250.0"},
            {"Math.PI", "3.141592653589793"},
            {"scale", "[100.0,100.0]"},
            {"opacity", "100.0"},
            {"thisLayer.rotation", "45.0"},
            {"transform.orientation", "[0.0,0.0,0.0]"},
            {"'cycle'", "'cycle'"},
        },
        constant_prop(2));
    // A colour seen with three parts, and with one.
    PropInput colour{animation::Animated<animation::Color>(animation::Color{0.1, 0.2, 0.3, 1}), 0, 1, 3};
    // The colour stores four parts, and dims limits how many an expression sees. With one part the
    // result is the plain number 0.1, not the list [0.1].
    EXPECT_EQ(eval("value", colour), "[0.1,0.2,0.3]");
    colour.dims = 1;
    EXPECT_EQ(eval("value", colour), "0.1");
}

// Builds the context by hand because eval() uses the layer fixture with its transform filled in.
// With the transform cleared, position still parses, and evaluates to a plain 0 rather than a
// failure.
TEST(SimpleEval, MissingPropertyIsZeroAsInTheHelper) {
    auto tree = parse_simple_source("position");
    ASSERT_TRUE(tree);
    LayerInfo bare = layer_info();
    bare.transform.clear();
    const PropInput prop = constant_prop(2);
    const CompInfo comp = comp_info();
    EXPECT_EQ(shown(evaluate_simple_expression(*tree, SimpleContext{prop, bare, comp, 0, 7})), "0.0");
}

// A number is paired with each part of a list, while a shorter list is filled up with zeros:
// mul([1,2],[3]) is [1*3, 2*0].
TEST(SimpleEval, ArithmeticFunctionsPairPartsUp) {
    check(
        {
            {"add([1,2], 3)", "[4.0,5.0]"},
            {"sub(3, [1,2])", "[2.0,1.0]"},
            {"mul([1,2],[3])", "[3.0,0.0]"},
            {"div(1,[1,2])", "[1.0,0.5]"},
            {"add(5, [])", "[5.0]"},
            {"mul(2, 3)", "6.0"},
            {"add(1)", "two values are needed"},
            {"add('a', 1)", "these values cannot be combined"},
        },
        constant_prop(2));
}

// Three values run the input over 0 to 1, five name the input range first, and a sixth is ignored.
// When both ends of the range are equal, an input at that point gives the second value and one
// below it the first. With crossed bounds the upper one wins: clamp(5, 3, 0) is min(max(5, 3), 0)
// = 0.
TEST(SimpleEval, InterpolationAndClamp) {
    check(
        {
            {"linear(0.5, 0, 10)", "5.0"},
            {"linear(5, 0, 10, 0, 100)", "50.0"},
            {"linear(15, 0, 10, 0, 100)", "100.0"},
            {"linear(-5, 0, 10, 0, 100)", "0.0"},
            {"ease(0.5, 0, 10)", "5.0"},
            {"easeIn(0.5, 0, 10)", "2.5"},
            {"easeOut(0.5, 0, 10)", "7.5"},
            {"linear(1, 1, 1, 0, 10)", "10.0"},
            {"linear(0, 1, 1, 0, 10)", "0.0"},
            {"linear(0.5, [0,0], 10)", "[5.0,5.0]"},
            {"linear(0.5, [0,0], [10])", "[5.0,0.0]"},
            {"linear(0.5, [5], [10])", "[7.5]"},
            {"linear(0/0, 0, 10)", "NaN"},
            {"linear(5, 0, 10, 0, 100, 7)", "50.0"},
            {"linear(1, 2)", "linear and ease take 3 or 5 values"},
            {"linear(1, 2, 3, 4)", "linear and ease take 3 or 5 values"},
            {"clamp(5, 0, 3)", "3.0"},
            {"clamp([-1,5], 0, 3)", "[0.0,3.0]"},
            {"clamp(5, 3, 0)", "0.0"},
            {"clamp(5)", "NaN"},
            {"clamp(5, 0)", "NaN"},
            {"clamp(-0, 0, 1)", "0.0"},
            {"clamp()", "clamp needs 3 values"},
        },
        constant_prop(2));
}

// Several rows rule out the plain C++ counterpart. std::round(-2.5) is -3, std::pow(1, infinity)
// is 1, adding a half and flooring turns 0.49999999999999994 into 1, and squaring 1e200 overflows.
// A lone number spreads over a list here too: length(3, [1,2]) is the root of 2*2 + 1*1.
TEST(SimpleEval, LengthAnglesAndMath) {
    check(
        {
            {"length([3,4])", "5.0"},
            {"length(-3)", "3.0"},
            {"length(1e200)", "1e+200"},
            {"length([])", "0.0"},
            {"length([3,4], [0,0,12])", "13.0"},
            {"length([0,0,12], [3,4])", "13.0"},
            {"length(3, [1,2])", "2.23606797749979"},
            {"length()", "length needs a value"},
            {"degreesToRadians(180)", "3.141592653589793"},
            {"degreesToRadians()", "NaN"},
            {"radiansToDegrees(Math.PI)", "180.0"},
            {"Math.round(2.5)", "3.0"},
            {"Math.round(-2.5)", "-2.0"},
            {"Math.round(-0.4)", "-0.0"},
            {"Math.round(0.49999999999999994)", "0.0"},
            {"Math.min()", "inf"},
            {"Math.max()", "-inf"},
            {"Math.max(1, 0/0)", "NaN"},
            {"Math.max(-0, 0)", "0.0"},
            {"Math.min(0, -0)", "-0.0"},
            {"Math.pow(2, 10)", "1024.0"},
            {"Math.pow(1, 1/0)", "NaN"},
            {"Math.pow(1, 0/0)", "NaN"},
            {"Math.atan2(1, 1)", "0.7853981633974483"},
            {"Math.sqrt()", "NaN"},
            {"Math.abs(-0)", "0.0"},
            {"Math.sin('1')", "a number was expected"},
        },
        constant_prop(2));
}

TEST(SimpleEval, WiggleAndTime) {
    const PropInput prop = constant_prop(2);
    // On a lattice point of every octave the noise is 0.
    EXPECT_EQ(eval("wiggle(5, 10)", prop, 1.0), "2.0");
    EXPECT_EQ(eval("wiggle(5, 10, 3)", prop, 1.0), "2.0");
    // Shows that the two results above come from the noise being 0 there, not from wiggle
    // returning its value untouched.
    EXPECT_NE(eval("wiggle(5, 10)", prop, 1.01), "2.0");
    EXPECT_EQ(eval("wiggle(2000, 1)", prop, 0.3), eval("wiggle(1000, 1)", prop, 0.3));
    EXPECT_EQ(eval("wiggle(1, 1, 0)", prop, 0.3), eval("wiggle(1, 1, 1)", prop, 0.3));
    EXPECT_EQ(eval("wiggle(1, 1, 3, 2)", prop, 0.3), eval("wiggle(1, 1, 3, 1)", prop, 0.3));
    EXPECT_EQ(eval("wiggle(1, 1, 2.5)", prop, 0.3), eval("wiggle(1, 1, 3)", prop, 0.3));
    // The fifth argument replaces the current time, 7, with 0.3; the 1 and 0.5 before it give the
    // same result as leaving them out.
    EXPECT_EQ(eval("wiggle(1, 5, 1, 0.5, 0.3)", prop, 7), eval("wiggle(1, 5)", prop, 0.3));
    // Without an amount the value stays.
    EXPECT_EQ(eval("wiggle(1)", prop, 0.3), "2.0");
    EXPECT_EQ(eval("wiggle('a', 1)", prop, 0.3), "a number was expected");
    // The parts of a list wiggle apart.
    const std::string both = eval("wiggle(1, 50)", vec2_prop(0, 0), 0.3);
    EXPECT_EQ(both.front(), '[');
    // Cuts the two numbers out of the printed list: in "[1.5,2.5]" the comma is at 4, so the
    // pieces are 3 characters from 1 and 3 from 5. Both parts start at 0, so a difference can only
    // come from the noise.
    EXPECT_NE(both.substr(1, both.find(',') - 1), both.substr(both.find(',') + 1, both.size() - both.find(',') - 2));
    EXPECT_EQ(eval("valueAtTime(0.5)", keyed_prop()), "5.0");
    // A missing time does not fall back to the current one, which would give 5.0 at 0.5.
    EXPECT_EQ(eval("valueAtTime()", keyed_prop(), 0.5), "0.0");
}

// The property rises from 0 to 10 over one second. Cycling maps 1.5 back to 0.5, hence 5; the
// stored offset loop would carry on to 15.
TEST(SimpleEval, LoopsForceOneSide) {
    const PropInput keyed = keyed_prop(animation::Loop{animation::LoopMode::Offset, 0});
    check(
        {
            {"loopOut()", "5.0"},
            {"loopOut('cycle', 0)", "5.0"},
            {"loopOut('PingPong')", "5.0"},
            {"loopOut('bounce')", "unknown loop type"},
            {"loopOut(1)", "the loop type must be text"},
            {"loopOut('cycle', 'x')", "a number was expected"},
        },
        keyed, 1.5);
    // The stored loop on the other side is dropped for the evaluation.
    EXPECT_EQ(eval("loopIn('cycle')", keyed, 1.5), "10.0");
    // A quarter second before the start wraps to 0.75, which gives 7.5.
    EXPECT_EQ(eval("loopIn('cycle')", keyed, -0.25), "7.5");
    EXPECT_EQ(eval("loopOut('cycle')", constant_prop(2), 5), "2.0");
}

}  // namespace
