/*
 * Checks a frame cache bounded by a byte budget. frame_cache_insert stores a frame under its key,
 * then evicts from the front of the queue while the total is over budget and more than one key is
 * left; map, queue and total must stay in step throughout. Small helpers build keys from letters
 * and frames from sizes, and queued turns the eviction order back into letters. Other tests cover
 * what makes keys differ, dropping revisions, and the budget and region conversions.
 */
#include "document/preview_frame_cache.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace document {
namespace {

// Sizes in the cases are in units of this many bytes, so a "100 MiB" frame stays small.
constexpr std::uint64_t kUnit = 1024;

PreviewFrameKey key_of(char name) { return PreviewFrameKey{.frame = std::uint64_t(name)}; }

// With 0 units the pixels pointer stays null; such a frame adds no bytes but still takes a place
// in the queue.
PreviewFrame frame_of(std::uint64_t units) {
    PreviewFrame frame;
    if (units > 0) frame.pixels = std::make_shared<const std::vector<std::uint8_t>>(units * kUnit);
    return frame;
}

// A frame of no bytes stands for one without a picture.
struct Insert {
    char key;
    std::uint64_t units;
};

std::string queued(const PreviewFrameCache& cache) {
    std::string keys;
    for (const PreviewFrameKey& key : cache.queue) keys += char(key.frame);
    return keys;
}

TEST(PreviewFrameCache, EvictsInTheOrderKeysWereFirstStored) {
    // With a budget of 25, A 10, B 10 and then A again at 20 make 30, and A leaves although just
    // stored, because it kept its place at the front. When D 30 joins B and C the total is 50, so
    // both leave, and D stays over budget as the last key.
    const struct {
        const char* what;
        std::uint64_t budget;
        std::vector<Insert> inserts;
        const char* queue;  // also the keys the map holds
        std::uint64_t total;
    } cases[] = {
        {"the third frame over the budget evicts the first", 256, {{'A', 100}, {'B', 100}, {'C', 100}}, "BC", 200},
        {"storing a key again replaces its frame in its place", 1000, {{'A', 10}, {'A', 12}}, "A", 12},
        {"a frame larger than the budget stays alone", 25, {{'A', 30}}, "A", 30},
        {"a key stored again is evicted from the front", 25, {{'A', 10}, {'B', 10}, {'A', 20}}, "B", 10},
        {"storing again does not move a key back", 25, {{'A', 10}, {'B', 10}, {'A', 10}, {'C', 10}}, "BC", 20},
        {"several leave until one key is left", 25, {{'A', 10}, {'B', 10}, {'C', 10}, {'D', 30}}, "D", 30},
        {"a key first stored without a picture keeps one place", 25, {{'A', 0}, {'A', 30}}, "A", 30},
        {"frames without pictures count nothing", 0, {{'A', 0}, {'B', 0}}, "AB", 0},
    };
    for (const auto& c : cases) {
        PreviewFrameCache cache;
        cache.budget = c.budget * kUnit;
        for (const Insert& insert : c.inserts) frame_cache_insert(cache, key_of(insert.key), frame_of(insert.units));
        EXPECT_EQ(queued(cache), c.queue) << c.what;
        EXPECT_EQ(cache.total, c.total * kUnit) << c.what;
        // The expected queues name no key twice, so equal sizes and each queued key being found
        // below mean that map and queue hold the same keys.
        EXPECT_EQ(cache.map.size(), cache.queue.size()) << c.what;
        for (const PreviewFrameKey& key : cache.queue) EXPECT_TRUE(cache.map.contains(key)) << c.what;
    }
}

TEST(PreviewFrameCache, EvictionReleasesOnlyTheCachesShare) {
    PreviewFrameCache cache;
    cache.budget = 10 * kUnit;
    const PreviewFrame first = frame_of(10);
    frame_cache_insert(cache, key_of('A'), first);
    // One share belongs to first and one to the cache. Storing B makes 20 units against a budget
    // of 10, so A leaves and the count drops to 1 while the pixels live on.
    EXPECT_EQ(first.pixels.use_count(), 2);
    frame_cache_insert(cache, key_of('B'), frame_of(10));
    EXPECT_EQ(first.pixels.use_count(), 1);
    EXPECT_EQ(first.pixels->size(), 10 * kUnit);
}

TEST(PreviewFrameCache, AnEditARegionOrAnotherDocumentMakesAnotherKey) {
    const PreviewFrameKey base{.session = 1, .content_revision = 3, .composition = 1, .frame = 12, .quality = 2};
    PreviewFrameKey edited = base;
    edited.content_revision = 4;
    PreviewFrameKey regioned = base;
    regioned.region = key_region({0, 0, 0, 0});
    PreviewFrameKey other_document = base;
    other_document.session = 2;

    PreviewFrameCache cache;
    // A budget this large rules out eviction, so four map entries mean four distinct keys.
    cache.budget = std::numeric_limits<std::uint64_t>::max();
    for (const PreviewFrameKey& key : {base, edited, regioned, other_document})
        frame_cache_insert(cache, key, frame_of(1));
    EXPECT_EQ(cache.map.size(), 4u);
    EXPECT_NE(base, regioned) << "a key without a region never equals one with a region";
    EXPECT_NE(base, edited) << "an edit makes a new key";
    EXPECT_NE(base, other_document) << "documents share revision and composition numbers";
    EXPECT_EQ(regioned, (PreviewFrameKey{1, 3, 1, 12, 2, std::array<std::int64_t, 4>{0, 0, 0, 0}}));
}

TEST(PreviewFrameCache, KeepingARevisionDropsTheOthersAndTheirBytes) {
    PreviewFrameCache cache;
    cache.budget = std::numeric_limits<std::uint64_t>::max();
    const auto at = [](char name, std::uint32_t session, std::uint64_t revision) {
        PreviewFrameKey key = key_of(name);
        key.session = session;
        key.content_revision = revision;
        return key;
    };
    // The sizes are powers of two, so the total tells which frames remain: 2 + 8 = 10 is B and D.
    // E shares revision 3 but belongs to session 2, so it goes too.
    frame_cache_insert(cache, at('A', 1, 2), frame_of(1));
    frame_cache_insert(cache, at('B', 1, 3), frame_of(2));
    frame_cache_insert(cache, at('C', 1, 2), frame_of(4));
    frame_cache_insert(cache, at('D', 1, 3), frame_of(8));
    frame_cache_insert(cache, at('E', 2, 3), frame_of(16));  // another document at the same revision
    frame_cache_keep_revision(cache, 1, 3);
    EXPECT_EQ(queued(cache), "BD");
    EXPECT_EQ(cache.map.size(), 2u);
    EXPECT_EQ(cache.total, 10 * kUnit);
}

TEST(PreviewFrameCache, TheBudgetIsThePreferenceHeldTo256To32768MiB) {
    constexpr std::uint64_t kMiB = 1024 * 1024;
    const struct {
        std::uint32_t preview_mb;
        std::uint64_t mib;
    } cases[] = {
        {0, 256}, {255, 256}, {2048, 2048}, {32768, 32768}, {std::numeric_limits<std::uint32_t>::max(), 32768}};
    // The largest budget, 32768 MiB, is 2^35 bytes, more than 32 bits can hold, so the product has
    // to be formed in 64 bits.
    for (const auto& c : cases) EXPECT_EQ(preview_budget(c.preview_mb), c.mib * kMiB) << c.preview_mb;
}

TEST(PreviewFrameCache, RegionsRoundToTheNearestWholeNumberHalvesAwayFromZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(key_region({0.5, -0.5, 2.4999, 2.5}), (std::array<std::int64_t, 4>{1, -1, 2, 3}));
    // Converting NaN or an out-of-range double to an integer is undefined in C++, so these inputs
    // need fixed results: 0 for NaN and the nearest int64 limit for 1e300 and -1e300.
    EXPECT_EQ(key_region({-2.5, nan, 1e300, -1e300}),
              (std::array<std::int64_t, 4>{-3, 0, std::numeric_limits<std::int64_t>::max(),
                                           std::numeric_limits<std::int64_t>::min()}));
}

}  // namespace
}  // namespace document
