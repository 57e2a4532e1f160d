#pragma once
// Running the program as a user starts it, and seeing its windows, for tests on a virtual
// X display.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "x_grab.hpp"
#include "x_input.hpp"

extern char** environ;

namespace startup::testing {

using namespace std::chrono_literals;

// The program started with `arguments` in this process's environment, its standard error
// going to `errors`; -1 when it could not start.
inline pid_t start_program(const std::vector<std::string>& arguments, const std::filesystem::path& errors) {
    std::vector<char*> argv{const_cast<char*>(BRISA_KINEMA)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    pid_t pid = -1;
    if (posix_spawn(&pid, BRISA_KINEMA, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status once the process ended within `limit`; none while it still runs (it is
// then killed, so that no test leaves it behind).
inline std::optional<int> exit_status_within(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(50ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
}

inline std::string screenshot_dir() {
    const char* dir = std::getenv("KINEMA_SCREENSHOT_DIR");
    return dir ? dir : ".";
}

template <class F>
bool eventually(F done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return done();
}

// The window named `title` once it shows something (within 30 s) or as it last showed,
// saved as <name>.png in the screenshot folder; none without that window.
inline std::optional<shell::testing::XPicture> shown_window(const char* title, const std::string& name) {
    std::optional<shell::testing::XPicture> shown;
    eventually(
        [&] {
            shown = shell::testing::grab_x_window(title);
            return shown && !shown->blank();
        },
        30s);
    if (shown && !shell::testing::save_x_picture(*shown, screenshot_dir() + "/" + name + ".png")) {
        ADD_FAILURE() << "could not save " << name;
    }
    return shown;
}

// A user of the program with a home of their own: the data folder (the welcome already seen)
// and the runtime folder in it, and the program's standard error kept as its log. The
// program runs between `start` and `stop`, and is stopped at the end of the test at the
// latest.
class ProgramUser : public ::testing::Test {
protected:
    explicit ProgramUser(const char* name) : home_(platform::PrivateFolder::create(name).value()) {}

    void SetUp() override {
        std::filesystem::create_directories(data_ / KINEMA_APP_ID);
        std::ofstream(data_ / KINEMA_APP_ID / "preferences.json") << R"({"welcomed": true})";
    }
    void TearDown() override { stop(); }

    void start() {
        editor_ = start_program({}, errors_);
        ASSERT_GT(editor_, 0);
    }
    void stop() {
        if (editor_ > 0) (void)exit_status_within(editor_, 0ms);
        editor_ = -1;
    }
    std::string log() const { return platform::testing::text_of(errors_); }

    const platform::PrivateFolder home_;
    const std::filesystem::path data_ = home_ / "data";
    const platform::testing::ScopedEnv data_env_{"XDG_DATA_HOME", data_.c_str()};
    const platform::testing::ScopedEnv runtime_env_{"XDG_RUNTIME_DIR", home_.path().c_str()};
    const platform::testing::ScopedEnv log_env_{"PELIAN_LOG", "info"};
    const std::filesystem::path errors_ = home_ / "editor.log";
    pid_t editor_ = -1;
};

// A point of a window, in its own pixels.
struct Point {
    int x, y;
};

// The titles of the start screen and of a new project's window.
inline constexpr const char* kStartTitle = "Kinema Works";
inline constexpr const char* kNewProjectTitle = "Untitled.bkinema";
// The start screen's "HD video" card, in its 1440 x 900 window.
inline constexpr Point kHdVideoCard{435, 604};

// A click at `at` of the window named `title`, then a moment for what it opens to show.
inline void click_at(const char* title, Point at) {
    ASSERT_TRUE(shell::testing::click_x_window(title, at.x, at.y)) << title << " " << at.x << ", " << at.y;
    std::this_thread::sleep_for(500ms);
}

// A drag with the left button from `from` to `to` of the window named `title`, then a moment.
inline void drag_at(const char* title, Point from, Point to) {
    ASSERT_TRUE(shell::testing::drag_x_window(title, from.x, from.y, to.x, to.y)) << title;
    std::this_thread::sleep_for(500ms);
}

// The mouse wheel turned `notches` steps down at `at` of the window named `title`.
inline void scroll_at(const char* title, Point at, int notches) {
    ASSERT_TRUE(shell::testing::scroll_x_window(title, at.x, at.y, notches)) << title;
    std::this_thread::sleep_for(500ms);
}

// A press of the key named `name` while `held` are down, then a moment for what it does.
inline void press_key(const std::string& name, const std::vector<std::string>& held = {}) {
    ASSERT_TRUE(shell::testing::press_x_key(name, held)) << name;
    std::this_thread::sleep_for(300ms);
}

// The window named `title` once it shows something, within `limit`.
inline bool window_ready(const char* title, std::chrono::milliseconds limit = 20s) {
    return eventually(
        [&] {
            const auto shown = shell::testing::grab_x_window(title);
            return shown && !shown->blank();
        },
        limit);
}

// Whether the window named `title` went away within `limit`.
inline bool window_gone(const char* title, std::chrono::milliseconds limit = 20s) {
    return eventually([&] { return !shell::testing::grab_x_window(title).has_value(); }, limit);
}

// The window named `title` once what the last input changed is drawn: two pictures of it in
// a row, `pause` apart, the same outside `restless` (a band of rows that may change on its
// own). After `limit`, the last picture.
inline std::optional<shell::testing::XPicture> settled_window(const char* title, std::pair<int, int> restless,
                                                              std::chrono::milliseconds pause = 300ms,
                                                              std::chrono::milliseconds limit = 10s) {
    const auto same = [&](const shell::testing::XPicture& a, const shell::testing::XPicture& b) {
        if (a.width != b.width || a.height != b.height) return false;
        for (int y = 0; y < a.height; ++y) {
            if (y >= restless.first && y < restless.second) continue;
            const auto row = a.pixels.begin() + std::ptrdiff_t(y) * a.width;
            if (!std::equal(row, row + a.width, b.pixels.begin() + std::ptrdiff_t(y) * b.width)) return false;
        }
        return true;
    };
    std::optional<shell::testing::XPicture> last = shell::testing::grab_x_window(title);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(pause);
        auto next = shell::testing::grab_x_window(title);
        if (last && next && same(*last, *next)) return next;
        last = std::move(next);
    }
    return last;
}

}  // namespace startup::testing
