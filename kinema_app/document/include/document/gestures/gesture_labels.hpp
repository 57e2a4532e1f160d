/*
 * Gives fixed English texts as views of string literals, which last as long as the program, so a
 * view passed as a gesture's `label` never dangles.
 */
#pragma once
// The undo step labels the drag handlers pass to the gestures.

#include <string_view>

namespace document::gesture_labels {

inline constexpr std::string_view kMove = "Move";
inline constexpr std::string_view kMovePivot = "Move pivot";
inline constexpr std::string_view kResize = "Resize";
inline constexpr std::string_view kRotate = "Rotate";
inline constexpr std::string_view kOrbitCamera = "Orbit camera";
inline constexpr std::string_view kChangeMaskShape = "Change mask shape";
inline constexpr std::string_view kMovePin = "Move a pin";
inline constexpr std::string_view kMoveShapePoint = "Move shape point";
inline constexpr std::string_view kMoveKeyframes = "Move keyframes";
inline constexpr std::string_view kMoveLayer = "Move layer";
// Labels are not for drags alone: commit_expression_edit and apply_tracked_corner_pin take a
// `label` too.
inline constexpr std::string_view kExpression = "Expression";
inline constexpr std::string_view kPinToCorners = "Pin to corners";

}  // namespace document::gesture_labels
