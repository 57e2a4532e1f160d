#pragma once
// Decoding a whole sound file into float planes at its own rate, under limits.

#include <filesystem>
#include <span>

#include "media-core/audio_clip.hpp"
#include "platform/expected.hpp"

namespace media_core {

// WAV, AIFF, MP3, AAC, FLAC, Ogg Vorbis and Opus among others; every failure is one
// `AudioError` and nothing partial is returned.
tl::expected<AudioClip, AudioError> decode_audio_file(const std::filesystem::path& path, const AudioLimits& limits);

// A WAV or AIFF header at the start of `head` whose channel count or sample size is out of
// range; other bytes pass.
tl::expected<void, AudioError> check_sound_header(std::span<const std::uint8_t> head, const AudioLimits& limits);

}  // namespace media_core
