/*
 * Plays the window's part for an `Editor`, so commands can run in a test without one. Calls that
 * the document host also has are forwarded to `documents`; the rest are recorded in, or answered
 * from, public fields that a test reads or sets beforehand. An attached editor adds its own drag
 * and viewer picture to those answers. Work and questions handed to the editor side are stored,
 * not run: posted steps wait for `run_posted_steps`, and the callbacks of prompts and model
 * requests wait until the test calls them. Each preview worker shares a `RenderLog` with the host,
 * so its requests stay readable after the worker is gone.
 */
#pragma once
// An editor host that records what the commands ask of the window and the application.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/testing/fake_host.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::testing {

// What one preview worker was asked and what it hands back; outlives the worker.
struct RenderLog {
    // One inner vector per post, so a post of no requests still shows up, as an empty entry.
    std::vector<std::vector<render::RenderRequest>> posted;  // every post, in order
    // A test fills this before the editor polls; `receive` empties it, so each result is delivered
    // once.
    std::vector<render::RenderResult> results;  // handed out by the next receive
    bool released = false;  // the editor let the worker go
};

// A preview worker without a thread: it records the requests and gives the queued results.
class RecordingWorker final : public render::PreviewWorker {
public:
    // The log must not be null: every method, the destructor included, writes through it
    // unchecked.
    explicit RecordingWorker(std::shared_ptr<RenderLog> log) : log_(std::move(log)) {}
    ~RecordingWorker() override { log_->released = true; }
    // Copies would share one log, and the first of them to be destroyed would mark it released
    // while another still lived.
    RecordingWorker(const RecordingWorker&) = delete;
    RecordingWorker& operator=(const RecordingWorker&) = delete;

    // Earlier posts stay in the log rather than being dropped, so a test sees every request set
    // and not just the last one pending.
    void replace_pending(std::vector<render::RenderRequest> requests) override {
        log_->posted.push_back(std::move(requests));
    }
    std::vector<render::RenderResult> receive() override { return std::exchange(log_->results, {}); }

private:
    std::shared_ptr<RenderLog> log_;
};

class FakeEditorHost : public EditorHost {
public:
    struct TourHint {
        std::string target;
        std::string title;
        std::string tip;
        std::chrono::milliseconds delay{0};
        bool operator==(const TourHint&) const = default;
    };

    // The document host's side, recorded by the document tests' fake.
    document::testing::FakeHost documents;
    // The editor this host's window shows: its drag and viewer frame answer for the
    // window's; without one the document fake answers.
    Editor* editor = nullptr;

    void notify() override { documents.notify(); }
    void playback_ended() override { documents.playback_ended(); }
    // The editor's drag is reset too, because `drag_in_progress` stays true as long as either side
    // reports one.
    void drop_canvas_gesture() override {
        documents.drop_canvas_gesture();
        if (editor) editor->drag.reset();
    }
    // An attached editor without a drag does not settle the answer: the document fake is still
    // asked, so a test can stage a gesture on either side.
    bool drag_in_progress() const override {
        return (editor && editor->drag.has_value()) || documents.drag_in_progress();
    }
    std::optional<std::uint64_t> text_editing_layer() const override { return documents.text_editing_layer(); }
    void leave_text_editing() override { documents.leave_text_editing(); }
    void clear_viewer_frame() override {
        documents.clear_viewer_frame();
        if (editor) editor->viewer_frame->clear();
    }
    void clear_view_state() override { documents.clear_view_state(); }
    void clear_region_of_interest() override { documents.clear_region_of_interest(); }
    void close_popups() override { documents.close_popups(); }
    void drop_reveal_request() override { documents.drop_reveal_request(); }
    void refresh_all_windows() override { documents.refresh_all_windows(); }
    void fit_viewer() override { documents.fit_viewer(); }
    void show_start_screen_view() override { documents.show_start_screen_view(); }
    void advance_running_tour(std::string_view tour, std::string_view step) override {
        documents.advance_running_tour(tour, step);
    }
    // Here an attached editor decides alone. If it has no picture the result is empty, with no
    // fallback to the document fake, unlike `drag_in_progress`.
    std::optional<document::ViewerPicture> viewer_frame() const override {
        return editor ? viewer_picture(*editor) : documents.viewer_frame();
    }
    void show_toast(std::string text) override { documents.show_toast(std::move(text)); }
    void ask(std::string message, std::vector<std::string> answers,
             std::function<void(std::optional<std::size_t>)> answered) override {
        documents.ask(std::move(message), std::move(answers), std::move(answered));
    }
    void ask_save_path(std::filesystem::path folder, std::string name,
                       std::function<void(std::optional<std::filesystem::path>)> chosen) override {
        documents.ask_save_path(std::move(folder), std::move(name), std::move(chosen));
    }
    void run_in_background(std::function<std::function<void()>()> work) override {
        documents.run_in_background(std::move(work));
    }
    document::MainPoster poster() override { return documents.poster(); }
    void start_imports(std::uint32_t session_number, std::vector<std::filesystem::path> paths,
                       bool place_as_layers) override {
        documents.start_imports(session_number, std::move(paths), place_as_layers);
    }
    document::EditClock::time_point now() const override { return documents.now(); }
    std::int64_t wall_seconds() const override { return documents.wall_seconds(); }
    document::DocumentPreferences preferences() const override { return documents.preferences(); }
    std::optional<std::filesystem::path> data_folder() const override { return documents.data_folder(); }

    // Both zoom calls go into one list, which keeps their order relative to each other: a zoom by
    // 2 is stored as {true, 2, anchor}, a zoom to 2 as {false, 2, anchor}. Neither changes
    // `pixel_zoom` or `view`, so a test that needs the zoom to take effect sets those fields
    // itself.
    void zoom_viewer_by(double factor, ViewerPoint anchor) override { zooms.push_back({true, factor, anchor}); }
    void set_viewer_zoom(double zoom, ViewerPoint anchor) override { zooms.push_back({false, zoom, anchor}); }
    void pan_viewer_by(double dx, double dy) override { pans.push_back({dx, dy}); }
    // The viewer's geometry is whatever the test put in these fields; pans and zooms asked for do
    // not move it.
    ViewerPoint viewer_size() const override { return viewport; }
    std::optional<ViewerPoint> viewer_origin() const override { return canvas_origin; }
    std::optional<canvas::surface::ViewTransform> viewer_view() const override { return view; }
    double viewer_pixel_zoom() const override { return pixel_zoom; }
    void redraw_viewer() override { ++viewer_redraws; }
    // The log goes into `workers` first and the new worker gets the same one. The host's share
    // keeps it alive, so `released` can be read once the editor has destroyed the worker.
    std::unique_ptr<render::PreviewWorker> start_preview_worker() override {
        workers.push_back(std::make_shared<RenderLog>());
        return std::make_unique<RecordingWorker>(workers.back());
    }
    void open_render_sheet() override { ++render_sheets; }
    void toggle_full_screen() override { ++full_screen_toggles; }
    bool tour_running() const override { return touring; }
    // Counts every call, even when no tour was running, so a needless call is visible as well.
    void end_tour() override {
        touring = false;
        ++tours_ended;
    }

    std::uint8_t default_ease() const override { return ease; }
    bool advanced_mode() const override { return advanced; }
    // The counter also grows when the value does not change, which lets a test tell a repeated
    // setting from none at all.
    void set_advanced_preference(bool on) override {
        advanced = on;
        ++advanced_preference_sets;
    }
    void open_wiggler(double frequency, double amount) override { wigglers.emplace_back(frequency, amount); }
    void playback_began() override { ++playbacks_begun; }
    void invoke_export() override { ++exports_invoked; }
    void show_tour_hint(std::string target, std::string title, std::string tip,
                        std::chrono::milliseconds delay) override {
        tour_hints.push_back({std::move(target), std::move(title), std::move(tip), delay});
    }
    void show_sticky_toast(std::string text) override { sticky_toasts.push_back(std::move(text)); }
    // Only the id "people" can be reported as installed; for every other id the answer is false,
    // whatever `people_installed` says.
    bool model_installed(std::string_view model_id) const override {
        return model_id == "people" && people_installed;
    }
    bool model_manager_ready() const override { return manager_ready; }
    // The step is kept even when `people_installed` is true, and `run_posted_steps` does not reach
    // it; a test that wants it to happen calls it from the list.
    void with_people_model(EditorStep step) override { waiting_for_model.push_back(std::move(step)); }
    void with_subject_model(EditorStep step) override { waiting_for_subject.push_back(std::move(step)); }
    // Nothing is chosen here: the command's continuation sits in `answered` until the test calls
    // it with the paths it wants to give.
    void ask_open_paths(OpenPrompt options, PathsAnswer answered) override {
        open_prompts.push_back({std::move(options), std::move(answered)});
    }
    void open_comp_sheet(CompSheetMode mode) override { comp_sheets.push_back(mode); }
    void save_frame_picture(FrameToSave frame) override { saved_frames.push_back(std::move(frame)); }
    void look_for_moved_files(MovedFilesSearch search) override { moved_file_searches.push_back(std::move(search)); }
    void ask_in_window(std::string message, std::string detail, std::vector<std::string> answers,
                       std::function<void(std::optional<std::size_t>)> answered) override {
        window_prompts.push_back({std::move(message), std::move(detail), std::move(answers), std::move(answered)});
    }
    bool show_guides() const override { return guides; }
    void start_checklist_tour(ChecklistTour tour) override { checklist_tours.push_back(std::move(tour)); }
    // A set `poster_instead` wins even if the poster inside it is empty, which is how a test hands
    // out a poster that cannot be called. The recording poster holds a pointer to this host, so
    // the host has to outlive every poster it gave out.
    EditorPoster editor_poster() override {
        if (poster_instead) return *poster_instead;
        return [this](EditorStep step) {
            // Posters may be called from job threads while the test's thread drains the list, so
            // both sides take this mutex.
            const std::lock_guard lock(posted_mutex);
            posted_steps.push_back(std::move(step));
        };
    }
    // `start_thread` is looked up when a thread is asked for, not when the starter is handed out,
    // so a test can set it afterwards and still affect starters already given away. Without it the
    // body has finished by the time the starter returns, and the start counts as a success.
    platform::ThreadStarter job_thread_starter() override {
        return [this](std::string name, std::function<void()> body) -> tl::expected<void, std::string> {
            // Copied, not moved, because the name may still be passed on to `start_thread` in the
            // next statement.
            job_thread_names.push_back(name);
            if (start_thread) return start_thread(std::move(name), std::move(body));
            body();
            return {};
        };
    }
    FollowRoutine follow_routine() override { return follower; }

    // Runs the steps posted to the editor, in order, until none is left; without an editor
    // they are dropped.
    void run_posted_steps() {
        // Repeats because a step may post further steps. With A and B waiting and A posting C, the
        // first round runs A and B, the second runs C, and the third finds nothing and returns. A
        // step that posts another each time would keep this going for ever.
        for (;;) {
            std::vector<EditorStep> steps;
            {
                // The lock covers only the swap. Running the steps under it would deadlock as soon
                // as one of them posted, since the poster takes the same mutex, which is not
                // recursive.
                const std::lock_guard lock(posted_mutex);
                steps.swap(posted_steps);
            }
            if (steps.empty()) return;
            // Without an editor the batch is still taken off the list, so the loop ends.
            for (const EditorStep& step : steps)
                if (editor) step(*editor, *this);
        }
    }

    // What the commands showed and asked for.
    const std::vector<std::string>& toasts() const { return documents.toasts; }
    const std::vector<std::pair<std::string, std::string>>& tour_steps() const { return documents.tour_steps; }

    // A viewer zoom asked for: by a factor or to a zoom, about an anchor.
    struct Zoom {
        // Tells how to read `value`: true for a factor, false for the zoom to reach.
        bool relative = false;
        double value = 0;
        ViewerPoint anchor;
        bool operator==(const Zoom&) const = default;
    };
    std::vector<Zoom> zooms;
    std::vector<ViewerPoint> pans;
    ViewerPoint viewport{800, 600};
    // Empty until a test sets it, so by default commands see a viewer without a known origin.
    std::optional<ViewerPoint> canvas_origin;
    std::optional<canvas::surface::ViewTransform> view;  // none: the canvas has not painted
    double pixel_zoom = 1.0;
    std::size_t viewer_redraws = 0;
    std::vector<std::shared_ptr<RenderLog>> workers;  // one per preview worker started, in order
    std::size_t render_sheets = 0;
    std::size_t full_screen_toggles = 0;
    bool touring = false;
    std::size_t tours_ended = 0;

    std::uint8_t ease = 1;
    bool advanced = false;
    std::size_t advanced_preference_sets = 0;
    std::vector<std::pair<double, double>> wigglers;
    bool people_installed = false;
    bool manager_ready = false;
    std::vector<EditorStep> waiting_for_model;
    std::vector<EditorStep> waiting_for_subject;
    std::size_t playbacks_begun = 0;
    std::size_t exports_invoked = 0;
    std::vector<TourHint> tour_hints;
    std::vector<std::string> sticky_toasts;
    std::mutex posted_mutex;
    std::vector<EditorStep> posted_steps;  // posted from any thread, under `posted_mutex`
    // The poster `editor_poster` hands out instead of the recording one, when set (it may be empty).
    std::optional<EditorPoster> poster_instead;
    std::vector<std::string> job_thread_names;  // every job thread asked for, in order
    // How job threads start; none: the body runs at once on the calling thread.
    platform::ThreadStarter start_thread;
    // The follow-movement routine job threads run; by default every job ends cancelled.
    FollowRoutine follower = [](render::FollowJob, render::FollowProgress&) -> render::FollowOutcome {
        return render::FollowCancelled{};
    };

    struct AskedPaths {
        OpenPrompt options;
        PathsAnswer answered;
    };
    // The callback takes an optional, so a test can also answer with no choice by passing
    // `std::nullopt`.
    struct WindowPrompt {
        std::string message;
        std::string detail;
        std::vector<std::string> answers;
        std::function<void(std::optional<std::size_t>)> answered;
    };
    std::vector<AskedPaths> open_prompts;
    std::vector<CompSheetMode> comp_sheets;
    std::vector<FrameToSave> saved_frames;
    std::vector<MovedFilesSearch> moved_file_searches;
    std::vector<WindowPrompt> window_prompts;
    bool guides = true;
    std::vector<ChecklistTour> checklist_tours;
};

}  // namespace editor::testing
