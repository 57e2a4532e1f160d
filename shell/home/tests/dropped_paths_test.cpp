/*
 * Runs open_dropped_paths over a table of drops and checks what reaches a fake content and which
 * toasts appear. Each case installs its own host and toast hook as app globals, makes one call and
 * then compares the two records.
 */
#include "shell/home/dropped_paths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fake_content.hpp"
#include "gui_fixture.hpp"
#include "shell/host.hpp"
#include "shell/start_text.hpp"
#include "shell/toasts.hpp"

namespace shell::home {
namespace {

namespace fs = std::filesystem;

using testing::ContentHost;
using testing::FakeContent;

using DroppedPaths = gui::testing::GuiTest;

TEST_F(DroppedPaths, OpensWhatTheContentAcceptsOrSaysItCannot) {
    struct Case {
        const char* name;
        bool has_content;
        std::vector<fs::path> dropped;
        // One inner list for each hand-over to the content: {{a, b}} is a single call with two
        // paths, {} is no call.
        std::vector<std::vector<fs::path>> opened;
        int toasts;
    };
    const Case cases[] = {
        {"a capitalised movie and a text file",
         true,
         {"/in/notes.txt", "/in/Clip.MOV", "/in/still.png"},
         {{"/in/Clip.MOV", "/in/still.png"}},
         0},
        {"only a text file", true, {"/in/notes.txt"}, {}, 1},
        {"a name that is all extension", true, {"/in/.mov"}, {}, 1},
        {"a name without an extension", true, {"/in/mov"}, {}, 1},
        {"a trailing separator", true, {"/in/mov", "/in/clip.mov/"}, {{"/in/clip.mov/"}}, 0},
        {"no content", false, {"/in/Clip.MOV", "/in/notes.txt"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeContent content;
        // With a null content the drop is expected to do nothing at all, not even show a toast for
        // the text file.
        app.set_global(HostGlobal{std::make_shared<ContentHost>(c.has_content ? &content : nullptr)});
        std::vector<std::string> toasts;
        app.set_global(Toasts{[&](gui::App&, std::string text, bool sticky) {
            EXPECT_FALSE(sticky);
            toasts.push_back(std::move(text));
        }});
        open_dropped_paths(c.dropped, gui::WindowHandle{7}, app);
        EXPECT_EQ(content.opened, c.opened);
        if (!c.opened.empty()) {
            EXPECT_EQ(content.opened_in, gui::WindowHandle{7});
        }
        // The vector holds `toasts` copies of one text, so 0 demands silence and 1 demands exactly
        // that message once.
        EXPECT_EQ(toasts, std::vector<std::string>(c.toasts, std::string(start_text(StartText::CannotOpenKind))));
    }
}

}  // namespace
}  // namespace shell::home
