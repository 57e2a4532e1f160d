#pragma once
// The edits behind direct manipulation in the viewer and the timeline. Each changes a copy
// of the session's current project in the composition in view and commits it as a gesture,
// so that a continuous drag becomes one undo step. The answer is the commit's (true: the
// views need a refresh); a refusal carries the text to show, and leaves the session as it
// was. The layer lookups refuse with NoComp, NoLayer and Locked, in that order.

#include <cstdint>
#include <string_view>

#include "animation/values.hpp"
#include "document/expression_edit.hpp"
#include "document/gestures/drag_records.hpp"
#include "document/history/commit.hpp"

namespace document {

// Each layer's position moves by the drag mapped into its parent's space (z kept);
// Invalid when the mapped drag is not finite (a parent at scale 0).
CommitResult drag_move_layers(DocumentSession& session, std::string_view label, const MoveLayersDrag& drag,
                              EditClock::time_point now);
// The anchor follows the pointer in layer space and the position compensates in the
// parent's space, so the picture stays put; Invalid when either mapped drag is not finite.
CommitResult drag_move_pivot(DocumentSession& session, std::string_view label, const MovePivotDrag& drag,
                             EditClock::time_point now);
// Scale x and y become the start scale times the factor (z kept).
CommitResult drag_resize_layer(DocumentSession& session, std::string_view label, const ResizeDrag& drag,
                               EditClock::time_point now);
CommitResult drag_rotate_layer(DocumentSession& session, std::string_view label, const RotateDrag& drag,
                               EditClock::time_point now);
// Turns a camera's position around its point of interest (radius at least 1, pitch within
// ±kMaxOrbitPitch); Nothing for any other layer.
inline constexpr double kMaxOrbitPitch = 1.4;
CommitResult drag_orbit_camera(DocumentSession& session, std::string_view label, const OrbitDrag& drag,
                               EditClock::time_point now);
// Moves one vertex of a mask's path at the layer time (tangents stay); Invalid for a
// non-finite vector, Nothing for indices out of range.
CommitResult drag_mask_point(DocumentSession& session, std::string_view label, const MaskPointDrag& drag,
                             EditClock::time_point now);
// Adds the vector to a puppet pin's target at the layer time; Invalid for a non-finite
// vector, Nothing for an effect that is no puppet or indices out of range.
CommitResult drag_puppet_pin(DocumentSession& session, std::string_view label, const PuppetPinDrag& drag,
                             EditClock::time_point now);
// Moves one vertex of a shape layer's path item as for masks: Invalid for a non-finite
// vector, NotShape for another layer, Nothing for a path that does not lead through groups
// to a path item or a point index out of range.
CommitResult drag_shape_point(DocumentSession& session, std::string_view label, const ShapePointDrag& drag,
                              EditClock::time_point now);
// Moves the position key at the record's layer time.
CommitResult drag_position_key(DocumentSession& session, std::string_view label, const PositionKeyDrag& drag,
                               EditClock::time_point now);
// Shifts the layers (in, out and start, so their keys follow); Invalid for a non-finite
// change, before any lookup.
CommitResult drag_move_layers_in_time(DocumentSession& session, std::string_view label, const MoveLayersInTime& drag,
                                      EditClock::time_point now);
// Shifts the selected keys, property by property (keys they land on go), through the
// layer's stored form. Keys on a layer gone from the composition, or on a path that names
// no property of the row's kind, are left out; the key edit's refusal, or Invalid when the
// layer no longer reads, stops the whole drag.
CommitResult drag_move_keys_in_time(DocumentSession& session, std::string_view label, const MoveKeysInTime& drag,
                                    EditClock::time_point now);
// A typed expression change through set_property_expression.
CommitResult commit_expression_edit(DocumentSession& session, std::string_view label, const ExpressionChange& change,
                                    std::string_view path, std::uint64_t layer, animation::Kind kind,
                                    EditClock::time_point now);

}  // namespace document
