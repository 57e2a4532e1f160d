#pragma once
// The key marks of a timeline row: one per key, drawn by its interpolation shape.

#include <vector>

#include "animation/animated.hpp"
#include "animation/key.hpp"

namespace animation {

struct KeyMark {
    double time = 0;  // the key's stored time
    Interp interp = Interp::Linear;
    bool operator==(const KeyMark&) const = default;
};

// A track's keys in stored order. A hold key (on its outgoing side) shows as hold; else a
// key bezier on either side or automatic as bezier; else as linear. Separate values give
// the marks of their keyed parts in time order, one of every run of marks closer than
// 1e-9 s to the last one kept (the earliest part's). Constants give none.
std::vector<KeyMark> key_marks(const Param& param);

}  // namespace animation
