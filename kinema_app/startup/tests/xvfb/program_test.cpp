// The program on a virtual X display: its first window shows something, in the language the
// system prefers; a second start with a file hands the file to the first and ends, and the
// window manager's close of the window ends the first.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "program_runner.hpp"
#include "scoped_env.hpp"
#include "x_close.hpp"
#include "x_grab.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::testing::ScopedEnv;
using startup::testing::eventually;
using startup::testing::exit_status_within;
using startup::testing::shown_window;
using startup::testing::start_program;

using startup::testing::kStartTitle;

TEST(Program, ShowsItsWindowTakesALaterStartsFileAndEndsOnTheWindowManagersClose) {
    const platform::PrivateFolder home = platform::PrivateFolder::create("brisa-kinema-home").value();
    const ScopedEnv data("XDG_DATA_HOME", (home / "data").c_str());
    const ScopedEnv runtime("XDG_RUNTIME_DIR", home.path().c_str());
    const ScopedEnv log("PELIAN_LOG", "info");
    const fs::path first_errors = home / "first.log";
    const fs::path file = home / "handed over.bkinema";
    std::ofstream(file) << "x";

    const pid_t first = start_program({}, first_errors);
    ASSERT_GT(first, 0);
    const auto shown = shown_window(kStartTitle, "brisa-kinema");
    ASSERT_TRUE(shown && !shown->blank())
        << (shown ? "the window shows one colour only" : "no window appeared") << "; the program said:\n"
        << platform::testing::text_of(first_errors);
    EXPECT_EQ(shown->width, 1440);
    EXPECT_EQ(shown->height, 900);

    const pid_t second = start_program({file.native()}, home / "second.log");
    ASSERT_GT(second, 0);
    EXPECT_EQ(exit_status_within(second, 20s), 0) << platform::testing::text_of(home / "second.log");
    // The handed-over file reached the editor, which found it is no project.
    const std::string expected = "a project was refused: not a project file";
    EXPECT_TRUE(
        eventually([&] { return platform::testing::text_of(first_errors).find(expected) != std::string::npos; }, 10s))
        << platform::testing::text_of(first_errors);

    ASSERT_TRUE(shell::testing::send_wm_close(kStartTitle));
    EXPECT_EQ(exit_status_within(first, 20s), 0) << platform::testing::text_of(first_errors);
    EXPECT_FALSE(fs::exists(home / KINEMA_APP_ID / "instance.sock")) << "the socket went with the program";
}

// Started afresh (no preferences) with the system preferring `code`, the first window as
// shown, saved as brisa-kinema-<code>.png; the program is closed again.
std::optional<shell::testing::XPicture> first_window_in(const std::string& code) {
    const platform::PrivateFolder home = platform::PrivateFolder::create("brisa-kinema-home").value();
    const ScopedEnv data("XDG_DATA_HOME", (home / "data").c_str());
    const ScopedEnv runtime("XDG_RUNTIME_DIR", home.path().c_str());
    const ScopedEnv locale("LC_ALL", "en_US.UTF-8");
    const ScopedEnv language("LANGUAGE", code.c_str());
    const fs::path errors = home / "errors.log";
    const pid_t program = start_program({}, errors);
    if (program <= 0) return std::nullopt;
    auto shown = shown_window(kStartTitle, "brisa-kinema-" + code);
    EXPECT_TRUE(shell::testing::send_wm_close(kStartTitle)) << code;
    EXPECT_EQ(exit_status_within(program, 20s), 0) << code << ": " << platform::testing::text_of(errors);
    return shown;
}

// Each language's window differs from every other's, so none shows another's texts.
TEST(Program, ShowsItsFirstWindowInTheLanguageTheSystemPrefers) {
    std::vector<std::pair<std::string, shell::testing::XPicture>> shown;
    for (const std::string code : {"en", "de", "fr", "es", "hu", "sk", "ro"}) {
        auto window = first_window_in(code);
        ASSERT_TRUE(window && !window->blank()) << "no window in " << code;
        for (const auto& [other, picture] : shown) EXPECT_NE(window->pixels, picture.pixels) << code << " shows " << other;
        shown.emplace_back(code, std::move(*window));
    }
}

}  // namespace
