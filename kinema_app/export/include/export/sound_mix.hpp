#pragma once
// The sound of a movie export: the composition's sound clips, nested compositions
// included, mixed into the movie's one or two channels over the exported range. Every sound file is decoded
// and brought to the mix rate once, before the movie is written; the mix itself is made
// block by block as the movie writer reads it, so it holds no buffer of the whole range.
// Runs on the export's job thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "export/format_export.hpp"
#include "media-core/audio_clip.hpp"
#include "media-core/movie_writer.hpp"
#include "model/project.hpp"
#include "model/walks.hpp"
#include "platform/expected.hpp"

namespace exports {

// The longest range mixed, in seconds; a longer export is silent after it.
inline constexpr double kLongestSoundMix = 14400;

// One clip ready to be added: its sound as two planes at the mix rate, already made to
// play at the clip's speed, and the output frames [first, last) it sounds in.
struct MixClip {
    std::shared_ptr<const media_core::AudioClip> sound;
    model::AnimNumber level;  // decibels, at layer time
    double start = 0;  // composition seconds at which the source plays `source_start`
    double source_start = 0;
    double speed = 1;  // source seconds per composition second; negative plays backwards
    double time_origin = 0;  // composition seconds at which the layer's time is 0
    std::uint64_t first = 0, last = 0;
};

// `channels` (1 or 2) at `rate` from `start` seconds, `frames` long: the sum of the clips,
// each at the gain of its level (held to -120..+24 dB), without limiting; one channel is
// the average of the two.
class SoundMix final : public media_core::MovieSoundSource {
public:
    SoundMix(std::uint32_t rate, std::uint32_t channels, double start, std::uint64_t frames, std::vector<MixClip> clips)
        : rate_(rate), channels_(channels), start_(start), frames_(frames), clips_(std::move(clips)) {}

    std::uint32_t rate() const { return rate_; }
    std::uint32_t channels() const { return channels_; }
    std::uint64_t frame_count() const { return frames_; }
    const std::vector<MixClip>& clips() const { return clips_; }

    // Interleaved frames from frame `start`, as many as `out` holds whole frames for, up to
    // the end of the mix; the number written. Never fails.
    tl::expected<std::size_t, media_core::MediaError> read_frames(std::span<float> out, std::uint64_t start) override;

private:
    void add_clip(const MixClip& clip, std::span<float> out, std::uint64_t from, std::uint64_t to) const;

    std::uint32_t rate_;
    std::uint32_t channels_;
    double start_;
    std::uint64_t frames_;
    std::vector<MixClip> clips_;
};

// The mix of the composition's sound over [start, end] at `rate` in `channels`; none when
// the composition plays no sound or the range is empty. Any channel count but 1 or 2 is
// refused before a file is read. Sound files that are missing, cannot
// be read (logged) or cannot be converted leave their clips silent. Fails with
// "cancelled" when the job is cancelled between clips; reports progress up to 0.1.
tl::expected<std::optional<SoundMix>, ExportError> mix_composition_sound(
    const model::Project& project, const model::Composition& composition,
    const std::optional<std::filesystem::path>& document_folder, double start, double end, std::uint32_t rate,
    std::uint32_t channels, ExportProgress& progress);

// The same for clips already collected; their sounds are the project's assets, relative
// paths resolved in `document_folder` (none: such clips are silent).
tl::expected<std::optional<SoundMix>, ExportError> mix_sound_clips(
    std::span<const model::AudioClip> clips, const model::Project& project,
    const std::optional<std::filesystem::path>& document_folder, double start, double end, std::uint32_t rate,
    std::uint32_t channels, ExportProgress& progress);

}  // namespace exports
