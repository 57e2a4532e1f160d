/*
 * Checks that a track's resolved form is a private cache: it is filled on first use, left behind
 * by copies, ignored by equality and shared by threads reading the same track. The tests sample
 * one richly set up track and compare flags, values and record addresses.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animated.hpp"
#include "animation/sampling.hpp"
#include "test_keys.hpp"

using namespace animation;
using animation::test::key;
using animation::test::track_of;

namespace {

// Eased and linear segments, a loop and a wiggle are all present, so a copy that lost one of them
// would sample differently somewhere.
Track<double> keyed() {
    Track<double> t = track_of<double>({key(0.0, 0.0, Interp::Bezier, Interp::Bezier), key(1.0, 10.0), key(3.0, -2.0)});
    t.loop_out = Loop{LoopMode::PingPong, 1};
    t.wiggle = Wiggle{2, 1, 3, 0.5, 11};
    return t;
}

std::vector<double> sample(const Track<double>& t, double time) {
    std::vector<double> out;
    track_sample(t, time, out);
    return out;
}

}  // namespace

TEST(TrackCopy, StartsUnresolvedEqualsAndSamplesAlike) {
    const Track<double> original = keyed();
    // Sampling fills the cell even though the track is const, which the next check relies on.
    const auto before = sample(original, 0.4);
    ASSERT_TRUE(original.is_resolved());

    const Track<double> copy = original;
    EXPECT_FALSE(copy.is_resolved());
    EXPECT_EQ(copy, original);
    // The times fall before the first key, in the eased segment, in a linear one and in the loop.
    for (double t : {-1.0, 0.4, 2.2, 7.5}) EXPECT_EQ(sample(copy, t), sample(original, t)) << t;
    EXPECT_EQ(sample(copy, 0.4), before);
    EXPECT_NE(&copy.resolved(), &original.resolved());

    // A copy resolving leaves the other copy's cell alone.
    const Track<double> fresh = original, other = fresh;
    (void)fresh.resolved();
    EXPECT_FALSE(other.is_resolved());

    // Deep copies through the animated value too.
    const Animated<double> animated(original);
    const Animated<double> animated_copy = animated;
    EXPECT_EQ(animated_copy, animated);
    EXPECT_NE(animated_copy.track(), animated.track());
    EXPECT_FALSE(animated_copy.track()->is_resolved());
}

TEST(TrackEquality, EveryFieldButTheResolvedFormCounts) {
    const Track<double> base = keyed();
    const struct {
        const char* name;
        void (*change)(Track<double>&);
    } cases[] = {
        {"a key's roving flag",
         [](Track<double>& t) {
             // The roving flag is changed by rebuilding the track from altered keys. The rebuilt
             // track lacks the loop and the wiggle, so they are carried over; otherwise they would
             // cause the inequality by themselves.
             auto keys = t.keys();
             keys[1].roving = true;
             auto rebuilt = track_from_keys(std::move(keys));
             rebuilt->loop_out = t.loop_out;
             rebuilt->wiggle = t.wiggle;
             t = std::move(*rebuilt);
         }},
        {"a loop's key count", [](Track<double>& t) { t.loop_out->keys = 2; }},
        {"a loop that is never reached", [](Track<double>& t) { t.loop_in = Loop{}; }},
        {"the wiggle seed", [](Track<double>& t) { t.wiggle->seed = 12; }},
        {"the spatial flag", [](Track<double>& t) { t.set_spatial(true); }},
    };
    for (const auto& c : cases) {
        Track<double> changed = base;
        c.change(changed);
        EXPECT_NE(changed, base) << c.name;
    }
}

TEST(TrackCell, ConcurrentFirstReadersShareOneRecord) {
    for (int round = 0; round < 20; ++round) {
        // A track is resolved for the first time just once, so each round needs a new one.
        const Track<double> track = keyed();
        // The expected value comes from a copy, which leaves the shared track unresolved for the
        // threads.
        const auto expected = sample(Track<double>(track), 0.7);
        constexpr int kThreads = 8;
        // Each thread counts itself in and spins until all eight have arrived, so that the first
        // reads overlap as closely as possible.
        std::atomic<int> ready{0};
        // The result lists get their full size before the threads start and each thread writes its
        // own slot, so they need no lock. They are read after the joins.
        std::vector<const Resolved*> seen(kThreads);
        std::vector<std::vector<double>> values(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                ready.fetch_add(1);
                while (ready.load() < kThreads) std::this_thread::yield();
                values[i] = sample(track, 0.7);
                // Equal addresses show that a single record was kept, even if several threads
                // raced to make it.
                seen[i] = &track.resolved();
            });
        }
        for (auto& t : threads) t.join();
        for (int i = 0; i < kThreads; ++i) {
            EXPECT_EQ(seen[i], seen[0]);
            EXPECT_EQ(values[i], expected);
        }
    }
}
