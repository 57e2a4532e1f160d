#pragma once
// A window showing the Home page's recent files alone, for content with real files in a
// private folder, on a clock the test moves.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "event_driver.hpp"
#include "fake_content.hpp"
#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "shell/home/view/recent_section.hpp"
#include "shell/home/view/start_layout.hpp"
#include "shell/host.hpp"
#include "test_app.hpp"
#include "ui/palette.hpp"

namespace shell::home::view::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The thumbnail reader of the tests: the file's bytes, read once the gate is open.
struct ReaderGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int calls = 0;
    int returned = 0;
    std::string thread;  // the name of the thread of the last call

    static ReaderGate& the() {
        static ReaderGate gate;
        return gate;
    }
    void set_open(bool on) {
        {
            const std::lock_guard lock(mutex);
            open = on;
        }
        changed.notify_all();
    }
    int count(int ReaderGate::*field) {
        const std::lock_guard lock(mutex);
        return this->*field;
    }
};

inline std::optional<std::vector<std::uint8_t>> gated_file_reader(const fs::path& path) {
    ReaderGate& gate = ReaderGate::the();
    {
        std::unique_lock lock(gate.mutex);
        ++gate.calls;
        char name[16] = {};
        ::pthread_getname_np(::pthread_self(), name, sizeof name);
        gate.thread = name;
        gate.changed.wait(lock, [&] { return gate.open; });
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    if (std::ifstream in{path, std::ios::binary}) {
        bytes.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    {
        const std::lock_guard lock(gate.mutex);
        ++gate.returned;
    }
    gate.changed.notify_all();
    return bytes;
}

inline std::optional<std::string> section_icon(std::string_view name) {
    const auto icon = [](const char* body) {
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" )"
                           R"(stroke="currentColor" stroke-width="2">)") +
               body + "</svg>";
    };
    if (name == "icons/file-text.svg") return icon(R"(<path d="M6 3h8l4 4v14H6zM9 13h6M9 17h6"/>)");
    if (name == "icons/inbox.svg") return icon(R"(<path d="M3 13l3-8h12l3 8v6H3zM3 13h5l1 2h6l1-2h5"/>)");
    return std::nullopt;
}

class RecentTest : public gui::testing::GuiTest {
protected:
    RecentTest() {
        shell::testing::test_app();
        gui_kit::init(app);
        app.set_asset_source(section_icon);
        content.reader = gated_file_reader;
        install_host(app, host);
        ReaderGate::the().set_open(true);
    }
    ~RecentTest() override {
        ReaderGate& gate = ReaderGate::the();
        gate.set_open(true);
        std::unique_lock lock(gate.mutex);
        gate.changed.wait(lock, [&] { return gate.returned == gate.calls; });
        gate.calls = gate.returned = 0;
    }

    // A file in the folder, written with `bytes`.
    fs::path file(const std::string& name, const std::string& bytes = "x") {
        const fs::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A PNG picture of one colour (0xRRGGBB).
    fs::path picture_file(const std::string& name, std::uint32_t rgb, std::uint32_t width = 32,
                          std::uint32_t height = 20) {
        gui::BgraImage image{width, height, {}};
        for (std::uint32_t i = 0; i < width * height; ++i) {
            image.bytes.insert(image.bytes.end(), {std::uint8_t(rgb & 0xFF), std::uint8_t((rgb >> 8) & 0xFF),
                                                   std::uint8_t((rgb >> 16) & 0xFF), 0xFF});
        }
        const fs::path path = folder.path() / name;
        EXPECT_TRUE(gui::testing::save_png(image, path.string()));
        return path;
    }
    static void set_time(const fs::path& path, std::int64_t seconds) {
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    // The section alone in a window `width` wide: its content gets that width less 40.
    gui::Window& open_section(float width = 600, float height = 560) {
        return open(
            [this](gui::Window& w, gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
                const ui::Palette& palette = ui::current_palette(app);
                if (!screen) {
                    screen =
                        app.new_entity<StartScreen>([&](gui::Context<StartScreen>& c) { return StartScreen(w, c); });
                    watch = cx.observe(
                        *screen, [](gui::testing::Sketch&, gui::Context<gui::testing::Sketch>& c) { c.notify(); });
                }
                gui::AnyElement section;
                app.update(*screen, [&](StartScreen& s, gui::Context<StartScreen>& scx) {
                    StartFrame frame{
                        .content = content, .palette = palette, .content_width = w.viewport_size().width - 40};
                    ShownRecent shown = shown_recent_files(s, content.recent_files(app), now, scx);
                    frame.recent = std::move(shown.paths);
                    frame.recent_keys = std::move(shown.keys);
                    section = recent_section(s, frame, w, scx);
                });
                return gui::div()
                    .id("root")
                    .size_full()
                    .px(20)
                    .bg(palette.background)
                    .text_color(palette.text)
                    .on_key_down([this](const gui::KeyDownEvent& e, gui::Window&, gui::App&) {
                        if (e.keystroke.key == "enter") ++keys_reaching_root;
                    })
                    .child(std::move(section));
            },
            {width, height});
    }

    // Draws a frame anew, as the window would on its next tick.
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    const StartScreen& state() { return app.read(*screen); }
    bool busy() {
        for (const auto& [path, check] : state().file_statuses().table()) {
            if (check.checking) return true;
        }
        for (const auto& [path, entry] : state().thumbnails) {
            if (entry.state == ThumbnailEntry::State::Loading) return true;
        }
        return false;
    }
    // Draws frames until no status check and no thumbnail load is left.
    bool settle(gui::Window& w) {
        return app.run_until(
            [&] {
                frame(w);
                return !busy();
            },
            5s);
    }
    // Draws frames until no status check runs (thumbnail loads may go on).
    bool settle_statuses(gui::Window& w) {
        return app.run_until(
            [&] {
                frame(w);
                for (const auto& [path, check] : state().file_statuses().table()) {
                    if (check.checking) return false;
                }
                return true;
            },
            5s);
    }
    const ThumbnailEntry* entry(const fs::path& path) {
        const auto found = state().thumbnails.find(PathKey(path));
        return found == state().thumbnails.end() ? nullptr : &found->second;
    }
    std::size_t tiles(gui::Window& w) {
        std::size_t n = 0;
        while (w.find("recent-" + std::to_string(n))) ++n;
        return n;
    }
    void click_on(gui::Window& w, const std::string& path, gui::MouseButton button = gui::MouseButton::Left) {
        gui::testing::click(w, bounds_of(w, path).center(), button);
        frame(w);
    }

    platform::PrivateFolder folder = platform::PrivateFolder::create("recent-section").value();
    home::testing::FakeContent content;
    std::shared_ptr<home::testing::ContentHost> host = std::make_shared<home::testing::ContentHost>(&content);
    StartScreen::Clock::time_point now = StartScreen::Clock::now();
    std::optional<gui::Entity<StartScreen>> screen;
    gui::Subscription watch;
    int keys_reaching_root = 0;
};

}  // namespace shell::home::view::testing
