// The frames rendered ahead of the playhead and the keys they are asked under.
#include "editor/prefetch.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace editor {
namespace {

using document::PreviewFrameKey;
using Frames = std::vector<std::uint64_t>;

Frames frames_from(std::uint64_t first, std::size_t count) {
    Frames f(count);
    std::iota(f.begin(), f.end(), first);
    return f;
}

TEST(Prefetch, CandidatesLoopThroughTheWorkAreaOnce) {
    Frames wrapped = {10, 11, 12};
    const Frames before = frames_from(0, 10);
    wrapped.insert(wrapped.end(), before.begin(), before.end());
    EXPECT_EQ(prefetch_candidates(10, 0, 12, 99), wrapped);
    EXPECT_EQ(prefetch_candidates(10, 0, 500, 999), frames_from(10, 49));
    EXPECT_EQ(prefetch_candidates(3, 0, 500, 5), (Frames{3, 4, 5, 0, 1, 2})) << "the composition ends first";
    EXPECT_EQ(prefetch_candidates(40, 2, 4, 99), (Frames{40, 2, 3, 4})) << "a playhead beyond the work area";
    EXPECT_EQ(prefetch_candidates(0, 0, 0, 0), (Frames{0}));
}

std::vector<PreviewFrameKey> drained(PrefetchRequests requests) {
    std::vector<PreviewFrameKey> keys;
    while (auto key = requests.next_prefetch_request()) keys.push_back(*key);
    EXPECT_FALSE(requests.next_prefetch_request()) << "finished stays finished";
    return keys;
}

TEST(Prefetch, KeysSkipTheFramesTheEditorHolds) {
    const EditorView view{1, {{5, 100}, {8, 200}}, render::FrameRect{2.5, 0, 10, 10}};
    const PreviewFrameKey held{.content_revision = 8,
                               .composition = 200,
                               .frame = 11,
                               .quality = 2,
                               .region = std::array<std::int64_t, 4>{3, 0, 10, 10}};
    const auto changed = [&](auto change) {
        PreviewFrameKey key = held;
        change(key);
        return key;
    };
    PreviewKeys known{held};
    const std::vector<PreviewFrameKey> keys = drained(PrefetchRequests({10, 11, 12}, view, 2, known));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], changed([](PreviewFrameKey& k) { k.frame = 10; }));
    EXPECT_EQ(keys[1].frame, 12u);

    // A held frame of another quality, revision or region does not count.
    known = {changed([](PreviewFrameKey& k) { k.quality = 1; }),
             changed([](PreviewFrameKey& k) { k.content_revision = 7; }),
             changed([](PreviewFrameKey& k) { k.region.reset(); })};
    EXPECT_EQ(drained(PrefetchRequests({11}, view, 2, known)).size(), 1u);
}

TEST(Prefetch, NothingIsAskedWithoutAnActiveDocument) {
    const PreviewKeys none;
    EXPECT_TRUE(drained(PrefetchRequests({1, 2}, EditorView{std::nullopt, {{1, 1}}, {}}, 1, none)).empty());
    EXPECT_TRUE(drained(PrefetchRequests({1, 2}, EditorView{1, {{1, 1}}, {}}, 1, none)).empty());
    const std::vector<PreviewFrameKey> keys = drained(PrefetchRequests({4}, EditorView{0, {{3, 9}}, {}}, 4, none));
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], (PreviewFrameKey{.content_revision = 3, .composition = 9, .frame = 4, .quality = 4}));
}

}  // namespace
}  // namespace editor
