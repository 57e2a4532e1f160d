/*
 * Drives prompt_open_files with a scripted file panel in place of the system's one. A test asks
 * for the prompt, inspects the options the panel was given or answers it, and then looks at what
 * the fake content was told to open. The answer comes as a separate step, so the window, the
 * content or the app can change between question and answer.
 */
#include "shell/home/open_prompt.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake_content.hpp"
#include "gui_fixture.hpp"
#include "platform/ui_language.hpp"
#include "scripted_panels.hpp"
#include "shell/host.hpp"

namespace shell::home {
namespace {

namespace fs = std::filesystem;

using testing::ContentHost;
using testing::FakeContent;

struct Panels {
    std::shared_ptr<gui::testing::PanelScript> panels = std::make_shared<gui::testing::PanelScript>();
};

// Bases are built in the order listed, so Panels must come first: the GuiTest constructor is
// already handed its script.
class OpenPrompt : public Panels, public gui::testing::GuiTest {
protected:
    OpenPrompt() : GuiTest(gui::testing::scripted_platform(panels)) {}
    // The language is global to the process, and a test that switched it would otherwise change
    // the texts of the next one.
    ~OpenPrompt() override { platform::set_current_ui_language(0); }

    void with_content(bool has_content) {
        app.set_global(HostGlobal{std::make_shared<ContentHost>(has_content ? &content : nullptr)});
    }
    // Opens a window on first use and returns the same one afterwards. Whoever closes it must set
    // `shown` to null, or the next call returns a reference to a window that is gone.
    gui::Window& window() {
        if (!shown)
            shown =
                &open([](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::AnyElement(gui::div()); });
        return *shown;
    }

    FakeContent content;
    gui::Window* shown = nullptr;
};

TEST_F(OpenPrompt, AsksForSeveralFilesUnderTheOpenButton) {
    with_content(true);
    platform::set_current_ui_language(1);
    prompt_open_files(window(), app);
    // Fatal on purpose, since front() on an empty list is undefined.
    ASSERT_EQ(panels->open.size(), 1u);
    const gui::PathPromptOptions& options = panels->open.front().options;
    EXPECT_TRUE(options.files);
    EXPECT_FALSE(options.directories);
    EXPECT_TRUE(options.multiple);
    EXPECT_EQ(options.prompt, std::optional<std::string>("Öffnen"));
}

TEST_F(OpenPrompt, HandsEveryChosenPathToTheContentInItsWindow) {
    with_content(true);
    prompt_open_files(window(), app);
    ASSERT_TRUE(panels->answer_open(std::vector<std::string>{"/in/a.bkinema", "/in/notes.txt"}));
    // Both paths arrive in one call and in order, the text file included: the prompt does not sort
    // out kinds by itself.
    EXPECT_EQ(content.opened, (std::vector<std::vector<fs::path>>{{"/in/a.bkinema", "/in/notes.txt"}}));
    EXPECT_EQ(content.opened_in, window().handle());
}

TEST_F(OpenPrompt, OpensNothingWhenTheAnswerCannotBeUsed) {
    struct Case {
        const char* name;
        bool has_content;
        bool close_window;
        bool quit;
        std::optional<std::vector<std::string>> answer;
    };
    const Case cases[] = {
        {"cancelled", true, false, false, std::nullopt},
        {"nothing chosen", true, false, false, std::vector<std::string>{}},
        {"window closed first", true, true, false, std::vector<std::string>{"/in/a.bkinema"}},
        {"no content", false, false, false, std::vector<std::string>{"/in/a.bkinema"}},
        // Last: the app stays quitting, its windows open while the hook waits.
        {"app quitting", true, false, true, std::vector<std::string>{"/in/a.bkinema"}},
    };
    // The hook's timer lasts an hour, which holds the app in its quitting state for the rest of
    // the test instead of letting it finish.
    const gui::Subscription slow_quit =
        app.on_quit([](gui::App& a) { return a.timer(std::chrono::hours(1)).then([](gui::App&) {}, a); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content.opened.clear();
        with_content(c.has_content);
        prompt_open_files(window(), app);
        if (c.close_window) {
            const gui::WindowHandle handle = window().handle();
            app.close_window(handle);
            // Closing takes effect in a later turn of the loop. The bound of 100 turns makes a
            // window that never closes fail the test instead of hanging it.
            for (int turn = 0; turn < 100 && app.window(handle) != nullptr; ++turn) gui::testing::pump();
            ASSERT_EQ(app.window(handle), nullptr);
            shown = nullptr;
        }
        if (c.quit) {
            app.quit();
            // The window must still be there, so that quitting, and not a missing window, is what
            // stops the files from opening.
            ASSERT_NE(app.window(window().handle()), nullptr);
        }
        ASSERT_TRUE(panels->answer_open(c.answer));
        EXPECT_TRUE(content.opened.empty());
    }
}

}  // namespace
}  // namespace shell::home
