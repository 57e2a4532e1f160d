#pragma once
// The point-following check in two halves: frames drawn around given mark centres, and
// the judgement of where the tracker followed the mark through them.

#include <span>

#include "startup/selftest/checks.hpp"

namespace startup::selftest {

// Where a frame's mark, a bright ring of radius 4 on a dark 64 by 64 frame, is centred.
struct MarkCentre {
    double x = 0, y = 0;
};

// The check's own centres: (20, 20), (24, 22), (28, 24).
std::span<const MarkCentre> following_check_centres();

// Draws one frame per centre, starts a track at (20, 20) on the first and follows it through
// the others. Succeeds when the last position lies within 1 pixel of (28, 24); fails with
// "Flat" when the first frame shows nothing to follow there, "At(n)" when the mark was lost
// on the n-th followed frame (from 0), else "the mark was followed to (x, y)".
CheckResult follow_mark(std::span<const MarkCentre> centres);

}  // namespace startup::selftest
