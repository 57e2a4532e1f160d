// The one-place channel and the reply slot over it: the first answer arrives, later ones are
// dropped, and a slot whose copies all go unanswered answers "cancelled".

#include <chrono>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "gui_fixture.hpp"
#include "shell/ai/one_shot.hpp"
#include "shell/ai/reply_slot.hpp"

namespace shell::ai {
namespace {

using bridge::ToolErrorCode;
using bridge::ToolResult;

// Every test moves its sender into an inner block, so the end of that block is the moment the
// channel loses its last holder.
class ReplySlotTest : public gui::testing::GuiTest {
protected:
    // Runs the app until the task resolves, for at most five seconds. Running out of time is
    // recorded as a failure, so an empty result without one means the channel closed.
    std::optional<ToolResult> received(const gui::Task<std::optional<ToolResult>>& task) {
        EXPECT_TRUE(app.run_until([&] { return task.is_ready(); }, std::chrono::seconds(5)));
        return task.is_ready() ? *task.result() : std::nullopt;
    }
};

TEST_F(ReplySlotTest, TheFirstAnswerArrivesAndLaterOnesAreDropped) {
    auto [sender, task] = OneShot<ToolResult>::make(app);
    {
        const ReplySlot slot(std::move(sender));
        const ReplySlot copy = slot;
        reply_to_assistant(copy, bridge::ToolOutput{"Keyframe set.", {}, {}});
        // Dropped, since the copy shares the slot's channel and has already filled it. The end of
        // the block must not add a "cancelled" either.
        reply_to_assistant(slot, bridge::tool_failure(ToolErrorCode::Failed, "Nothing changed."));
    }
    EXPECT_EQ(received(task), std::optional<ToolResult>(bridge::ToolOutput{"Keyframe set.", {}, {}}));
}

TEST_F(ReplySlotTest, ASlotGoneUnansweredAnswersCancelled) {
    auto [sender, task] = OneShot<ToolResult>::make(app);
    {
        const ReplySlot copy = ReplySlot(std::move(sender));
        // The condition is never met, so the app runs for the full 20 ms and a premature answer
        // would have time to show.
        app.run_until([] { return false; }, std::chrono::milliseconds(20));
        EXPECT_FALSE(task.is_ready()) << "the slot is still held";
    }
    EXPECT_EQ(received(task), std::optional<ToolResult>(bridge::tool_failure(ToolErrorCode::Cancelled,
                                                                             "The user closed it without finishing.")));
}

TEST_F(ReplySlotTest, AChannelWhoseSendersAllGoUnsentResolvesEmpty) {
    auto [sender, task] = OneShot<ToolResult>::make(app);
    {
        // Moved, not copied: a sender left in the outer scope would keep the channel open past the
        // block.
        const OneShot<ToolResult>::Sender kept = std::move(sender);
        app.run_until([] { return false; }, std::chrono::milliseconds(20));
        EXPECT_FALSE(task.is_ready()) << "the sender is still there";
    }
    // A bare sender closes the channel without a value. The "cancelled" answer of the test above
    // comes from the slot, not from the channel.
    EXPECT_EQ(received(task), std::nullopt);
}

}  // namespace
}  // namespace shell::ai
