/*
 * Gathers the audio clips of a stretch of a composition into a SoundMix that is read block by
 * block. Each clip is cut to the stretch, its sound is fetched through a cache as stereo at the
 * mix's rate and the clip's speed, and its place is noted in frames from the stretch's start.
 * Decoding happens here, before a block is read; levels are applied and samples added up when
 * SoundMix reads. A sound that cannot be had is left out, whereas a bad channel count, a refused
 * rate or a cancel fails the mix.
 */
#include "export/sound_mix.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "media-core/decode_audio.hpp"
#include "media-core/resample.hpp"
#include "platform/log.hpp"

namespace exports {

namespace {

constexpr std::string_view kLogTarget = "kinema_app::audio";

// What one sound file may hold once decoded.
constexpr media_core::AudioLimits kSoundLimits{
    .max_channels = 32,
    .max_samples = 1500000000,
    .max_packets = 200000000,
    .min_rate = 1000,
    .max_rate = 768000,
    .max_damaged_run = 64,
    .max_damaged_total = 4096,
};

// Slower or faster than this is not heard.
constexpr double kSlowestSpeed = 0.001;
constexpr double kUnitSpeedTolerance = 1e-6;

using Sound = std::shared_ptr<const media_core::AudioClip>;

// The frame at `seconds` from the mix's start, rounded by `round`, held to 0..limit.
template <class Round>
std::uint64_t frame_at(double seconds, std::uint32_t rate, std::uint64_t limit, Round round) {
    const double frame = round(seconds * rate);
    // Written as a negation so that a NaN also gives 0.
    if (!(frame > 0)) return 0;
    // Compared before the conversion, since converting a double too large for the integer is
    // undefined. Half a second at 48000 gives 24000 unless the limit is lower.
    return frame >= double(limit) ? limit : std::uint64_t(frame);
}

std::optional<std::filesystem::path> sound_path(const model::Project& project, std::uint64_t asset,
                                                const std::optional<std::filesystem::path>& folder) {
    const auto found = std::find_if(project.assets.begin(), project.assets.end(),
                                    [asset](const model::Asset& a) { return a.id == asset; });
    if (found == project.assets.end() || !found->path) return std::nullopt;
    const std::string& path = *found->path;
    if (path.starts_with('/')) return std::filesystem::path(path);
    if (!folder) return std::nullopt;
    return *folder / path;
}

// The file's sound as two planes; none when it cannot be had. The decoded form is let go
// as soon as the planes exist.
std::optional<media_core::AudioClip> stereo_sound(const std::filesystem::path& path) {
    auto decoded = media_core::decode_audio_file(path, kSoundLimits);
    if (!decoded) {
        constexpr auto kLevel = platform::log::Level::Info;
        if (platform::log::enabled(kLevel, kLogTarget)) {
            platform::log::write(kLevel, kLogTarget,
                                 fmt::format("a sound could not be read: {}", decoded.error().display()));
        }
        return std::nullopt;
    }
    auto stereo = decoded->to_stereo(kSoundLimits);
    if (!stereo) return std::nullopt;
    return std::move(*stereo);
}

// The file's sound as two planes at `rate`; none when it cannot be had.
Sound decode_sound(const std::filesystem::path& path, std::uint32_t rate) {
    std::optional<media_core::AudioClip> stereo = stereo_sound(path);
    if (!stereo) return nullptr;
    auto resampled = media_core::resample_audio(*stereo, rate, kSoundLimits);
    stereo.reset();
    if (!resampled) return nullptr;
    return std::make_shared<const media_core::AudioClip>(std::move(*resampled));
}

// The sound made to play `factor` times as fast; none when the speed is not heard or out
// of the converter's range.
Sound at_speed(const Sound& sound, double factor) {
    // The cache passes a magnitude, so a clip at speed 0 ends here, as does one whose speed is
    // NaN.
    if (!std::isfinite(factor) || factor <= kSlowestSpeed) return nullptr;
    if (std::fabs(factor - 1) <= kUnitSpeedTolerance) return sound;
    auto changed = media_core::change_audio_speed(*sound, factor, kSoundLimits);
    if (!changed) return nullptr;
    return std::make_shared<const media_core::AudioClip>(std::move(*changed));
}

// Every asset decoded once per mix, and re-timed once per speed; a failure is kept as none.
class SoundCache {
public:
    // Both references are kept, so the project and the folder must outlive the cache.
    SoundCache(const model::Project& project, const std::optional<std::filesystem::path>& folder, std::uint32_t rate)
        : project_(project), folder_(folder), rate_(rate) {}

    // The asset's sound playing |speed| times as fast.
    Sound get(std::uint64_t asset, double speed) {
        // Forward and backward play share one sound: -2 and 2 have the key 2, and SoundMix reads
        // it backwards by the sign of the clip's speed.
        const double factor = std::fabs(speed);
        const auto key = std::make_pair(asset, factor);
        const auto known = timed_.find(key);
        if (known != timed_.end()) return known->second;
        Sound base = decoded(asset);
        Sound sound = base ? at_speed(base, factor) : nullptr;
        // A NaN in a key would break the ordering the map relies on, so such a speed is answered
        // but not stored.
        if (std::isfinite(factor)) timed_.emplace(key, sound);
        return sound;
    }

private:
    Sound decoded(std::uint64_t asset) {
        const auto known = sounds_.find(asset);
        if (known != sounds_.end()) return known->second;
        const auto path = sound_path(project_, asset, folder_);
        Sound sound = path ? decode_sound(*path, rate_) : nullptr;
        // A null result is stored too, so a file that cannot be read is tried once per mix however
        // many clips use it.
        sounds_.emplace(asset, sound);
        return sound;
    }

    const model::Project& project_;
    const std::optional<std::filesystem::path>& folder_;
    std::uint32_t rate_;
    std::unordered_map<std::uint64_t, Sound> sounds_;
    // An ordered map, as the standard library has no hash for a pair.
    std::map<std::pair<std::uint64_t, double>, Sound> timed_;
};

}  // namespace

tl::expected<std::optional<SoundMix>, ExportError> mix_sound_clips(
    std::span<const model::AudioClip> clips, const model::Project& project,
    const std::optional<std::filesystem::path>& document_folder, double start, double end, std::uint32_t rate,
    std::uint32_t channels, ExportProgress& progress) {
    // Adding a clip writes either two samples a frame or one half-sum, nothing else.
    if (channels != 1 && channels != 2) {
        return tl::unexpected(ExportError{fmt::format("a sound mix has one or two channels, not {}", channels)});
    }
    // No value, unlike an error, says there is nothing to hear; the negated test also catches a
    // NaN time.
    if (clips.empty() || !(end > start)) return std::nullopt;
    // The sound type refuses a rate it cannot hold.
    if (auto format = media_core::AudioClip::make({{}, {}}, rate); !format) {
        return tl::unexpected(ExportError{format.error().display()});
    }
    const double length = std::min(end - start, kLongestSoundMix);
    // Rounded up so that the tail is covered: 1.00001 s at 48000 is 48000.48 and gives 48001
    // frames.
    const std::uint64_t frames = frame_at(length, rate, UINT64_MAX, [](double x) { return std::ceil(x); });
    SoundCache cache(project, document_folder, rate);
    std::vector<MixClip> mixed;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Stays below 0.1, where the movie writer's share starts: four clips report 0, 0.025, 0.05
        // and 0.075.
        progress.report(0.1 * double(i) / double(clips.size()));
        if (progress.cancelled()) return tl::unexpected(ExportError{"cancelled"});
        const model::AudioClip& clip = clips[i];
        const double lo = std::max(clip.start, start);
        const double hi = std::min(clip.end, end);
        // A clip that only touches the stretch has hi equal to lo and is skipped before its sound
        // is fetched.
        if (!(hi > lo)) continue;
        Sound sound = cache.get(clip.asset, clip.rate);
        if (!sound) continue;
        // Rounded outwards, with last one past the end: at 48000 a clip from 0.10001 s to 0.20001
        // s covers frames 4800 up to, not including, 9601.
        const auto first = frame_at(lo - start, rate, frames, [](double x) { return std::floor(x); });
        const auto last = frame_at(hi - start, rate, frames, [](double x) { return std::ceil(x); });
        mixed.push_back(
            {std::move(sound), clip.level, clip.start, clip.source_offset, clip.rate, clip.layer_start, first, last});
    }
    // When every clip was skipped this is still a mix, a silent one, and not the empty answer.
    return SoundMix(rate, channels, start, frames, std::move(mixed));
}

tl::expected<std::optional<SoundMix>, ExportError> mix_composition_sound(
    const model::Project& project, const model::Composition& composition,
    const std::optional<std::filesystem::path>& document_folder, double start, double end, std::uint32_t rate,
    std::uint32_t channels, ExportProgress& progress) {
    const std::vector<model::AudioClip> clips = model::collect_audio_clips(project, composition.id);
    return mix_sound_clips(clips, project, document_folder, start, end, rate, channels, progress);
}

}  // namespace exports
