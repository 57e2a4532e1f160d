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
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "file_contents.hpp"
#include "program_runner.hpp"
#include "shell_command.hpp"
#include "x_grab.hpp"
#include "x_input.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using shell::testing::XPicture;
using startup::testing::click_at;
using startup::testing::eventually;
using startup::testing::Point;
using startup::testing::shown_window;

constexpr const char* kStartTitle = "Kinema Works";
constexpr const char* kNewTitle = "Untitled.bkinema";
constexpr const char* kSavedTitle = "session.bkinema";
constexpr const char* kRecoveredTitle = "session.bkinema (recovered)";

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
constexpr Point kImportItem{70, 714};
constexpr Point kProjectTab{138, 73};
constexpr Point kAddFirstFile{220, 315};
constexpr Point kExportButton{1389, 23};
constexpr Point kQuarterSize{569, 477};
constexpr Point kChooseWhere{952, 617};
constexpr Point kPngPictures{860, 262};
constexpr Point kChooseWhereBelowExports{952, 632};  // once an export is listed, for pictures

struct Area {
    int left, top, right, bottom;
};
// What the document shows: the canvas, and the timeline's first layers, below the ruler
// (whose bar of prepared frames grows as it likes) and above where notices show.
constexpr Area kCanvas{383, 116, 1034, 482};
constexpr Area kTimeline{0, 640, 1440, 760};

// The first frame of the movie at `movie`, scaled to the canvas's size, as 0xRRGGBB pixels.
std::optional<XPicture> first_frame(const fs::path& movie, const fs::path& raw) {
    const int width = kCanvas.right - kCanvas.left, height = kCanvas.bottom - kCanvas.top;
    const std::string command = "ffmpeg -v error -y -i '" + movie.native() +
                                "' -frames:v 1 -vf scale=" + std::to_string(width) + ":" + std::to_string(height) +
                                " -f rawvideo -pix_fmt rgb24 '" + raw.native() + "'";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    const std::string bytes = platform::testing::text_of(raw);
    if (bytes.size() != std::size_t(width) * height * 3) return std::nullopt;
    XPicture frame{width, height, {}};
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        frame.pixels.push_back(std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                               std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]));
    }
    return frame;
}

// The canvas of a window's picture, alone.
XPicture canvas_of(const XPicture& window) {
    XPicture canvas{kCanvas.right - kCanvas.left, kCanvas.bottom - kCanvas.top, {}};
    for (int y = kCanvas.top; y < kCanvas.bottom; ++y) {
        for (int x = kCanvas.left; x < kCanvas.right; ++x)
            canvas.pixels.push_back(window.pixels[std::size_t(y) * window.width + x]);
    }
    return canvas;
}

// The mean difference of the two pictures' channels, 0 to 255.
double mean_difference(const XPicture& a, const XPicture& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift : {0, 8, 16})
            sum += std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF));
    }
    return sum / double(a.pixels.size() * 3);
}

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

class UserSession : public startup::testing::ProgramUser {
protected:
    UserSession() : ProgramUser("kinema-session") {}

    const fs::path project_ = home_ / kSavedTitle;
    int step_ = 0;

    // The window once it shows something, saved as session_<step>_<name>.png.
    XPicture shot(const char* title, const std::string& name) {
        std::this_thread::sleep_for(700ms);  // what the last input changed is drawn
        auto picture = shown_window(title, "session_" + std::to_string(++step_) + "_" + name);
        EXPECT_TRUE(picture && !picture->blank()) << title << ": " << name << "\n" << log();
        return picture ? std::move(*picture) : XPicture{};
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
    click_at(kStartTitle, kHdVideoCard);
    ASSERT_TRUE(window_shown(kNewTitle)) << log();
    shot(kNewTitle, "new_composition");

    // Five steps: a text, its words typed on the canvas, a solid, two animations.
    click_at(kNewTitle, kNewTextHint);
    ASSERT_TRUE(shell::testing::double_click_x_window(kNewTitle, kTextOnCanvas.x, kTextOnCanvas.y));
    std::this_thread::sleep_for(500ms);
    key("a", {"Control_L"});
    ASSERT_TRUE(shell::testing::type_x_text("Hello Kinema"));
    key("Escape");
    const XPicture typed = shot(kNewTitle, "text_typed");
    click_at(kNewTitle, kLayerButton);
    click_at(kNewTitle, kNewSolidItem);
    click_at(kNewTitle, kFadeInCard);
    const XPicture faded = shot(kNewTitle, "solid_faded_in");
    click_at(kNewTitle, kPopCard);
    const XPicture all = shot(kNewTitle, "five_steps");
    EXPECT_GT(differing(typed, faded, kTimeline), 0.001) << "the solid is in the timeline";

    // Undo five steps: back to the empty composition; redo three: the text, its words and
    // the solid, without their animations.
    for (int i = 0; i < 5; ++i) key("z", {"Control_L"});
    const XPicture undone = shot(kNewTitle, "undone_five");
    for (int i = 0; i < 3; ++i) key("z", {"Control_L", "Shift_L"});
    click_at(kNewTitle, kEmptyTimeline);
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
    click_at(kStartTitle, kFirstRecent);
    ASSERT_TRUE(window_shown(kSavedTitle)) << log();
    const XPicture reopened = shot(kSavedTitle, "reopened");
    EXPECT_LT(differing(saved, reopened, kCanvas), 0.001) << "the canvas shows what was saved";
    EXPECT_LT(differing(saved, reopened, kTimeline), 0.001) << "the timeline shows what was saved";

    // A movie imported and placed, and the composition exported to H.264 at a quarter of its
    // size: the file reads back whole, and its first frame is what the canvas shows.
    const fs::path clip = home_ / "clip.mp4";
    ASSERT_EQ(std::system(("ffmpeg -v error -y -f lavfi -i testsrc=size=640x360:rate=30:duration=2 -f lavfi -i "
                           "sine=frequency=440:duration=2 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest '" +
                           clip.native() + "'")
                              .c_str()),
              0);
    click_at(kSavedTitle, kLayerButton);
    click_at(kSavedTitle, kImportItem);
    ASSERT_TRUE(window_shown("Open")) << log();
    ASSERT_TRUE(shell::testing::type_x_text(clip.native()));
    key("Return");
    std::this_thread::sleep_for(1s);
    click_at(kSavedTitle, kProjectTab);
    click_at(kSavedTitle, kAddFirstFile);
    click_at(kSavedTitle, kEmptyTimeline);
    const XPicture placed = shot(kSavedTitle, "movie_placed");
    const fs::path movie = home_ / "export.mp4";
    click_at(kSavedTitle, kExportButton);
    click_at(kSavedTitle, kQuarterSize);  // a quarter of the size, quick to render
    shot(kSavedTitle, "export");
    click_at(kSavedTitle, kChooseWhere);
    ASSERT_TRUE(window_shown("Save As")) << log();
    ASSERT_TRUE(shell::testing::type_x_text(movie.native()));
    key("Return");
    const std::string probe = "ffprobe -v error -show_entries stream=codec_name,width,height,nb_frames -of csv=p=0 '" +
                              movie.native() + "' 2>/dev/null";
    std::string streams;
    const bool exported = eventually(
        [&] {
            streams = platform::testing::run_command(probe).output;
            return streams.find("h264,480,270,300") != std::string::npos;
        },
        120s);
    ASSERT_TRUE(exported) << streams << "\n" << log();
    const auto frame = first_frame(movie, home_ / "frame.rgb");
    ASSERT_TRUE(frame);
    EXPECT_LT(mean_difference(*frame, canvas_of(placed)), 8.0) << "the movie's first frame is the canvas's";

    // The same as a sequence of PNG pictures, in a folder named after the composition.
    const fs::path pictures = home_ / "pictures";
    fs::create_directories(pictures);
    click_at(kSavedTitle, kExportButton);
    click_at(kSavedTitle, kPngPictures);
    click_at(kSavedTitle, kQuarterSize);
    shot(kSavedTitle, "export_pictures");
    click_at(kSavedTitle, kChooseWhereBelowExports);
    ASSERT_TRUE(window_shown("Find Directory")) << log();
    ASSERT_TRUE(shell::testing::type_x_text(pictures.native()));
    key("Return");
    const fs::path sequence = pictures / "Composition 1";
    const auto count = [&] {
        std::error_code error;
        std::size_t n = 0;
        for (auto it = fs::directory_iterator(sequence, error); !error && it != fs::directory_iterator(); ++it) ++n;
        return n;
    };
    ASSERT_TRUE(eventually([&] { return count() == 300 && fs::exists(sequence / "Composition 1_00300.png"); }, 120s))
        << count() << " pictures\n"
        << log();
    const std::string first = platform::testing::text_of(sequence / "Composition 1_00001.png");
    ASSERT_GT(first.size(), 24u);
    EXPECT_EQ(first.substr(1, 3), "PNG");
    EXPECT_EQ(first.substr(16, 8), std::string("\0\0\x01\xe0\0\0\x01\x0e", 8)) << "480 x 270";

    // An edit left unsaved, the program killed once its autosave was written; the next start
    // brings the edit back.
    key("y", {"Control_L"});  // a new solid
    click_at(kSavedTitle, kEmptyTimeline);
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
    click_at(kRecoveredTitle, kEmptyTimeline);
    const XPicture recovered = shot(kRecoveredTitle, "recovered");
    EXPECT_LT(differing(edited, recovered, kCanvas), 0.001) << "the canvas shows the unsaved edit";
    EXPECT_LT(differing(edited, recovered, kTimeline), 0.001) << "the timeline shows the unsaved edit";
}

}  // namespace
