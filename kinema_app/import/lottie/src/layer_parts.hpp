#pragma once
// The parts of one Lottie layer entry that do not depend on the other entries: its
// content by kind, masks, time remapping and blend mode.

#include <cstdint>
#include <optional>
#include <vector>

#include "lottie/read_context.hpp"
#include "model/layer.hpp"
#include "platform/json.hpp"

namespace lottie {

// The content of an entry of kind `ty` (nothing for kinds the project cannot hold), or
// nothing with the warning of the kind that is left out. `default_zoom` is a camera's
// zoom without a usable "pe".
std::optional<model::Content> read_layer_content(LottieReadContext& context, const platform::json::Value& entry,
                                                 std::optional<std::int64_t> ty, const LottieAssetIndex& assets,
                                                 double default_zoom);

// The masks of "masksProperties", at most `kMaxLayerMasks`.
std::vector<model::Mask> read_layer_masks(LottieReadContext& context, const platform::json::Value& entry);

// The remapped time of "tm" with the expression of its "x"; nothing without "tm".
std::optional<model::Prop<double>> read_time_remap(LottieReadContext& context, const platform::json::Value& entry);

// The blend mode of "bm"; normal for anything unknown.
model::BlendMode read_blend_mode(const platform::json::Value& entry);

// The value as a signed integer when it was written as an integer that fits one.
std::optional<std::int64_t> integer_of(const platform::json::Value* v);

}  // namespace lottie
