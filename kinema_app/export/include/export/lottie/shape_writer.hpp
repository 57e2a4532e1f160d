#pragma once
// A shape layer's items as its Lottie "shapes" array: one object per item in order, each
// with its "ty" code first, groups holding their own items and, last in their "it", their
// transform ("tr"). Wiggle items cannot be carried: each is dropped with a note.

#include <span>
#include <string_view>

#include "export/lottie/property_writer.hpp"
#include "model/shape.hpp"
#include "platform/json.hpp"

namespace exports {

inline constexpr std::string_view kNoteWigglePaths = "wiggle paths were left out";

platform::json::Value lottie_shape_items(std::span<const model::ShapeItem> items, LottieNotes& notes,
                                         double frame_rate);

}  // namespace exports
