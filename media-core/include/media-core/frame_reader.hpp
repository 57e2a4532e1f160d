#pragma once
// The decoder of one video track behind a frame source. It owns its open file; one thread
// uses it at a time.

#include <optional>

#include "media-core/decoded_frame.hpp"
#include "media-core/media_error.hpp"
#include "media-core/probe_records.hpp"
#include "media-core/rational.hpp"
#include "platform/expected.hpp"

namespace media_core {

class FrameReader {
public:
    virtual ~FrameReader() = default;
    // Positions the reader so that the next frames start about one frame before `target`.
    virtual tl::expected<void, MediaError> seek(const Rational& target) = 0;
    // The next frame in presentation order, or none at the end of the movie. A reader that
    // was never positioned starts at 0.
    virtual tl::expected<std::optional<DecodedFrame>, MediaError> next_frame() = 0;
    // 1/30 s when the track has no rate, else the rate's denominator over its numerator.
    virtual Rational frame_duration() const = 0;
};

// Where a seek to `target` starts: one frame before the frame that holds it, or two frame
// durations before it without a rate; never below 0.
Rational seek_start(const Rational& target, const std::optional<FrameRate>& rate, const Rational& frame_duration);

// The frame duration of a track with the given nominal rate.
Rational frame_duration_of(const std::optional<FrameRate>& rate);

}  // namespace media_core
