#pragma once
// What a movie export asks of the movie writer: the frame rate it exports at, the writer's
// settings built from the format's preset, and the checks of those settings against the
// sources handed over with them. Pure; usable on any thread.

#include <cstdint>

#include "media-core/export_preset.hpp"
#include "media-core/media_error.hpp"
#include "media-core/movie_settings.hpp"
#include "media-core/rational.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace exports {

// The composition's rate reduced by the greatest common divisor of its parts; 30/1 when a
// part is 0 or the rate lies outside 0.01 to 1000 frames per second.
model::Rate export_frame_rate(model::Rate rate);

// The preset's codec, container, sound format and video mode, with its bit rate scaled up
// for rates above 30; the frames are the export's own size and rate (the preset's size and
// rate ceiling never apply). Sound is 48000 Hz stereo when the preset has any.
media_core::MovieSettings movie_settings_for_export(const media_core::ExportPreset& preset, model::Rate rate,
                                                    media_core::Rational duration, std::uint32_t width,
                                                    std::uint32_t height);

// The first reason the writer could not make a movie of these settings from a frame source
// (when `with_frames`) and a sound mix (when `with_sound`), as an invalid-request error:
// no length, a size outside even 16..8192, a container or sound the picture cannot go
// in, quality or key-frame interval out of range, or settings and sources that disagree.
[[nodiscard]] tl::expected<void, media_core::MediaError> check_movie_request(const media_core::MovieSettings& settings,
                                                                             bool with_frames, bool with_sound);

}  // namespace exports
