#pragma once
// Pinning a layer to four tracked corners: a one-shot edit with its own undo step.

#include <cstdint>
#include <span>
#include <string_view>

#include "document/history/commit.hpp"
#include "document/tracked_transform.hpp"

namespace document {

// Replaces the layer's corner-pin effects with one whose corners follow the samples (at
// composition times, in composition space, the first four points the corners),
// brought into layer space through the inverse of its world transform at each sample's
// time. The pinned layer becomes the selection when its composition is in view. Nothing
// for fewer than two samples, a sample of fewer than four points or a layer not in the
// composition (NoComp when that is gone), and for a layer of
// model::kMaxLayerEffects effects; Locked for a locked layer; Invalid when the corners do
// not make a track or the layer is squashed flat at a sample's time. A refusal is logged.
CommitResult apply_tracked_corner_pin(DocumentSession& session, std::string_view label,
                                      std::span<const TrackedSample> samples, std::uint64_t comp, std::uint64_t layer,
                                      EditClock::time_point now);

}  // namespace document
