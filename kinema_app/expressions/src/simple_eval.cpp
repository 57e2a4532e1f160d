/*
 * Walks an expression tree and computes its value at one time from the borrowed context.
 * evaluate_simple_expression switches on the node's kind, and the helpers for lists, operators,
 * indexes and calls come back to it for their children, so a deeper tree needs a deeper call
 * stack. The first error ends the walk and is handed up unchanged as the unexpected value. Calls
 * gather their arguments on one stack per thread, which a call has to leave as long as it found
 * it.
 */
#include "simple_eval.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "evalbox/transform_names.hpp"

namespace expressions {
namespace {

using Kind = SimpleNode::Kind;

tl::unexpected<SimpleError> fail(SimpleError e) { return tl::unexpected(e); }

SimpleResult name_value(const SimpleName& name, const SimpleContext& c) {
    using N = SimpleName::Kind;
    switch (name.kind) {
        case N::Time: return SimpleValue::number(c.time);
        case N::Value: return seen_value_at(c.prop, c.time);
        case N::LayerIndex: return SimpleValue::number(static_cast<double>(c.layer.index));
        case N::InPoint: return SimpleValue::number(c.layer.in_point);
        case N::OutPoint: return SimpleValue::number(c.layer.out_point);
        case N::StartTime: return SimpleValue::number(c.layer.start);
        case N::CompWidth: return SimpleValue::number(c.comp.width);
        case N::CompHeight: return SimpleValue::number(c.comp.height);
        case N::CompDuration: return SimpleValue::number(c.comp.duration);
        case N::FrameDuration: return SimpleValue::number(c.comp.frame_duration);
        case N::Pi: return SimpleValue::number(std::numbers::pi);
        case N::E: return SimpleValue::number(std::numbers::e);
        // Leaves the switch for the lookup by name below; name.property indexes the name table
        // unchecked, so it must be in range.
        case N::Property: break;
    }
    // The helper answers 0 for a property the layer does not have.
    auto it = c.layer.transform.find(evalbox::kTransformPropertyNames[name.property].name);
    if (it == c.layer.transform.end()) return SimpleValue::number(0);
    return seen_value_at(it->second, c.time);
}

SimpleResult list_value(const SimpleNode& node, const SimpleContext& c) {
    SimpleValue out = SimpleValue::vector(node.children.size());
    auto parts = out.parts_mut();
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        auto item = evaluate_simple_expression(node.children[i], c);
        if (!item) return item;
        // Parts are plain numbers, so a nested list is refused as well: [1, [2, 3]] ends here at
        // its second item.
        if (!item->is_number()) return fail(SimpleError::NumberExpected);
        parts[i] = item->as_number();
    }
    return out;
}

// Folds from the left and needs one child more than there are operators: 10 - 4 - 3 has three
// children and two operators, and so_far goes 10, 6, 3.
SimpleResult binary_value(const SimpleNode& node, const SimpleContext& c) {
    auto so_far = evaluate_simple_expression(node.children.front(), c);
    // Testing so_far first means that no further operand is evaluated after a failed combination.
    for (std::size_t i = 0; so_far && i < node.ops.size(); ++i) {
        auto next = evaluate_simple_expression(node.children[i + 1], c);
        if (!next) return next;
        so_far = combine_values(node.ops[i], *so_far, *next);
    }
    return so_far;
}

// Only a list is indexed: the script language finds nothing under an index of a number.
SimpleResult index_value(const SimpleNode& node, const SimpleContext& c) {
    auto base = evaluate_simple_expression(node.children.front(), c);
    for (std::size_t i = 1; base && i < node.children.size(); ++i) {
        // The base is judged before the index is evaluated, so its error wins when both are bad.
        // An index leaves a number as the new base, so [5, 6][0][0] gets 5 and then fails with
        // ListExpected.
        if (base->is_text()) return fail(SimpleError::NumberExpected);
        if (base->is_number()) return fail(SimpleError::ListExpected);
        auto index = evaluate_simple_expression(node.children[i], c);
        if (!index) return index;
        if (!index->is_number()) return fail(SimpleError::NumberExpected);
        const double at = index->as_number();
        // Written as !(at >= 0) so that NaN fails here too. 1.5 fails because its floor is 1;
        // infinity equals its own floor and is caught by the size check below.
        if (!(at >= 0) || std::floor(at) != at) return fail(SimpleError::WholeIndex);
        const auto parts = base->parts();
        // Compared as doubles before the cast, since converting a double too large for size_t is
        // undefined. With 3 parts, 2 is the last index to pass.
        if (at >= static_cast<double>(parts.size())) return fail(SimpleError::PastTheEnd);
        base = SimpleValue::number(parts[static_cast<std::size_t>(at)]);
    }
    return base;
}

// The arguments of the calls in progress on this thread, innermost last; its room is
// kept, so that calls allocate nothing once it has grown.
std::vector<SimpleValue>& argument_stack() {
    static thread_local std::vector<SimpleValue> stack;
    return stack;
}

// Pushes the arguments in order and hands the function only those from base up. When the second
// argument of an outermost call is itself a call, the inner one starts at base 1, shrinks the
// stack back to 1, and its result is then pushed as the outer call's second argument.
SimpleResult call_value(const SimpleNode& node, const SimpleContext& c) {
    auto& stack = argument_stack();
    const std::size_t base = stack.size();
    for (const SimpleNode& child : node.children) {
        auto argument = evaluate_simple_expression(child, c);
        if (!argument) {
            // Without this a failed call could leave its earlier arguments on the thread's stack
            // after the evaluation has ended.
            stack.resize(base);
            return argument;
        }
        stack.push_back(std::move(*argument));
    }
    // The span is taken only now because a push may move the stack's storage. The function
    // evaluates no nodes, so nothing is pushed while it reads.
    auto result = call_simple_function(node.function, std::span(stack).subspan(base), c);
    stack.resize(base);
    return result;
}

}  // namespace

SimpleValue seen_value(const evalbox::Sample& sample) {
    if (sample.size <= 1) return SimpleValue::number(sample.size == 1 ? sample.numbers[0] : 0);
    return SimpleValue::vector(sample.view());
}

SimpleValue seen_value_at(const PropInput& prop, double t) { return seen_value(evalbox::sample_prop_input(prop, t)); }

std::string_view simple_error_text(SimpleError error) {
    switch (error) {
        case SimpleError::NumberExpected: return "a number was expected";
        case SimpleError::WholeIndex: return "an index must be a whole number";
        case SimpleError::PastTheEnd: return "the index is past the end";
        case SimpleError::ListExpected: return "only a list can be indexed";
        case SimpleError::CannotCombine: return "these values cannot be combined";
        case SimpleError::TwoValues: return "two values are needed";
        case SimpleError::LoopTypeText: return "the loop type must be text";
        case SimpleError::UnknownLoopType: return "unknown loop type";
        case SimpleError::ThreeOrFive: return "linear and ease take 3 or 5 values";
        case SimpleError::ClampValues: return "clamp needs 3 values";
        case SimpleError::LengthValue: return "length needs a value";
    }
    return {};
}

SimpleResult combine_values(SimpleOp op, const SimpleValue& a, const SimpleValue& b) {
    // Lists fail here too; their parts are paired up only by the arithmetic functions behind
    // call_simple_function.
    if (!a.is_number() || !b.is_number()) return fail(SimpleError::CannotCombine);
    const double x = a.as_number(), y = b.as_number();
    switch (op) {
        case SimpleOp::Add: return SimpleValue::number(x + y);
        case SimpleOp::Sub: return SimpleValue::number(x - y);
        case SimpleOp::Mul: return SimpleValue::number(x * y);
        // A zero divisor is no error: 1 / 0 gives infinity and 0 / 0 gives NaN.
        case SimpleOp::Div: return SimpleValue::number(x / y);
        case SimpleOp::Rem: break;
    }
    // The remainder takes the sign of x: -7 and 3 give -1.
    return SimpleValue::number(std::fmod(x, y));
}

// A span owns nothing, so the value has to outlive it and stay unchanged while it is read.
tl::expected<std::span<const double>, SimpleError> to_number_list(const SimpleValue& value) {
    if (value.is_text()) return fail(SimpleError::NumberExpected);
    return value.parts();
}

SimpleResult evaluate_simple_expression(const SimpleNode& node, const SimpleContext& c) {
    switch (node.kind) {
        case Kind::Number: return SimpleValue::number(node.number);
        case Kind::Text: return SimpleValue::text(node.text);
        case Kind::List: return list_value(node, c);
        case Kind::Name: return name_value(node.name, c);
        case Kind::Negate: {
            auto operand = evaluate_simple_expression(node.children.front(), c);
            if (!operand) return operand;
            // The error differs from that of Positive, which answers NumberExpected for the same
            // operand.
            if (!operand->is_number()) return fail(SimpleError::CannotCombine);
            return SimpleValue::number(-operand->as_number());
        }
        case Kind::Positive: {
            auto operand = evaluate_simple_expression(node.children.front(), c);
            if (operand && !operand->is_number()) return fail(SimpleError::NumberExpected);
            return operand;
        }
        case Kind::Binary: return binary_value(node, c);
        case Kind::Index: return index_value(node, c);
        case Kind::Call: return call_value(node, c);
    }
    // Every case above returns, so only a kind without a case gets here.
    return fail(SimpleError::NumberExpected);
}

}  // namespace expressions
