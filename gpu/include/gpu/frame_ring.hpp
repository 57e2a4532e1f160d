#pragma once
// A ring of presentation slots: drawing goes into a free slot, and the newest slot whose GPU
// work has finished is the one shown (the front).
//
// Slots go Free → Submitted (by the drawer, `mark_submitted`) → Front (the newest finished)
// → Retired (a newer finished slot took over) → Free (at the first later call of
// `select_newest_frame`). A slot that is still being drawn is never the front. The ring is
// generic over what a slot holds so that its rules can be checked without a GPU.
//
// Main thread; only the done flags are written elsewhere (by completion callbacks, on any
// thread).

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "gpu/device.hpp"

namespace gpu {

// Set once the GPU has finished the submission it belongs to; shared with the callback that
// sets it.
struct FrameDone {
    std::atomic<bool> done{false};
};

enum class SlotState : std::uint8_t { Free, Submitted, Front, Retired };

template <class Texture>
struct FramePayload {
    Texture texture;
    std::shared_ptr<FrameDone> done = std::make_shared<FrameDone>();
    std::uint64_t submission = 0;
};

template <class Texture>
struct FrameSlot {
    SlotState state = SlotState::Free;
    // The ring generation at which the slot was retired; meaningful in Retired only.
    std::uint64_t generation = 0;
    FramePayload<Texture> payload;
};

template <class Texture>
struct FrameRing {
    std::vector<FrameSlot<Texture>> slots;
    // Raised by one at every selection.
    std::uint64_t generation = 0;
};

// Marks `slot` as drawn into under `submission` and gives the new, cleared done flag for the
// completion callback of that work.
template <class Texture>
std::shared_ptr<FrameDone> mark_submitted(FrameSlot<Texture>& slot, std::uint64_t submission) {
    slot.state = SlotState::Submitted;
    slot.payload.submission = submission;
    slot.payload.done = std::make_shared<FrameDone>();
    return slot.payload.done;
}

// Moves the newest finished slot to the front, retires the slots it replaces, frees those
// retired at an earlier call, and gives the front's payload (null when no slot is front).
template <class Texture>
FramePayload<Texture>* select_newest_frame(FrameRing<Texture>& ring) {
    const std::uint64_t g = ++ring.generation;
    auto finished = [](const FrameSlot<Texture>& s) {
        return s.state == SlotState::Submitted && s.payload.done->done.load(std::memory_order_acquire);
    };
    FrameSlot<Texture>* chosen = nullptr;
    for (FrameSlot<Texture>& s : ring.slots)
        if (finished(s) && (chosen == nullptr || s.payload.submission >= chosen->payload.submission)) chosen = &s;
    if (chosen != nullptr) {
        // A flag set since the choice leaves a newer slot submitted, for the next call.
        const std::uint64_t newest = chosen->payload.submission;
        for (FrameSlot<Texture>& s : ring.slots) {
            const bool replaced = s.state == SlotState::Front || (finished(s) && s.payload.submission <= newest);
            if (&s == chosen || !replaced) continue;
            s.state = SlotState::Retired;
            s.generation = g;
        }
        chosen->state = SlotState::Front;
    }
    for (FrameSlot<Texture>& s : ring.slots)
        if (s.state == SlotState::Retired && s.generation < g) s.state = SlotState::Free;
    for (FrameSlot<Texture>& s : ring.slots)
        if (s.state == SlotState::Front) return &s.payload;
    return nullptr;
}

// Polls the device without waiting, then selects as above.
template <class Texture>
FramePayload<Texture>* take_newest_frame(FrameRing<Texture>& ring, const GpuDevice& device) {
    device.process_events();
    return select_newest_frame(ring);
}

}  // namespace gpu
