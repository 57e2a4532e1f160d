#include "sound_feed.hpp"

#include <algorithm>

namespace media_core {

SoundFeed::SoundFeed(MovieSoundSource* source, std::uint64_t total, std::size_t channels)
    : source_(source), total_(total), channels_(channels), chunk_(source ? kChunk * channels : 0) {}

tl::expected<bool, MediaError> SoundFeed::feed(SoundInput& input, const MovieProgress& progress) {
    bool appended_any = false;
    for (;;) {
        // Before every chunk and before handing back: a long sound is not encoded to its end
        // once the job is cancelled, nor the encoder finished.
        if (progress.is_cancelled()) return tl::unexpected(MediaError::cancelled());
        if (!pending() || appended_ >= accepted_) return appended_any;
        const auto n = std::size_t(std::min<std::uint64_t>(kChunk, total_ - appended_));
        std::span<float> buffer(chunk_.data(), n * channels_);
        auto read = source_->read_frames(buffer, appended_);
        if (!read) return tl::unexpected(std::move(read.error()));
        std::fill(buffer.begin() + std::ptrdiff_t(std::min(*read, n) * channels_), buffer.end(), 0.0f);
        if (auto added = input.add_sound(buffer.data(), n); !added) return tl::unexpected(std::move(added.error()));
        appended_ += n;
        appended_any = true;
    }
}

}  // namespace media_core
