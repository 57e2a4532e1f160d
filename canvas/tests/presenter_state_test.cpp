// The presenter's states and what a lost device leaves of them.

#include <gtest/gtest.h>

#include "canvas/presenter.hpp"

namespace {

using canvas::surface::Presentation;
using canvas::surface::Presenter;

// Fills a presentation with a presenter, an earlier ring and a resize candidate, then loses the
// device. The ring, the candidate and the redraw flag start out opposite to the values checked, so
// a field that lose_device left alone would fail.
TEST(PresenterState, ALostDeviceLeavesNothingToDrawWith) {
    Presentation presentation;
    presentation.presenter = Presenter::read_back("CANVAS_GPU=readback");
    presentation.previous_ring = Presenter::unprepared();
    presentation.resize = canvas::surface::ResizeCandidate{{}, 10, 10, 1};
    presentation.redraw = false;

    canvas::surface::lose_device(presentation);
    EXPECT_EQ(presentation.presenter.state(), Presenter::State::Unavailable);
    EXPECT_EQ(presentation.presenter.reason(), "graphics device lost");
    EXPECT_FALSE(presentation.previous_ring);
    EXPECT_FALSE(presentation.resize);
    EXPECT_TRUE(presentation.redraw);
}

}  // namespace
