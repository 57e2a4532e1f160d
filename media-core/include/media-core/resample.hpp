#pragma once
// Sample-rate conversion and speed changes of whole clips. Each returns a new clip; the
// output's samples count against the limits' sample budget before anything is allocated.

#include "platform/expected.hpp"

#include <cstdint>

#include "media-core/audio_clip.hpp"

namespace media_core {

// A clip at `target_rate` whose first frame lines up with the input's first frame, cut to
// ceil(frames × target ÷ source) frames.
tl::expected<AudioClip, AudioError> resample_audio(const AudioClip& clip, std::uint32_t target_rate,
                                                   const AudioLimits& limits = {});

// Plays `speed` times faster (and higher), keeping the clip's rate; 0.05 to 20.
tl::expected<AudioClip, AudioError> change_audio_speed(const AudioClip& clip, double speed,
                                                       const AudioLimits& limits = {});

// Which converter a pair of rates takes: the phase-bank one when the reduced ratio's
// parts are both below 4097, else the one that builds its kernel per output frame.
bool uses_phase_bank(std::uint32_t source_rate, std::uint32_t target_rate);

}  // namespace media_core
