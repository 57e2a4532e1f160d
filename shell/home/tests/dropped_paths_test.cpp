#include "shell/home/dropped_paths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui_fixture.hpp"
#include "shell/app_content.hpp"
#include "shell/default_host.hpp"
#include "shell/start_text.hpp"
#include "shell/host.hpp"
#include "shell/toasts.hpp"

namespace shell::home {
namespace {

namespace fs = std::filesystem;

class FakeContent final : public AppContent {
public:
    std::string app_icon() const override { return "icons/app.svg"; }
    gui::Hsla app_accent() const override { return {}; }
    std::string craft_name() const override { return "Motion"; }
    std::vector<StartItem> tasks() const override { return {}; }
    std::vector<StartItem> new_sizes() const override { return {}; }
    StartAction custom_size() const override { return nullptr; }
    std::string custom_size_hint() const override { return ""; }
    std::vector<fs::path> recent_files(gui::App&) const override { return {}; }
    void remove_recent_file(const fs::path&, gui::App&) override {}
    void open_paths(std::vector<fs::path> paths, gui::WindowHandle window, gui::App&) override {
        opened.push_back(std::move(paths));
        opened_in = window;
    }
    ThumbnailReader thumbnail_reader() const override { return nullptr; }
    std::vector<std::string> file_extensions() const override { return {"bkinema", "mov", "png"}; }
    bool offer_welcome() const override { return false; }
    bool applies_reduce_dizore() const override { return false; }

    std::vector<std::vector<fs::path>> opened;
    gui::WindowHandle opened_in;
};

class ContentHost final : public DefaultHost {
public:
    explicit ContentHost(AppContent* content) : content_(content) {}
    AppContent* content() override { return content_; }

private:
    AppContent* content_;
};

using DroppedPaths = gui::testing::GuiTest;

TEST_F(DroppedPaths, OpensWhatTheContentAcceptsOrSaysItCannot) {
    struct Case {
        const char* name;
        bool has_content;
        std::vector<fs::path> dropped;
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
        EXPECT_EQ(toasts, std::vector<std::string>(c.toasts, std::string(start_text(StartText::CannotOpenKind))));
    }
}

}  // namespace
}  // namespace shell::home
