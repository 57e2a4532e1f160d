// A motion designer's session with the real program on a virtual X display, through mouse
// and keys only: a composition from a start-screen card, a text typed on the canvas, a solid
// and an animation; undo and redo; save, quit, start again and reopen from the recent
// files; then an edit left unsaved, the program killed once its autosave is due, and the
// work recovered at the next start. Every step's screen is saved.

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "program_runner.hpp"
#include "scoped_env.hpp"
#include "x_grab.hpp"
#include "x_input.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::testing::ScopedEnv;
using shell::testing::XPicture;
using startup::testing::eventually;
using startup::testing::shown_window;

constexpr const char* kStartTitle = "Kinema Works";
constexpr const char* kNewTitle = "Untitled.bkinema";
constexpr const char* kSavedTitle = "session.bkinema";
constexpr const char* kRecoveredTitle = "session.bkinema (recovered)";

struct Point {
    int x, y;
};
// Where the 1440 x 900 window shows them.
constexpr Point kHdVideoCard{435, 604};
constexpr Point kFirstRecent{462, 845};
constexpr Point kNewTextHint{808, 469};
constexpr Point kTextOnCanvas{705, 300};
constexpr Point kLayerButton{49, 581};
constexpr Point kNewSolidItem{100, 682};
constexpr Point kFadeInCard{78, 175};
constexpr Point kPopCard{78, 273};
constexpr Point kEmptyTimeline{700, 820};
constexpr Point kQuestion{710, 411};  // the middle of a question the window asks

struct Area {
    int left, top, right, bottom;
};
// What the document shows: the canvas, and the timeline's first layers (above where notices
// show).
constexpr Area kCanvas{383, 116, 1034, 482};
constexpr Area kTimeline{0, 615, 1440, 760};

// The share of pixels of `area` in which the two pictures differ by more than `tolerance`
// in a channel.
double differing(const XPicture& a, const XPicture& b, Area area, int tolerance = 2) {
    if (a.width != b.width || a.height != b.height) return 1;
    std::size_t count = 0, total = 0;
    for (int y = area.top; y < std::min(area.bottom, a.height); ++y) {
        for (int x = area.left; x < std::min(area.right, a.width); ++x) {
            const std::uint32_t p = a.pixels[std::size_t(y) * a.width + x];
            const std::uint32_t q = b.pixels[std::size_t(y) * b.width + x];
            ++total;
            for (int shift : {0, 8, 16}) {
                if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return total == 0 ? 1 : double(count) / double(total);
}

class UserSession : public ::testing::Test {
protected:
    const platform::PrivateFolder home_ = platform::PrivateFolder::create("kinema-session").value();
    const fs::path data_ = home_ / "data";
    const fs::path project_ = home_ / kSavedTitle;
    const ScopedEnv data_env_{"XDG_DATA_HOME", data_.c_str()};
    const ScopedEnv runtime_env_{"XDG_RUNTIME_DIR", home_.path().c_str()};
    const ScopedEnv log_env_{"PELIAN_LOG", "info"};
    const fs::path errors_ = home_ / "editor.log";
    pid_t editor_ = -1;
    int step_ = 0;

    void SetUp() override {
        // A user who has seen the welcome already.
        fs::create_directories(data_ / KINEMA_APP_ID);
        std::ofstream(data_ / KINEMA_APP_ID / "preferences.json") << R"({"welcomed": true})";
    }
    void TearDown() override { stop(); }

    void start() {
        editor_ = startup::testing::start_program({}, errors_);
        ASSERT_GT(editor_, 0);
    }
    void stop() {
        if (editor_ > 0) (void)startup::testing::exit_status_within(editor_, 0ms);
        editor_ = -1;
    }
    std::string log() const { return platform::testing::text_of(errors_); }

    // The window once it shows something, saved as session_<step>_<name>.png.
    XPicture shot(const char* title, const std::string& name) {
        std::this_thread::sleep_for(700ms);  // what the last input changed is drawn
        auto picture = shown_window(title, "session_" + std::to_string(++step_) + "_" + name);
        EXPECT_TRUE(picture && !picture->blank()) << title << ": " << name << "\n" << log();
        return picture ? std::move(*picture) : XPicture{};
    }
    void click(const char* title, Point at) {
        ASSERT_TRUE(shell::testing::click_x_window(title, at.x, at.y)) << title << " " << at.x << ", " << at.y;
        std::this_thread::sleep_for(500ms);
    }
    void key(const std::string& name, const std::vector<std::string>& held = {}) {
        ASSERT_TRUE(shell::testing::press_x_key(name, held)) << name;
        std::this_thread::sleep_for(300ms);
    }
    bool window_shown(const char* title, std::chrono::milliseconds limit = 20s) {
        return eventually([&] { return shell::testing::grab_x_window(title).has_value(); }, limit);
    }
    // Whether an autosave journal of an open document holds a state.
    bool journal_written() {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(data_ / KINEMA_APP_ID / "recovery", error)) {
            if (entry.path().filename() == "state.json" && entry.path().parent_path().extension() == ".journal")
                return true;
        }
        return false;
    }
};

TEST_F(UserSession, MakesAProjectSavesItReopensItAndRecoversWhatWasNotSaved) {
    start();
    shot(kStartTitle, "start_screen");
    click(kStartTitle, kHdVideoCard);
    ASSERT_TRUE(window_shown(kNewTitle)) << log();
    shot(kNewTitle, "new_composition");

    // Five steps: a text, its words typed on the canvas, a solid, two animations.
    click(kNewTitle, kNewTextHint);
    ASSERT_TRUE(shell::testing::double_click_x_window(kNewTitle, kTextOnCanvas.x, kTextOnCanvas.y));
    std::this_thread::sleep_for(500ms);
    key("a", {"Control_L"});
    ASSERT_TRUE(shell::testing::type_x_text("Hello Kinema"));
    key("Escape");
    const XPicture typed = shot(kNewTitle, "text_typed");
    click(kNewTitle, kLayerButton);
    click(kNewTitle, kNewSolidItem);
    click(kNewTitle, kFadeInCard);
    const XPicture faded = shot(kNewTitle, "solid_faded_in");
    click(kNewTitle, kPopCard);
    const XPicture all = shot(kNewTitle, "five_steps");
    EXPECT_GT(differing(typed, faded, kTimeline), 0.001) << "the solid is in the timeline";

    // Undo five steps: back to the empty composition; redo three: the text, its words and
    // the solid, without their animations.
    for (int i = 0; i < 5; ++i) key("z", {"Control_L"});
    const XPicture undone = shot(kNewTitle, "undone_five");
    for (int i = 0; i < 3; ++i) key("z", {"Control_L", "Shift_L"});
    click(kNewTitle, kEmptyTimeline);
    const XPicture redone = shot(kNewTitle, "redone_three");
    EXPECT_GT(differing(undone, redone, kTimeline), 0.001);
    EXPECT_GT(differing(all, redone, kCanvas), 0.0) << "the animations stay undone";

    // Save under a name, quit, and reopen it from the start screen's recent files.
    key("s", {"Control_L"});
    ASSERT_TRUE(window_shown("Save As")) << log();
    shot("Save As", "save_as");
    ASSERT_TRUE(shell::testing::type_x_text(project_.native()));
    key("Return");
    ASSERT_TRUE(eventually([&] { return fs::exists(project_); }, 10s)) << log();
    ASSERT_TRUE(window_shown(kSavedTitle)) << log();
    const XPicture saved = shot(kSavedTitle, "saved");
    key("q", {"Control_L"});
    ASSERT_EQ(startup::testing::exit_status_within(editor_, 20s), 0) << log();
    editor_ = -1;

    start();
    shot(kStartTitle, "start_again");
    click(kStartTitle, kFirstRecent);
    ASSERT_TRUE(window_shown(kSavedTitle)) << log();
    const XPicture reopened = shot(kSavedTitle, "reopened");
    EXPECT_LT(differing(saved, reopened, kCanvas), 0.001) << "the canvas shows what was saved";
    EXPECT_LT(differing(saved, reopened, kTimeline), 0.001) << "the timeline shows what was saved";

    // An edit left unsaved, the program killed once its autosave was written; the next start
    // brings the edit back.
    key("y", {"Control_L"});  // a new solid
    click(kSavedTitle, kEmptyTimeline);
    const XPicture edited = shot(kSavedTitle, "edited_unsaved");
    ASSERT_TRUE(eventually([&] { return journal_written(); }, 60s)) << "no autosave journal\n" << log();
    std::this_thread::sleep_for(2s);  // its recovery note beside it
    ::kill(editor_, SIGKILL);
    ::waitpid(editor_, nullptr, 0);
    editor_ = -1;

    // The start offers what was kept; its first answer, the one Return gives, opens it.
    start();
    ASSERT_TRUE(window_shown(kStartTitle)) << log();
    std::this_thread::sleep_for(2s);
    shot(kStartTitle, "recover_question");  // the question stands in front of the window
    ASSERT_TRUE(shell::testing::hover_x_window(kStartTitle, kQuestion.x, kQuestion.y));
    key("Return");
    if (!window_shown(kRecoveredTitle)) {
        shot(kStartTitle, "not_recovered");
        FAIL() << "the project did not come back\n" << log();
    }
    click(kRecoveredTitle, kEmptyTimeline);
    const XPicture recovered = shot(kRecoveredTitle, "recovered");
    EXPECT_LT(differing(edited, recovered, kCanvas), 0.001) << "the canvas shows the unsaved edit";
    EXPECT_LT(differing(edited, recovered, kTimeline), 0.001) << "the timeline shows the unsaved edit";
}

}  // namespace
