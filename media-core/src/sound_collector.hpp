#pragma once
// The planes a sound decode collects block by block: the first block fixes the rate and
// channel count, every block meets the sample budget before it is kept, the planes never
// reserve room past that budget, and damaged packets are skipped only up to the limits'
// run and total.

#include <cstdint>
#include <vector>

#include "media-core/audio_clip.hpp"
#include "platform/expected.hpp"

namespace media_core {

class SoundCollector {
public:
    explicit SoundCollector(const AudioLimits& limits) : limits_(limits) {}

    // The length the file declares: the planes are reserved for it, within the sample budget
    // and at most a few MiB, as the file may hold far less.
    void expect_frames(std::uint64_t frames) { expected_frames_ = frames; }

    // Checks and reserves room for a block; then `plane(c)` takes its samples without
    // growing. Room that memory cannot give is over the limit, as a block past the budget.
    tl::expected<void, AudioError> begin_block(std::uint32_t rate, std::uint64_t channels, std::uint64_t frames);
    AudioPlane& plane(std::size_t channel) { return planes_[channel]; }

    // A packet that would not decode: "too many damaged packets" past the limits.
    tl::expected<void, AudioError> damaged_packet();
    void good_packet() { run_ = 0; }

    // Every packet read, of any track: "too many packets" past the limit.
    tl::expected<void, AudioError> count_packet();

    // Non-finite samples become 0; "no audio could be decoded" when nothing came.
    tl::expected<AudioClip, AudioError> finish() &&;

private:
    tl::expected<void, AudioError> make_room(std::uint64_t frames);

    AudioLimits limits_;
    std::vector<AudioPlane> planes_;
    std::uint32_t rate_ = 0;
    std::uint64_t samples_ = 0;
    std::uint64_t expected_frames_ = 0;
    std::uint64_t packets_ = 0;
    std::uint32_t run_ = 0, total_ = 0;
};

}  // namespace media_core
