#pragma once
// Evaluating a simple expression at one time. Where this small language and the
// helper's script language overlap, both give the same value: operators take numbers
// only, lists are the script language's arrays, and the built-in functions compute what
// the helper's prelude computes. Everything else is an evaluation error; the client then
// lets the helper decide, so that no value depends on where it was computed.

#include <cstdint>
#include <span>
#include <string_view>

#include "evalbox/prop_sampling.hpp"
#include "expressions/job.hpp"
#include "platform/expected.hpp"
#include "simple_node.hpp"
#include "simple_value.hpp"

namespace expressions {

// What one evaluation reads; borrowed from the job.
struct SimpleContext {
    const PropInput& prop;
    const LayerInfo& layer;
    const CompInfo& comp;
    double time = 0;
    std::uint32_t seed = 0;
};

// Why an evaluation failed; `simple_error_text` gives the fixed text.
enum class [[nodiscard]] SimpleError : std::uint8_t{
    NumberExpected,  // "a number was expected"
    WholeIndex,  // "an index must be a whole number"
    PastTheEnd,  // "the index is past the end"
    ListExpected,  // "only a list can be indexed"
    CannotCombine,  // "these values cannot be combined"
    TwoValues,  // "two values are needed"
    LoopTypeText,  // "the loop type must be text"
    UnknownLoopType,  // "unknown loop type"
    ThreeOrFive,  // "linear and ease take 3 or 5 values"
    ClampValues,  // "clamp needs 3 values"
    LengthValue,  // "length needs a value"
};

std::string_view simple_error_text(SimpleError error);

using SimpleResult = tl::expected<SimpleValue, SimpleError>;

SimpleResult evaluate_simple_expression(const SimpleNode& tree, const SimpleContext& context);

// An operator on two numbers; anything else "cannot be combined".
SimpleResult combine_values(SimpleOp op, const SimpleValue& a, const SimpleValue& b);

// The numbers of a Number or a Vector; a Text is "a number was expected".
tl::expected<std::span<const double>, SimpleError> to_number_list(const SimpleValue& value);

// Sampled numbers as an expression sees them: one as a Number, none as the Number 0,
// several as a Vector.
SimpleValue seen_value(const evalbox::Sample& sample);

// The property's value at t as an expression sees it.
SimpleValue seen_value_at(const PropInput& prop, double t);

// The Call node's function on its evaluated arguments.
SimpleResult call_simple_function(const SimpleFunction& function, std::span<const SimpleValue> arguments,
                                  const SimpleContext& context);

}  // namespace expressions
