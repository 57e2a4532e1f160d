#pragma once
// What the editor's commands need of the window and the application around the editor
// beyond the documents' own needs: the viewer canvas, the guided tour, preferences, the
// advanced mode, sheets, sticky toasts and the on-device models. The editor's window implements it; tests give a recording fake.
// Every call comes on the main thread, inside an update of the editor.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "canvas/view_math.hpp"
#include "document/find_moved_files.hpp"
#include "document/sessions/document_host.hpp"
#include "model/project.hpp"
#include "platform/geometry/point.hpp"
#include "platform/job_thread.hpp"
#include "render/follow_job.hpp"
#include "render/preview_renderer.hpp"

namespace editor {

struct Editor;
class EditorHost;

// Work that runs later inside an update of the editor; dropped unrun when it is gone.
using EditorStep = std::function<void(Editor&, EditorHost&)>;

// A poster that any thread may call to run a step inside an update of the editor; it never
// blocks, and a step posted after the editor is gone is dropped.
using EditorPoster = std::function<void(EditorStep)>;

// Follows a follow-movement job's points through its frames; runs on the job's own thread.
using FollowRoutine = std::function<render::FollowOutcome(render::FollowJob, render::FollowProgress&)>;

// A point or a size in the viewer's viewport, logical pixels.
using ViewerPoint = platform::geometry::Point;

// What the open prompt offers.
struct OpenPrompt {
    bool files = true;
    bool folders = false;
    bool several = false;
    std::optional<std::string> prompt;  // the prompt's text
    bool operator==(const OpenPrompt&) const = default;
};

// The paths the open prompt answered; none when it was cancelled or failed.
using PathsAnswer = std::function<void(Editor&, EditorHost&, std::vector<std::filesystem::path>)>;

// The composition sheet's modes.
enum class CompSheetMode : std::uint8_t { NewProject = 0, NewComposition = 1, CompositionSettings = 2 };

// A frame to render and write as a PNG picture.
struct FrameToSave {
    std::shared_ptr<const model::Project> project;  // the document's current step
    std::uint64_t comp = 0;
    double time = 0;  // the playhead, seconds
    std::filesystem::path path;
    // The folder of the document's file when the frame was asked for: its relatively linked
    // files are found there.
    std::optional<std::filesystem::path> folder;
};

// Missing files of a document to look for in folders.
struct MovedFilesSearch {
    std::uint32_t session = 0;  // the document's session number
    std::vector<document::MissingReference> missing;
    std::vector<std::filesystem::path> folders;
};

// A checklist tour of a guided task.
struct ChecklistTour {
    std::string id;
    std::string title;
    std::vector<std::pair<std::string, std::string>> steps;  // key, text
    bool operator==(const ChecklistTour&) const = default;
};

class EditorHost : public document::DocumentHost {
public:
    // The viewer canvas. A zoom change keeps the zoom within the canvas's limits and the
    // content under `anchor` (viewport pixels) in place; every change puts the canvas in
    // manual mode and asks it to redraw.
    virtual void zoom_viewer_by(double factor, ViewerPoint anchor) = 0;
    virtual void set_viewer_zoom(double zoom, ViewerPoint anchor) = 0;
    virtual void pan_viewer_by(double dx, double dy) = 0;
    virtual ViewerPoint viewer_size() const = 0;  // the viewport, each side at least 1
    // The window position of the canvas element; none before it was laid out.
    virtual std::optional<ViewerPoint> viewer_origin() const = 0;
    // How the canvas shows the composition (viewport pixels from composition units); none
    // before it painted.
    virtual std::optional<canvas::surface::ViewTransform> viewer_view() const = 0;

    // The canvas's zoom times the window's display scale factor: device pixels per
    // composition unit.
    virtual double viewer_pixel_zoom() const = 0;
    // Asks the viewer canvas to present its frame again.
    virtual void redraw_viewer() = 0;

    // Background jobs of the editor: the poster of their answers, the starter of their
    // threads, and the follow-movement routine (drawing with the window's render services).
    virtual EditorPoster editor_poster() = 0;
    virtual platform::ThreadStarter job_thread_starter() = 0;
    virtual FollowRoutine follow_routine() = 0;

    // Starts a preview render thread "kinema-render", drawing on the GPU when the
    // preferences allow it; the editor keeps it. Null when no thread could be started.
    virtual std::unique_ptr<render::PreviewWorker> start_preview_worker() = 0;

    // Opens the render sheet of the current document on the window.
    virtual void open_render_sheet() = 0;

    // Asks the window to enter or leave full screen.
    virtual void toggle_full_screen() = 0;

    // The guided tour overlay.
    virtual bool tour_running() const = 0;
    virtual void end_tour() = 0;

    // The "New keyframes move" preference: 0 linear, 1 bezier, 2 hold out; any other
    // stored value counts as 1.
    virtual std::uint8_t default_ease() const = 0;

    // The application-wide advanced-mode flag; false while it was never set.
    virtual bool advanced_mode() const = 0;
    // Stores the advanced-mode preference and applies it at once.
    virtual void set_advanced_preference(bool on) = 0;

    // Opens the wiggler sheet, bound to this editor, on the window.
    virtual void open_wiggler(double frequency, double amount) = 0;

    // Playback began: the viewer canvas keeps asking for frames and redraws.
    virtual void playback_began() = 0;
    // Invokes `kinema::Export` on the window, as its key binding does.
    virtual void invoke_export() = 0;
    // After `delay`, the guided-tour overlay points at the element `target` with this hint.
    virtual void show_tour_hint(std::string target, std::string title, std::string tip,
                                std::chrono::milliseconds delay) = 0;
    // A toast that stays until the user dismisses it.
    virtual void show_sticky_toast(std::string text) = 0;

    // The model and its files are on the machine.
    virtual bool model_installed(std::string_view model_id) const = 0;
    // The model manager is up and knows at least one model.
    virtual bool model_manager_ready() const = 0;
    // Runs `step` once the cut-out model is on the machine: at once when it is, else after
    // the user agreed to fetch it and it arrived; dropped otherwise.
    virtual void with_people_model(EditorStep step) = 0;
    // The same for the cut-out's subject model.
    virtual void with_subject_model(EditorStep step) = 0;

    // The open prompt; `answered` runs inside an update of the editor, with no paths when the
    // prompt was cancelled or failed.
    virtual void ask_open_paths(OpenPrompt options, PathsAnswer answered) = 0;
    // Opens the composition sheet in `mode`; its confirmation comes back as
    // `confirm_comp_sheet` (editor/commands/comp_sheet.hpp).
    virtual void open_comp_sheet(CompSheetMode mode) = 0;
    // Renders and writes the frame in the background, then hands the outcome to
    // `report_saved_frame` (editor/commands/background_answers.hpp).
    virtual void save_frame_picture(FrameToSave frame) = 0;
    // Looks for the missing files in the folders in the background, then hands what it found
    // to `apply_found_files` (editor/commands/relink_results.hpp).
    virtual void look_for_moved_files(MovedFilesSearch search) = 0;
    // A window prompt with a detail line below its message; otherwise as `ask`.
    virtual void ask_in_window(std::string message, std::string detail, std::vector<std::string> answers,
                               std::function<void(std::optional<std::size_t>)> answered) = 0;
    // The "show_guides" preference; on while no preferences were loaded.
    virtual bool show_guides() const = 0;
    // Sets the application's running tour, replacing any other.
    virtual void start_checklist_tour(ChecklistTour tour) = 0;
};

}  // namespace editor
