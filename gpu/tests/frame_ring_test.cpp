// The frame ring's rules: which slot is shown and when the others come free.

#include "gpu/frame_ring.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace gpu {
namespace {

using State = SlotState;

// A ring of slots whose payloads are their positions.
FrameRing<int> ring_of(int count) {
    FrameRing<int> ring;
    // The fields are the state, the generation and the payload, whose `texture` is here just the
    // slot's index, so `front` can tell which slot was chosen.
    for (int i = 0; i < count; ++i) ring.slots.push_back({State::Free, 0, {i}});
    return ring;
}

// Stands in for the GPU: `mark_submitted` returns the flag of the new drawing, and setting it
// plays the part of the completion callback.
void submit(FrameRing<int>& ring, int slot, std::uint64_t number, bool finished) {
    mark_submitted(ring.slots[slot], number)->done = finished;
}

std::vector<State> states(const FrameRing<int>& ring) {
    std::vector<State> out;
    for (const auto& s : ring.slots) out.push_back(s.state);
    return out;
}

// The position of the front given, or -1 for none.
int front(FramePayload<int>* shown) { return shown != nullptr ? shown->texture : -1; }

TEST(FrameRing, AnEmptyRingShowsNothing) {
    FrameRing<int> ring;
    EXPECT_EQ(select_newest_frame(ring), nullptr);
    EXPECT_EQ(ring.generation, 1u);
}

TEST(FrameRing, AnUnfinishedSlotIsNeverShown) {
    FrameRing<int> ring = ring_of(3);
    submit(ring, 0, 1, false);
    EXPECT_EQ(front(select_newest_frame(ring)), -1);
    // Passing over an unfinished slot leaves it Submitted, so a later selection can still take it.
    EXPECT_EQ(states(ring), (std::vector{State::Submitted, State::Free, State::Free}));
    ring.slots[0].payload.done->done = true;
    EXPECT_EQ(front(select_newest_frame(ring)), 0);
    EXPECT_EQ(states(ring), (std::vector{State::Front, State::Free, State::Free}));
}

TEST(FrameRing, TheNewestFinishedWinsAndTheOtherIsRetiredThenFreed) {
    FrameRing<int> ring = ring_of(3);
    // Slot 0 holds number 2 and slot 1 number 1, both finished; slot 2 has the highest number, 3,
    // but is not done. So 0 is shown, 1 is retired unseen and 2 waits.
    submit(ring, 0, 2, true);
    submit(ring, 1, 1, true);
    submit(ring, 2, 3, false);
    EXPECT_EQ(front(select_newest_frame(ring)), 0);
    EXPECT_EQ(states(ring), (std::vector{State::Front, State::Retired, State::Submitted}));
    // The slot carries the generation in which it was retired, and it comes free only at a
    // following selection, not in the one that retires it.
    EXPECT_EQ(ring.slots[1].generation, ring.generation);

    // Nothing new: the same front, and the slot retired before comes free.
    EXPECT_EQ(front(select_newest_frame(ring)), 0);
    EXPECT_EQ(states(ring), (std::vector{State::Front, State::Free, State::Submitted}));

    ring.slots[2].payload.done->done = true;
    EXPECT_EQ(front(select_newest_frame(ring)), 2);
    EXPECT_EQ(states(ring), (std::vector{State::Retired, State::Free, State::Front}));
    EXPECT_EQ(front(select_newest_frame(ring)), 2);
    EXPECT_EQ(states(ring), (std::vector{State::Free, State::Free, State::Front}));
}

// Slots 0 and 2 both carry number 4. The later position wins and the other is retired as if it
// were older.
TEST(FrameRing, EqualNumbersGoToTheLaterSlot) {
    FrameRing<int> ring = ring_of(3);
    submit(ring, 0, 4, true);
    submit(ring, 2, 4, true);
    EXPECT_EQ(front(select_newest_frame(ring)), 2);
    EXPECT_EQ(states(ring), (std::vector{State::Retired, State::Free, State::Front}));
}

TEST(FrameRing, SubmittingGivesAClearedFlagOfItsOwn) {
    FrameRing<int> ring = ring_of(1);
    // The slot is submitted twice, and the first flag is set before the second submission. With
    // one shared flag, a late callback could mark the new drawing as finished too early.
    const auto first = mark_submitted(ring.slots[0], 1);
    first->done = true;
    const auto second = mark_submitted(ring.slots[0], 2);
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->done);
    EXPECT_EQ(ring.slots[0].payload.submission, 2u);
    EXPECT_EQ(front(select_newest_frame(ring)), -1) << "a late callback of the earlier drawing shows nothing";
}

}  // namespace
}  // namespace gpu
