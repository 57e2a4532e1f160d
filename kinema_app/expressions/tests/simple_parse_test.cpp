// Which sources the editor evaluates itself, and how they group.

#include <gtest/gtest.h>

#include <string>

#include "simple_parse.hpp"

using namespace expressions;

namespace {

bool simple(const std::string& source) { return parse_simple_source(source) != nullptr; }

// Repeats the opening and closing text the same number of times, so nested(2, "(", "1", ")") is
// "((1))".
std::string nested(int levels, const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += open;
    s += inner;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

// a+a+...: one Name per term and one Binary per '+'.
std::string sum_of_nodes(int nodes) {
    std::string s = "time";
    // Each round adds two nodes, a term and its sign. For 4095 it runs 2047 times, giving 2048
    // terms and 2047 signs. An even request ends up one node short, so 4096 gives the same text as
    // 4095.
    for (int n = 1; n + 2 <= nodes; n += 2) s += "+time";
    return s;
}

// A false row means the parser returns null, whether the source is malformed or valid script
// outside the simple subset. White space can decide: "1--1" is refused, "1- -1" is not. In the
// rows with byte escapes, a hex digit typed straight after an escape would become part of it.
TEST(SimpleParse, RoutesBySource) {
    struct Row {
        std::string source;
        bool simple;
    } rows[] = {
        {"time*2", true},
        {"value;;;", true},
        {"value; 1", false},
        {";", false},
        {" \t\n", false},
        {"'http://x'", false},  // two slashes anywhere
        {"1 / /2", false},  // a slash cannot start a primary
        {"1/ 2/ 3", true},
        {"1 /* c */", false},
        {"1.5.2", false},
        {"3e", false},
        {".5 + 5.", true},
        {"2E+3", true},
        {"010", false},  // a legacy octal literal in the script language
        {"0.5 + 0e1", true},
        {"'cycle'", true},
        {"\"cycle\"", true},
        {"'a\\'b'", false},
        {"'open", false},
        {"[1,2,]", false},
        {"(1", false},
        {"thisComp.layer(1).position", false},
        {"random()", false},
        {"position.valueAtTime(0)", false},
        {"thisLayer.transform.opacity", true},
        {"thisLayer.position", true},
        {"thisLayer.xRotation", false},  // not on the script language's layer object
        {"transform.xRotation", true},
        {"transform.thisLayer.position", false},
        {"thisLayer.time", false},
        {"transform.inPoint", false},
        {"Math.PI + Math.sin(1)", true},
        {"math.sin(1)", false},
        {"caf\xc3\xa9", false},
        {"1\xc2\xa0+ 2", true},  // a no-break space between tokens
        {"1\xc2\x85+ 2", false},  // U+0085 is no white space to the script language
        {"1 == 1", false},
        {"a.", false},
        {"x", false},
        {"+-+3", true},
        {"--value", false},  // decrement and increment to the script language
        {"++value", false},
        {"index*--index", false},
        {"1--1", false},
        {"1- -1", true},
        {"1 + +1", true},
    };
    for (const auto& row : rows) EXPECT_EQ(simple(row.source), row.simple) << row.source;
}

// A run of operators of the same rank is one Binary node with its operators in source order, not a
// chain of nested nodes.
TEST(SimpleParse, GroupsFromTheLeft) {
    auto tree = parse_simple_source("time - value + index");
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->kind, SimpleNode::Kind::Binary);
    // Stops the test before ops[1] is read from a shorter list.
    ASSERT_EQ(tree->ops.size(), 2u);
    EXPECT_EQ(tree->ops[0], SimpleOp::Sub);
    EXPECT_EQ(tree->ops[1], SimpleOp::Add);
    // A product is one operand of the sum.
    auto mixed = parse_simple_source("1 + 2 * 3");
    ASSERT_TRUE(mixed);
    // The operands are 1 and the whole product 2 * 3, which is a Binary node of its own.
    ASSERT_EQ(mixed->children.size(), 2u);
    EXPECT_EQ(mixed->children[1].kind, SimpleNode::Kind::Binary);
    EXPECT_EQ(mixed->children[1].ops.front(), SimpleOp::Mul);
}

// Parentheses, lists and calls each allow 12 levels and refuse the 13th.
TEST(SimpleParse, NestingAndSizeLimits) {
    EXPECT_TRUE(simple(nested(12, "(", "1", ")")));
    EXPECT_FALSE(simple(nested(13, "(", "1", ")")));
    EXPECT_TRUE(simple(nested(12, "[", "1", "]")));
    EXPECT_FALSE(simple(nested(13, "[", "1", "]")));
    EXPECT_TRUE(simple(nested(12, "Math.abs(", "1", ")")));
    EXPECT_FALSE(simple(nested(13, "Math.abs(", "1", ")")));
    // Adjacent minus signs are refused at any length, as "--value" shows above, so this row holds
    // whatever the nesting limit is.
    EXPECT_FALSE(simple(std::string(80, '-') + "1"));
    EXPECT_TRUE(simple(sum_of_nodes(4095)));
    EXPECT_FALSE(simple(sum_of_nodes(4097)));
    // Unary plus makes no node.
    EXPECT_TRUE(simple("+" + sum_of_nodes(4095)));
}

// Lookup takes the full dotted name and minds its case. A prefix can make a known name unknown:
// orientation is found bare but not under thisLayer. The second member of a Property result tells
// the properties apart, 1 for position and 6 for orientation.
TEST(SimpleParse, NamesAndFunctions) {
    EXPECT_EQ(lookup_simple_name("thisLayer.transform.position"), (SimpleName{SimpleName::Kind::Property, 1}));
    EXPECT_EQ(lookup_simple_name("orientation"), (SimpleName{SimpleName::Kind::Property, 6}));
    EXPECT_EQ(lookup_simple_name("thisComp.frameDuration"), SimpleName{SimpleName::Kind::FrameDuration});
    EXPECT_EQ(lookup_simple_name("thisLayer.startTime"), SimpleName{SimpleName::Kind::StartTime});
    EXPECT_FALSE(lookup_simple_name("thisLayer.orientation"));
    EXPECT_FALSE(lookup_simple_name("Time"));
    EXPECT_EQ(lookup_simple_function("easeOut")->curve, EaseCurve::EaseOut);
    EXPECT_EQ(lookup_simple_function("Math.round")->unary, MathUnary::Round);
    EXPECT_FALSE(lookup_simple_function("thisLayer.wiggle"));
}

}  // namespace
