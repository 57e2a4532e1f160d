/*
 * Drives the app's file prompts against a scripted platform, with no real dialog. Each test starts
 * a prompt, checks the request recorded in the shared script, answers it there and looks at what
 * reached the task's continuation. The answer is expected by the time the script's call returns,
 * so no test runs the event loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui_fixture.hpp"
#include "scripted_panels.hpp"

namespace gui {
namespace {

// A base class rather than a member of the fixture, because bases are built in order: panels must
// exist before GuiTest's constructor receives the platform made from it.
struct Script {
    std::shared_ptr<testing::PanelScript> panels = std::make_shared<testing::PanelScript>();
};

class PanelPromptTest : public Script, public testing::GuiTest {
protected:
    PanelPromptTest() : GuiTest(testing::scripted_platform(panels)) {}
};

TEST_F(PanelPromptTest, OpenPanelCarriesItsOptionsAndAnswersThroughTheTask) {
    PathPromptOptions options;
    options.multiple = true;
    options.prompt = "Import";
    // The outer optional tells whether the continuation ran, the inner one whether paths were
    // chosen.
    std::optional<std::optional<std::vector<std::string>>> answer;
    app.prompt_for_paths(options)
        .then([&](std::optional<std::vector<std::string>> paths, App&) { answer = paths; }, app)
        .detach();
    ASSERT_EQ(panels->open.size(), 1u);
    EXPECT_EQ(panels->open.front().options.prompt, std::optional<std::string>("Import"));
    EXPECT_TRUE(panels->open.front().options.multiple);
    EXPECT_FALSE(answer);

    ASSERT_TRUE(panels->answer_open(std::vector<std::string>{"/a", "/b"}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (std::optional<std::vector<std::string>>{{"/a", "/b"}}));
    // The one prompt is already answered, so a second answer must find nothing to take it.
    EXPECT_FALSE(panels->answer_open(std::nullopt));
}

TEST_F(PanelPromptTest, SavePanelCancelAnswersNone) {
    std::optional<std::optional<std::string>> answer;
    app.prompt_for_new_path("/tmp", "Untitled.bkinema")
        .then([&](std::optional<std::string> path, App&) { answer = path; }, app)
        .detach();
    ASSERT_EQ(panels->save.size(), 1u);
    EXPECT_EQ(panels->save.front().directory, "/tmp");
    EXPECT_EQ(panels->save.front().suggested_name, "Untitled.bkinema");
    ASSERT_TRUE(panels->answer_save(std::nullopt));
    ASSERT_TRUE(answer);
    // The outer value is set and the inner one empty: a cancel still completes the task.
    EXPECT_EQ(*answer, std::nullopt);
}

}  // namespace
}  // namespace gui
