// A motion designer's session with the real program on a virtual X display, through mouse
// and keys only: a composition from a start-screen card; a text typed on the canvas, a solid
// and an animation, undone and redone; then, in the advanced mode, a shape drawn with the
// pen that the text follows, a picture, keyframes eased in the graph, a wiggle expression, a
// mask, a blur and a glow, and the preview played. The project is saved, the program quit
// and started again, and the project reopened from the recent files; a sound and a movie
// are placed, and the composition exported as H.264 with sound and as PNG pictures. Last,
// an edit is left unsaved, the program killed once its autosave is due, and the work
// recovered at the next start. Every step's screen is saved.

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "document/package_reader.hpp"
#include "file_contents.hpp"
#include "program_runner.hpp"
#include "session_pictures.hpp"
#include "shell_command.hpp"
#include "x_grab.hpp"
#include "x_input.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using shell::testing::XPicture;
using startup::testing::Area;
using startup::testing::click_at;
using startup::testing::differing;
using startup::testing::drag_at;
using startup::testing::eventually;
using startup::testing::mean_difference;
using startup::testing::part_of;
using startup::testing::Point;
using startup::testing::press_key;
using startup::testing::scroll_at;
using startup::testing::window_ready;

using startup::testing::kHdVideoCard;
using startup::testing::kStartTitle;
constexpr const char* kNewTitle = startup::testing::kNewProjectTitle;
constexpr const char* kSavedTitle = "session.bkinema";
constexpr const char* kRecoveredTitle = "session.bkinema (recovered)";

// Where the 1440 x 900 window shows them.
constexpr Point kFirstRecent{462, 845};
constexpr Point kNewTextHint{808, 469};
constexpr Point kTextOnCanvas{705, 300};
constexpr Point kLayerButton{49, 581};
constexpr Point kNewSolidItem{100, 682};
constexpr Point kImportItem{70, 714};
constexpr Point kFadeInCard{78, 175};
constexpr Point kPopCard{78, 273};
constexpr Point kEmptyTimeline{700, 893};  // below the seventh layer
constexpr Point kQuestion{710, 411};  // the middle of a question the window asks
constexpr Point kAdvanced{1274, 23};
constexpr Point kPenTool{722, 69};
constexpr Point kSelectTool{326, 69};
constexpr Point kProjectTab{138, 73};
constexpr Point kEffectsTab{205, 73};
constexpr Point kFirstEffect{94, 197};
constexpr Point kEffectSearch{114, 120};
constexpr Point kKeyframesMode{169, 581};
constexpr Point kCurvesMode{254, 581};
constexpr Point kPlay{386, 533};
constexpr Point kRulerOneSecond{413, 617};
constexpr Point kRulerTwoSeconds{525, 617};
constexpr Point kRulerAfterTwoSeconds{539, 617};  // 2 s and 4 frames: a wiggle of 2 Hz is 0 at 2 s
// The inspector of a layer, scrolled to its top.
constexpr Point kAnimatePosition{1393, 203};
constexpr Point kAnimateOpacity{1393, 531};
constexpr Point kOpacityValue{1378, 556};
// The same, scrolled down by 20 notches to its masks and expression.
constexpr Point kNewMask{1279, 204};
constexpr Point kRotationChannel{1303, 287};
constexpr Point kExpressionText{1279, 365};
// The project panel's files, each with its "+" that places it.
constexpr Point kPlaceFirstFile{220, 315};
constexpr Point kPlaceSecondFile{220, 371};
constexpr Point kPlaceThirdFile{220, 427};
// The export window.
constexpr Point kExportButton{1389, 23};
constexpr Point kQuarterSize{569, 477};
constexpr Point kChooseWhere{952, 617};
constexpr Point kPngPictures{860, 262};
constexpr Point kChooseWhereBelowExports{952, 632};  // once an export is listed, for pictures

// The timeline's rows in the advanced mode: the layer row at `row` (1 at the top), on its
// name, its fold button and its parent whip.
constexpr Point layer_row(int row) { return {112, 651 + (row - 1) * 35}; }
constexpr Point fold_button(int row) { return {17, layer_row(row).y}; }
constexpr Point parent_whip(int row) { return {280, layer_row(row).y}; }
// The opacity row of the second layer, unfolded, and its first key's outgoing ease handle
// in the graph.
constexpr Point kSecondLayerOpacity{82, 830};
constexpr Point kFirstEaseHandle{379, 661};

// What the document shows: the canvas, and the timeline's first layers, below the ruler
// (whose bar of prepared frames grows as it likes) and above where notices show.
constexpr Area kCanvas{383, 116, 1034, 482};
constexpr Area kTimeline{0, 640, 1440, 760};
constexpr std::pair<int, int> kRulerBand{600, 640};
constexpr Area kGraph{300, 640, 1440, 900};
constexpr Area kDocumentState{110, 8, 420, 38};  // the title bar's name and "Edited", "Saved", ...

class UserSession : public startup::testing::ProgramUser {
protected:
    UserSession() : ProgramUser("kinema-session") {}

    const fs::path project_ = home_ / kSavedTitle;
    int step_ = 0;

    // The window once what the last input changed is drawn (or, `settle` false, after a
    // moment), saved as session_<step>_<name>.png.
    XPicture shot(const char* title, const std::string& name, bool settle = true) {
        std::optional<XPicture> picture;
        if (settle) {
            picture = startup::testing::settled_window(title, kRulerBand);
        } else {
            std::this_thread::sleep_for(700ms);
            picture = shell::testing::grab_x_window(title);
        }
        const std::string file =
            startup::testing::screenshot_dir() + "/session_" + std::to_string(++step_) + "_" + name + ".png";
        EXPECT_TRUE(picture && !picture->blank() && shell::testing::save_x_picture(*picture, file))
            << title << ": " << name << "\n"
            << log();
        return picture ? std::move(*picture) : XPicture{};
    }
    // The same, once `area` shows something else than it does in `before` (within 10 s).
    XPicture shot_changed(const char* title, const std::string& name, const XPicture& before, Area area) {
        const bool changed = eventually(
            [&] {
                const auto now = shell::testing::grab_x_window(title);
                return now && differing(before, *now, area) > 0;
            },
            10s);
        EXPECT_TRUE(changed) << name << ": nothing changed";
        return shot(title, name);
    }
    // A file dialog answered with `path`, once it is drawn.
    void choose_file(const char* dialog, const fs::path& path) {
        ASSERT_TRUE(startup::testing::window_ready(dialog)) << dialog << "\n" << log();
        ASSERT_TRUE(shell::testing::type_x_text(path.native()));
        press_key("Return");
        ASSERT_TRUE(startup::testing::window_gone(dialog)) << dialog;
    }
    // The file at `path` opened from the Layer menu's Import.
    void import_file(const char* title, const fs::path& path) {
        click_at(title, kLayerButton);
        click_at(title, kImportItem);
        choose_file("Open", path);
        std::this_thread::sleep_for(1s);  // the file read and listed
    }
    void ffmpeg(const std::string& arguments) {
        ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y " + arguments).c_str()), 0) << arguments;
    }
    // Whether an autosave journal of an open document holds a state, and the note beside it
    // names it, both written at `since` or later.
    bool journal_written(fs::file_time_type since = fs::file_time_type::min()) {
        std::error_code error;
        const auto newer = [&](const fs::path& file) {
            std::error_code missing;
            const fs::file_time_type at = fs::last_write_time(file, missing);
            return !missing && at >= since;
        };
        for (const auto& entry : fs::recursive_directory_iterator(data_ / KINEMA_APP_ID / "recovery", error)) {
            const fs::path& journal = entry.path().parent_path();
            if (entry.path().filename() == "state.json" && journal.extension() == ".journal" && newer(entry.path()) &&
                newer(fs::path(journal).replace_extension(".json")))
                return true;
        }
        return false;
    }
    // The loudest sample of the movie's sound from `from` for `seconds`, in decibels; none
    // when ffmpeg measured nothing.
    std::optional<double> loudest(const fs::path& movie, double from, double seconds) {
        const platform::testing::CommandResult measured = platform::testing::run_command(
            "ffmpeg -nostdin -v info -ss " + std::to_string(from) + " -t " + std::to_string(seconds) + " -i " +
            platform::testing::shell_quoted(movie) + " -vn -af volumedetect -f null - 2>&1");
        const auto at = measured.output.find("max_volume: ");
        if (measured.status != 0 || at == std::string::npos) return std::nullopt;
        return std::atof(measured.output.c_str() + at + 12);
    }
    // The exported movie's frame at `seconds` matches the canvas of `window` within the
    // codec's loss.
    void expect_frame_matches(const fs::path& movie, double seconds, const XPicture& window) {
        const auto frame =
            startup::testing::movie_frame(movie, seconds, kCanvas.width(), kCanvas.height(), home_ / "frame.rgb");
        ASSERT_TRUE(frame) << seconds;
        const XPicture canvas = part_of(window, kCanvas);
        EXPECT_LT(mean_difference(*frame, canvas), 8.0) << "the movie at " << seconds << " s";
        EXPECT_LT(startup::testing::largest_block_difference(*frame, canvas, 16), 24.0)
            << "nothing is missing from the movie at " << seconds << " s";
    }
};

const model::Layer* layer_named(const model::Composition& comp, const std::string& name) {
    for (const model::Layer& layer : comp.layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

// What the session made, as the saved project at `path` holds it, in a composition of
// `layers` layers.
void expect_saved_work(const fs::path& path, std::size_t layers) {
    const auto opened = document::read_project(path);
    ASSERT_TRUE(opened) << path;
    const model::Project& project = opened->loaded.project;
    ASSERT_EQ(project.comps.size(), 1u);
    const model::Composition& comp = project.comps[0];
    EXPECT_EQ(comp.layers.size(), layers);
    const model::Layer* text = layer_named(comp, "Hello Kinema");
    const model::Layer* shape = layer_named(comp, "Path");
    const model::Layer* solid = layer_named(comp, "Solid colour");
    ASSERT_TRUE(text && shape && solid && layer_named(comp, "picture"));
    EXPECT_EQ(text->parent, shape->id) << "the text follows the shape";
    EXPECT_FALSE(solid->transform.opacity.value.track() || solid->transform.scale.value.track())
        << "the solid's two animations stay undone";

    const model::Transform3& move = shape->transform;
    const auto* position = move.position.value.track();
    const auto* opacity = move.opacity.value.track();
    ASSERT_TRUE(position && opacity);
    EXPECT_EQ(position->keys().size(), 2u);
    ASSERT_EQ(opacity->keys().size(), 2u);
    EXPECT_DOUBLE_EQ(opacity->keys()[1].value, 0.4);
    EXPECT_NEAR(opacity->keys()[1].time, 2.0, 0.05);
    EXPECT_GT(opacity->keys()[0].ease_out.influence, 0.5) << "the ease was drawn out in the graph";
    ASSERT_TRUE(move.rotation.expr);
    EXPECT_EQ(move.rotation.expr->source, "wiggle(2, 30)");
    ASSERT_EQ(shape->masks.size(), 1u);
    const animation::Path* mask = shape->masks[0].path.constant();
    ASSERT_TRUE(mask && mask->vertices.size() == 4);
    for (const animation::Vertex& corner : mask->vertices) {
        // Inside what the pen drew: about (198, 71) to (640, 484) in the layer's units.
        EXPECT_TRUE(corner.point.x > 198 && corner.point.x < 640 && corner.point.y > 71 && corner.point.y < 484)
            << "a corner of the mask at " << corner.point.x << ", " << corner.point.y << " lies off the shape";
    }
    ASSERT_EQ(shape->effects.size(), 2u);
    EXPECT_EQ(model::effect_kind_id(shape->effects[0].effect), "blur");
    EXPECT_EQ(model::effect_kind_id(shape->effects[1].effect), "glow");
}

TEST_F(UserSession, MakesAnimatesSavesReopensExportsAndRecoversAProject) {
    start();
    shot(kStartTitle, "start_screen");
    click_at(kStartTitle, kHdVideoCard);
    ASSERT_TRUE(window_ready(kNewTitle)) << log();
    const XPicture empty = shot(kNewTitle, "new_composition");

    // Five steps: a text, its words typed on the canvas, a solid, two animations.
    click_at(kNewTitle, kNewTextHint);
    ASSERT_TRUE(shell::testing::double_click_x_window(kNewTitle, kTextOnCanvas.x, kTextOnCanvas.y));
    std::this_thread::sleep_for(500ms);
    press_key("a", {"Control_L"});
    ASSERT_TRUE(shell::testing::type_x_text("Hello Kinema"));
    press_key("Escape");
    const XPicture typed = shot(kNewTitle, "text_typed");
    click_at(kNewTitle, kLayerButton);
    click_at(kNewTitle, kNewSolidItem);
    click_at(kNewTitle, kFadeInCard);
    const XPicture faded = shot_changed(kNewTitle, "solid_faded_in", typed, kTimeline);
    click_at(kNewTitle, kPopCard);
    click_at(kNewTitle, kEmptyTimeline);  // nothing selected, so that only the layers show
    const XPicture all = shot(kNewTitle, "five_steps");
    EXPECT_GT(differing(typed, faded, kTimeline), 0.001) << "the solid is in the timeline";

    // Undo five steps: back to the empty composition; redo three: the text, its words and
    // the solid, without their animations.
    for (int i = 0; i < 5; ++i) press_key("z", {"Control_L"});
    const XPicture undone = shot_changed(kNewTitle, "undone_five", all, kTimeline);
    EXPECT_LT(differing(empty, undone, kCanvas), 0.001) << "five undone steps give the empty composition back";
    EXPECT_LT(differing(empty, undone, kTimeline), 0.001);
    for (int i = 0; i < 3; ++i) press_key("z", {"Control_L", "Shift_L"});
    click_at(kNewTitle, kEmptyTimeline);
    const XPicture redone = shot_changed(kNewTitle, "redone_three", undone, kTimeline);
    EXPECT_GT(differing(undone, redone, kTimeline), 0.001);
    EXPECT_GT(differing(all, redone, kCanvas), 0.0) << "the animations stay undone";
    ASSERT_FALSE(HasFatalFailure()) << "a step of the first layers failed";

    // The advanced mode: the solid sent to the back, then a shape drawn with the pen, which
    // the text follows, and a picture.
    click_at(kNewTitle, kAdvanced);
    click_at(kNewTitle, layer_row(1));  // the solid
    press_key("bracketleft", {"Control_L", "Shift_L"});
    click_at(kNewTitle, kEmptyTimeline);  // with nothing selected the pen draws a new shape
    click_at(kNewTitle, kPenTool);
    for (const Point corner : {Point{450, 150}, Point{560, 140}, Point{600, 260}, Point{470, 280}, Point{450, 150}})
        click_at(kNewTitle, corner);
    click_at(kNewTitle, kSelectTool);
    drag_at(kNewTitle, parent_whip(2), layer_row(1));  // the text onto the shape
    const XPicture drawn = shot_changed(kNewTitle, "shape_drawn_text_follows", redone, kCanvas);
    EXPECT_GT(differing(redone, drawn, kCanvas), 0.01) << "the shape and the text show";
    const fs::path picture = home_ / "picture.png";
    ffmpeg("-f lavfi -i smptebars=size=320x240 -frames:v 1 " + platform::testing::shell_quoted(picture));
    import_file(kNewTitle, picture);
    click_at(kNewTitle, kProjectTab);
    click_at(kNewTitle, kPlaceFirstFile);

    // The shape's position and opacity keyed at 0 s and 2 s: dragged on the canvas, and typed.
    click_at(kNewTitle, layer_row(2));
    click_at(kNewTitle, kAnimatePosition);
    click_at(kNewTitle, kAnimateOpacity);
    click_at(kNewTitle, kRulerTwoSeconds);
    drag_at(kNewTitle, {520, 210}, {620, 330});
    click_at(kNewTitle, kOpacityValue);
    press_key("a", {"Control_L"});
    ASSERT_TRUE(shell::testing::type_x_text("40"));
    press_key("Return");
    const XPicture keyed = shot_changed(kNewTitle, "shape_keyed", drawn, kCanvas);
    EXPECT_GT(differing(drawn, keyed, kCanvas), 0.01) << "the shape and the text moved";

    // The opacity's first key eased in the graph: its handle drawn out.
    click_at(kNewTitle, kCurvesMode);
    click_at(kNewTitle, fold_button(2));
    click_at(kNewTitle, kSecondLayerOpacity);
    const XPicture graph = shot(kNewTitle, "opacity_graph");
    drag_at(kNewTitle, kFirstEaseHandle, {kFirstEaseHandle.x + 90, kFirstEaseHandle.y});
    const XPicture eased = shot_changed(kNewTitle, "opacity_eased", graph, kGraph);
    EXPECT_GT(differing(graph, eased, kGraph), 0.001) << "the curve changed";

    // A wiggle on the rotation, written as an expression, and a mask.
    scroll_at(kNewTitle, {1230, 400}, 20);
    click_at(kNewTitle, kRotationChannel);
    click_at(kNewTitle, kExpressionText);
    ASSERT_TRUE(shell::testing::type_x_text("wiggle(2, 30)"));
    click_at(kNewTitle, kRulerAfterTwoSeconds);
    const XPicture wiggled = shot_changed(kNewTitle, "wiggle", eased, kCanvas);
    EXPECT_GT(differing(eased, wiggled, kCanvas), 0.01) << "the shape and the text turned";
    click_at(kNewTitle, kNewMask);
    const XPicture masked = shot_changed(kNewTitle, "mask", wiggled, kCanvas);
    EXPECT_GT(differing(wiggled, masked, kCanvas), 0.001) << "the shape lost its edges";

    // A blur and a glow from the effects panel, the second found by its name.
    click_at(kNewTitle, kEffectsTab);
    click_at(kNewTitle, kFirstEffect);  // "Blur"
    click_at(kNewTitle, kEffectSearch);
    ASSERT_TRUE(shell::testing::type_x_text("Glow"));
    std::this_thread::sleep_for(500ms);
    click_at(kNewTitle, kFirstEffect);
    const XPicture effects = shot_changed(kNewTitle, "blur_and_glow", masked, kCanvas);
    EXPECT_GT(differing(masked, effects, kCanvas), 0.01) << "the shape is blurred";
    ASSERT_FALSE(HasFatalFailure()) << "a step of the animation failed";

    // The preview plays: its frames change as it goes, with nothing selected whose outline
    // could move instead.
    click_at(kNewTitle, kEmptyTimeline);
    click_at(kNewTitle, kPlay);
    const XPicture playing = shot(kNewTitle, "playing", false);
    const XPicture later = shot(kNewTitle, "playing_later", false);
    click_at(kNewTitle, kPlay);
    EXPECT_GT(differing(playing, later, kCanvas), 0.001) << "the preview stood still";

    // Save under a name, quit, and reopen it from the start screen's recent files; the graph
    // folded away, the playhead at the start and nothing selected, as a reopened project
    // shows it.
    click_at(kNewTitle, kKeyframesMode);
    click_at(kNewTitle, fold_button(2));
    click_at(kNewTitle, kEmptyTimeline);
    press_key("Home");
    press_key("s", {"Control_L"});
    choose_file("Save As", project_);
    ASSERT_TRUE(eventually([&] { return fs::exists(project_); }, 10s)) << log();
    ASSERT_TRUE(window_ready(kSavedTitle)) << log();
    const XPicture saved = shot(kSavedTitle, "saved");
    expect_saved_work(project_, 4);
    press_key("q", {"Control_L"});
    ASSERT_EQ(startup::testing::exit_status_within(editor_, 20s), 0) << log();
    editor_ = -1;
    EXPECT_FALSE(journal_written()) << "a saved project leaves nothing to recover";

    start();
    shot(kStartTitle, "start_again");
    click_at(kStartTitle, kFirstRecent);
    ASSERT_TRUE(window_ready(kSavedTitle)) << log();
    const XPicture reopened = shot(kSavedTitle, "reopened");
    EXPECT_LT(differing(saved, reopened, kCanvas), 0.001) << "the canvas shows what was saved";
    EXPECT_LT(differing(saved, reopened, kTimeline), 0.001) << "the timeline shows what was saved";
    ASSERT_FALSE(HasFatalFailure()) << "saving or reopening failed";

    // A sound and a movie placed, the movie just above the solid.
    const fs::path tone = home_ / "tone.wav";
    const fs::path clip = home_ / "clip.mp4";
    ffmpeg("-f lavfi -i sine=frequency=440:duration=3 " + platform::testing::shell_quoted(tone));
    ffmpeg("-f lavfi -i testsrc=size=640x360:rate=30:duration=2 -c:v libx264 -pix_fmt yuv420p " +
           platform::testing::shell_quoted(clip));
    import_file(kSavedTitle, tone);
    import_file(kSavedTitle, clip);
    click_at(kSavedTitle, kProjectTab);
    click_at(kSavedTitle, kPlaceSecondFile);
    click_at(kSavedTitle, kPlaceThirdFile);
    click_at(kSavedTitle, layer_row(1));
    press_key("bracketleft", {"Control_L", "Shift_L"});
    press_key("bracketright", {"Control_L"});
    click_at(kSavedTitle, kEmptyTimeline);
    press_key("Home");
    const XPicture placed = shot_changed(kSavedTitle, "sound_and_movie_placed", reopened, kCanvas);
    click_at(kSavedTitle, kRulerOneSecond);
    click_at(kSavedTitle, kEmptyTimeline);
    const XPicture one_second = shot_changed(kSavedTitle, "at_one_second", placed, kCanvas);
    press_key("Home");

    // The composition exported to H.264 with its sound at a quarter of its size: the file
    // reads back whole, its frames are what the canvas showed, and it sounds for the 3 s the
    // sound lasts.
    const fs::path movie = home_ / "export.mp4";
    click_at(kSavedTitle, kExportButton);
    click_at(kSavedTitle, kQuarterSize);  // a quarter of the size, quick to render
    shot(kSavedTitle, "export");
    click_at(kSavedTitle, kChooseWhere);
    choose_file("Save As", movie);
    const std::string probe = "ffprobe -v error -show_entries stream=codec_name,width,height,nb_frames -of csv=p=0 " +
                              platform::testing::shell_quoted(movie) + " 2>/dev/null";
    std::string streams;
    const bool exported = eventually(
        [&] {
            streams = platform::testing::run_command(probe).output;
            return streams.find("h264,480,270,300") != std::string::npos;
        },
        120s);
    ASSERT_TRUE(exported) << streams << "\n" << log();
    EXPECT_NE(streams.find("aac"), std::string::npos) << streams;
    const std::optional<double> tone_level = loudest(movie, 0.5, 2), after_tone = loudest(movie, 4, 5);
    ASSERT_TRUE(tone_level && after_tone) << "the sound could not be measured";
    EXPECT_GT(*tone_level, -30) << "the tone sounds";
    EXPECT_LT(*after_tone, -60) << "and ends after 3 s";
    expect_frame_matches(movie, 0, placed);
    expect_frame_matches(movie, 1, one_second);

    // The same as a sequence of PNG pictures, in a folder named after the composition.
    const fs::path pictures = home_ / "pictures";
    fs::create_directories(pictures);
    click_at(kSavedTitle, kExportButton);
    click_at(kSavedTitle, kPngPictures);
    click_at(kSavedTitle, kQuarterSize);
    shot(kSavedTitle, "export_pictures");
    click_at(kSavedTitle, kChooseWhereBelowExports);
    choose_file("Find Directory", pictures);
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

    // An edit left unsaved, the program killed once its autosave kept it (the title bar then
    // says so, and the journal and its note are newer than the edit); the next start brings
    // the edit back.
    press_key("y", {"Control_L"});  // a new solid
    click_at(kSavedTitle, kEmptyTimeline);
    const XPicture edited = shot(kSavedTitle, "edited_unsaved");
    const fs::file_time_type edited_at = fs::file_time_type::clock::now();
    const bool kept = eventually(
        [&] {
            const auto now = shell::testing::grab_x_window(kSavedTitle);
            return now && differing(edited, *now, kDocumentState) > 0 && journal_written(edited_at);
        },
        90s);
    ASSERT_TRUE(kept) << "the edit was not kept safe\n" << log();
    shot(kSavedTitle, "edit_kept_safe");
    ::kill(editor_, SIGKILL);
    ::waitpid(editor_, nullptr, 0);
    editor_ = -1;

    // The start offers what was kept; its first answer, the one Return gives, opens it.
    start();
    ASSERT_TRUE(window_ready(kStartTitle)) << log();
    std::this_thread::sleep_for(2s);
    shot(kStartTitle, "recover_question");  // the question stands in front of the window
    ASSERT_TRUE(shell::testing::hover_x_window(kStartTitle, kQuestion.x, kQuestion.y));
    press_key("Return");
    if (!window_ready(kRecoveredTitle)) {
        shot(kStartTitle, "not_recovered");
        FAIL() << "the project did not come back\n" << log();
    }
    click_at(kRecoveredTitle, kEmptyTimeline);
    const XPicture recovered = shot(kRecoveredTitle, "recovered");
    EXPECT_LT(differing(edited, recovered, kCanvas), 0.001) << "the canvas shows the unsaved edit";
    EXPECT_LT(differing(edited, recovered, kTimeline), 0.001) << "the timeline shows the unsaved edit";

    // Saved, the recovered project goes back to its file, with the sound, the movie and the
    // new solid beside the work.
    press_key("s", {"Control_L"});
    ASSERT_TRUE(window_ready(kSavedTitle)) << log();
    shot(kSavedTitle, "recovered_saved");
    expect_saved_work(project_, 7);
}

}  // namespace
