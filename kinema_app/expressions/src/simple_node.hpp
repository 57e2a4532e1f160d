#pragma once
// The parsed form of a simple expression. A tree never changes after parsing; it is
// shared between the cache of parsed sources and the evaluations that use it.
//
// Chains of one precedence level (a - b + c, a * b / c) and chains of index suffixes
// (a[0][1]) are held flat, as a first operand and the steps after it, so that neither
// evaluating nor freeing a tree recurses along them.

#include <cstdint>
#include <string>
#include <vector>

namespace expressions {

enum class SimpleOp : std::uint8_t { Add, Sub, Mul, Div, Rem };

struct SimpleName {
    enum class Kind : std::uint8_t {
        Time,
        Value,
        LayerIndex,
        InPoint,
        OutPoint,
        StartTime,
        CompWidth,
        CompHeight,
        CompDuration,
        FrameDuration,
        Pi,
        E,
        Property,
    };
    Kind kind = Kind::Time;
    std::uint8_t property = 0;  // Property: index into evalbox::kTransformPropertyNames
    bool operator==(const SimpleName&) const = default;
};

enum class EaseCurve : std::uint8_t { Linear, Ease, EaseIn, EaseOut };

enum class MathUnary : std::uint8_t { Sin, Cos, Tan, Abs, Exp, Log, Asin, Acos, Atan, Sqrt, Ceil, Floor, Round };

struct SimpleFunction {
    enum class Kind : std::uint8_t {
        Wiggle,
        LoopOut,
        LoopIn,
        Linear,
        Ease,
        Clamp,
        ValueAtTime,
        Add,
        Sub,
        Mul,
        Div,
        Length,
        DegreesToRadians,
        RadiansToDegrees,
        MathUnary,
        MathPow,
        MathAtan2,
        MathMin,
        MathMax,
    };
    Kind kind = Kind::Wiggle;
    EaseCurve curve = EaseCurve::Linear;  // Linear and Ease
    MathUnary unary = MathUnary::Sin;  // MathUnary
    bool operator==(const SimpleFunction&) const = default;
};

struct SimpleNode {
    enum class Kind : std::uint8_t { Number, Text, List, Name, Negate, Positive, Binary, Index, Call };
    Kind kind = Kind::Number;
    double number = 0;  // Number
    std::string text;  // Text
    SimpleName name;  // Name
    SimpleFunction function;  // Call
    // List: the items; Negate, Positive: the operand; Binary: the first operand and then one
    // operand per op; Index: the base and then the indices in order; Call: the arguments.
    std::vector<SimpleNode> children;
    std::vector<SimpleOp> ops;  // Binary: ops[i] combines the value so far with children[i + 1]
};

}  // namespace expressions
