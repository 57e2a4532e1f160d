#pragma once
// A Lottie layer's "ks" as the layer transform.

#include "lottie/read_context.hpp"
#include "model/layer.hpp"
#include "platform/json.hpp"

namespace lottie {

// Anchor "a", position "p" (three separate numbers when "p"."s" is true), scale "s" in
// percent, rotation "rz" or else "r" in degrees, opacity "o" in percent, and on 3D layers
// only "rx", "ry" and orientation "or"; each with the expression of its "x" text. What is
// missing or unusable keeps the default of `model::Transform3`. A skew that is set adds
// the warning "skew is not imported"; nothing else of it is read. `ks` may be absent.
model::Transform3 read_lottie_transform(LottieReadContext& context, const platform::json::Value* ks, bool three_d);

}  // namespace lottie
