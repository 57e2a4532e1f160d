/*
 * Drives SoundFeed, which moves a movie's sound from a source to an input in chunks of 4096
 * frames, with small fakes on both sides. The fakes record which start frames were read and which
 * chunks arrived, so the tests can tell a chunk that was read from one that was appended. A call
 * to feed gives true when it appended something, false when there was nothing to do or the input
 * was not ready, and an error on cancellation or a failing source.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "sound_feed.hpp"

namespace {

using namespace media_core;

struct Progress final : MovieProgress {
    bool cancelled = false;
    void report(float) override {}
    bool is_cancelled() const override { return cancelled; }
};

// Keeps every chunk it is given, interleaved.
struct Input final : SoundInput {
    std::vector<std::size_t> chunks;
    std::vector<float> samples;
    tl::expected<void, MediaError> add_sound(const float* interleaved, std::size_t frames) override {
        chunks.push_back(frames);
        // The buffer holds two floats a frame, as the tests that use this input feed stereo.
        samples.insert(samples.end(), interleaved, interleaved + frames * 2);
        return {};
    }
};

// Stereo frames valued by their index; fills the whole buffer but owns up to only `length`
// frames, so whatever it reports beyond that must not reach the movie.
struct Source final : MovieSoundSource {
    // With the default the source does not run out within a test.
    std::uint64_t length = UINT64_MAX;
    std::vector<std::uint64_t> starts;
    tl::expected<std::size_t, MediaError> read_frames(std::span<float> out, std::uint64_t start) override {
        starts.push_back(start);
        // Values start at 1, so that the first frame can be told from silence.
        for (std::size_t i = 0; i < out.size() / 2; ++i) out[2 * i] = out[2 * i + 1] = float(start + i + 1);
        // Also keeps length - start below from wrapping when the start lies past the end.
        if (start >= length) return 0;
        return std::size_t(std::min<std::uint64_t>(out.size() / 2, length - start));
    }
};

TEST(SoundFeed, AppendsWholeChunksFromTheirStartFrames) {
    Source source;
    Input input;
    Progress progress;
    SoundFeed feed(&source, 10000, 2);
    EXPECT_EQ(feed.feed(input, progress), true);
    // 10000 frames make two whole chunks and a last one of 10000 - 8192 = 1808.
    EXPECT_EQ(input.chunks, (std::vector<std::size_t>{4096, 4096, 1808}));
    EXPECT_EQ(source.starts, (std::vector<std::uint64_t>{0, 4096, 8192}));
    EXPECT_EQ(feed.appended(), 10000u);
    EXPECT_FALSE(feed.pending());
    EXPECT_EQ(feed.feed(input, progress), false);  // nothing left
}

TEST(SoundFeed, ASourceThatRunsOutMidChunkIsFollowedBySilence) {
    Source source;
    source.length = 1000;
    Input input;
    Progress progress;
    SoundFeed feed(&source, 4096, 2);
    ASSERT_EQ(feed.feed(input, progress), true);
    EXPECT_EQ(input.chunks, std::vector<std::size_t>{4096});
    EXPECT_EQ(feed.appended(), 4096u);
    ASSERT_EQ(input.samples.size(), 4096u * 2);
    // Frame 999 is the last one the source owns and carries 999 + 1 = 1000.
    EXPECT_EQ(input.samples[999 * 2], 1000.0f);
    EXPECT_EQ(input.samples[999 * 2 + 1], 1000.0f);
    // The source wrote numbers here too but reported 1000 frames, so the feed has to zero the
    // other 3096 itself.
    const std::vector<float> tail(input.samples.begin() + 1000 * 2, input.samples.end());
    EXPECT_EQ(tail, std::vector<float>(3096 * 2, 0.0f));
}

TEST(SoundFeed, InputNotReadyReturnsFalseAndChangesNothing) {
    Source source;
    Input input;
    Progress progress;
    SoundFeed feed(&source, 10000, 2);
    feed.accept_until(0);
    // The refusal comes before the source is read; a chunk read now would otherwise have to be
    // kept or read again.
    EXPECT_EQ(feed.feed(input, progress), false);
    EXPECT_TRUE(source.starts.empty());
    EXPECT_TRUE(input.chunks.empty());
    EXPECT_EQ(feed.appended(), 0u);
    // Once the video moves on, the sound follows it a chunk at a time.
    feed.accept_until(4097);
    // Chunks starting at 0 and 4096 lie below 4097 and go in; the one at 8192 waits, so sound is
    // still pending.
    EXPECT_EQ(feed.feed(input, progress), true);
    EXPECT_EQ(input.chunks, (std::vector<std::size_t>{4096, 4096}));
    EXPECT_TRUE(feed.pending());
}

TEST(SoundFeed, CancellationStopsEvenWithoutSound) {
    Progress progress;
    progress.cancelled = true;
    Input input;
    // A feed with no source and no frames has nothing to append, yet it must report the cancel
    // instead of false.
    SoundFeed idle(nullptr, 0, 0);
    EXPECT_EQ(idle.feed(input, progress).error(), MediaError::cancelled());
    Source source;
    SoundFeed feed(&source, 10000, 2);
    EXPECT_EQ(feed.feed(input, progress).error(), MediaError::cancelled());
    EXPECT_TRUE(source.starts.empty());
}

TEST(SoundFeed, ACancelWhileAChunkIsReadStopsBeforeTheNext) {
    // Cancels the job as it reads its first chunk.
    struct Cancelling final : MovieSoundSource {
        Progress* progress = nullptr;
        Source source;
        tl::expected<std::size_t, MediaError> read_frames(std::span<float> out, std::uint64_t start) override {
            progress->cancelled = true;
            return source.read_frames(out, start);
        }
    };
    for (const std::uint64_t total : {std::uint64_t(10000), std::uint64_t(100)}) {  // more chunks to come, the last one
        SCOPED_TRACE(total);
        Progress progress;
        Cancelling source;
        source.progress = &progress;
        Input input;
        SoundFeed feed(&source, total, 2);
        // Even when the last chunk has gone in, the call ends as cancelled and not as true.
        EXPECT_EQ(feed.feed(input, progress).error(), MediaError::cancelled());
        EXPECT_EQ(source.source.starts, std::vector<std::uint64_t>{0});
        // The chunk being read when the cancel came is still appended.
        EXPECT_EQ(input.chunks.size(), 1u);
    }
}

TEST(SoundFeed, ASourceErrorIsReturnedUnchangedAndKeepsWhatWasAppended) {
    struct Failing final : MovieSoundSource {
        tl::expected<std::size_t, MediaError> read_frames(std::span<float>, std::uint64_t start) override {
            if (start > 0) return tl::unexpected(invalid("the sound has no channels"));
            return 4096;
        }
    } source;
    Input input;
    Progress progress;
    SoundFeed feed(&source, 10000, 2);
    EXPECT_EQ(feed.feed(input, progress).error(), invalid("the sound has no channels"));
    // The count stays at the first chunk, matching what the input has really received.
    EXPECT_EQ(feed.appended(), 4096u);
    EXPECT_EQ(input.chunks, std::vector<std::size_t>{4096});
}

}  // namespace
