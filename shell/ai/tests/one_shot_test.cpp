// The one-place channel: the first value is taken, and the receiver hears of a channel that
// every sender left without sending.

#include <gtest/gtest.h>

#include <optional>

#include "gui_fixture.hpp"
#include "shell/ai/one_shot.hpp"

namespace shell::ai {
namespace {

class OneShotTest : public gui::testing::GuiTest {};

TEST_F(OneShotTest, TakesTheFirstValueOnly) {
    auto [sender, received] = OneShot<int>::make(app);
    const auto copy = sender;
    gui::testing::pump();
    EXPECT_FALSE(received.is_ready());  // open while a sender is there
    EXPECT_TRUE(copy.try_send(1));
    EXPECT_FALSE(sender.try_send(2));
    gui::testing::pump();
    ASSERT_TRUE(received.is_ready());
    EXPECT_EQ(*received.result(), std::optional<int>(1));
}

TEST_F(OneShotTest, ClosesWhenTheLastSenderGoesWithoutSending) {
    std::optional<gui::Task<std::optional<int>>> received;
    {
        auto [sender, task] = OneShot<int>::make(app);
        received.emplace(std::move(task));
        const auto copy = sender;
    }
    gui::testing::pump();
    ASSERT_TRUE(received->is_ready());
    EXPECT_EQ(*received->result(), std::nullopt);
}

TEST_F(OneShotTest, RefusesOnceTheReceiverIsGone) {
    auto [sender, received] = OneShot<int>::make(app);
    received = {};
    EXPECT_FALSE(sender.try_send(1));
}

}  // namespace
}  // namespace shell::ai
