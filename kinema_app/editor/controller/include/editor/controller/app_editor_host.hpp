#pragma once
// The editor's window side over the UI framework: what the commands ask of the window,
// the canvas, the panels and alerts, the background executor, the preferences and the
// models. It reaches the editor and its views at call time through the weak handle; every
// answer, background result and posted step comes back through `update_editor`, and one
// that belongs to the window only while the window is still open. An answer that finds
// the editor (or its window) gone is dropped unrun.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "compositor/gpu/gpu_setup.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor_host.hpp"
#include "gui/app/app.hpp"
#include "render/render_services.hpp"
#include "shell/ml/model_wait.hpp"

namespace editor::controller {

// The parts of the window that the window hands the host once it has built them: the
// sheets, the running tour and the render services. An opener that is not set does
// nothing; a question that is not set answers no.
struct WindowParts {
    std::function<void()> open_render_sheet;
    std::function<void(double frequency, double amount)> open_wiggler;
    std::function<void(CompSheetMode mode)> open_comp_sheet;
    std::function<bool()> tour_running;
    std::function<void()> end_tour;
    std::function<void(std::string_view tour, std::string_view step)> advance_running_tour;
    std::function<void(ChecklistTour tour)> start_checklist_tour;
    std::function<void()> show_start_screen;  // ends the tour and focuses the start screen
    std::function<void()> drop_reveal_request;
    // What previews, followed movement and saved frames draw with.
    render::RenderServices render_services;
    // The GPU previews may draw on; none: they stay on the CPU.
    compositor::GpuDeviceSource gpu;
};

class AppEditorHost final : public EditorHost {
public:
    AppEditorHost(gui::App& app, WeakEditor editor);

    // Set by the window as its parts come to exist.
    WindowParts& parts() { return parts_; }
    // Where the models are looked for and how one is fetched: the process's catalogue and
    // models folder unless changed.
    shell::ml::ModelWaitSetup& models() { return models_; }

    // Document side: views, messages, background work and clocks.
    void notify() override;
    void refresh_all_windows() override;
    void playback_ended() override;
    void drop_canvas_gesture() override;
    bool drag_in_progress() const override;
    std::optional<std::uint64_t> text_editing_layer() const override;
    void leave_text_editing() override;
    void clear_viewer_frame() override;
    void clear_view_state() override;
    void clear_region_of_interest() override;
    void close_popups() override;
    void drop_reveal_request() override;
    void fit_viewer() override;
    void show_start_screen_view() override;
    void advance_running_tour(std::string_view tour, std::string_view step) override;
    std::optional<document::ViewerPicture> viewer_frame() const override;
    void show_toast(std::string text) override;
    void ask(std::string message, std::vector<std::string> answers,
             std::function<void(std::optional<std::size_t>)> answered) override;
    void ask_save_path(std::filesystem::path folder, std::string name,
                       std::function<void(std::optional<std::filesystem::path>)> chosen) override;
    void run_in_background(std::function<std::function<void()>()> work) override;
    document::MainPoster poster() override;
    void start_imports(std::uint32_t session_number, std::vector<std::filesystem::path> paths,
                       bool place_as_layers) override;
    document::EditClock::time_point now() const override;
    std::int64_t wall_seconds() const override;
    document::DocumentPreferences preferences() const override;
    std::optional<std::filesystem::path> data_folder() const override;

    // Viewer canvas.
    void zoom_viewer_by(double factor, ViewerPoint anchor) override;
    void set_viewer_zoom(double zoom, ViewerPoint anchor) override;
    void pan_viewer_by(double dx, double dy) override;
    ViewerPoint viewer_size() const override;
    std::optional<ViewerPoint> viewer_origin() const override;
    std::optional<canvas::surface::ViewTransform> viewer_view() const override;
    double viewer_pixel_zoom() const override;
    void redraw_viewer() override;
    void playback_began() override;

    // Jobs.
    EditorPoster editor_poster() override;
    platform::ThreadStarter job_thread_starter() override;
    FollowRoutine follow_routine() override;
    std::unique_ptr<render::PreviewWorker> start_preview_worker() override;

    // Window, preferences and sheets.
    void open_render_sheet() override;
    void toggle_full_screen() override;
    bool tour_running() const override;
    void end_tour() override;
    std::uint8_t default_ease() const override;
    bool advanced_mode() const override;
    void set_advanced_preference(bool on) override;
    void open_wiggler(double frequency, double amount) override;
    void invoke_export() override;
    void show_tour_hint(std::string target, std::string title, std::string tip,
                        std::chrono::milliseconds delay) override;
    void show_sticky_toast(std::string text) override;
    bool show_guides() const override;
    void start_checklist_tour(ChecklistTour tour) override;
    void open_comp_sheet(CompSheetMode mode) override;

    // Models.
    bool model_installed(std::string_view model_id) const override;
    bool model_manager_ready() const override;
    void with_people_model(EditorStep step) override;
    void with_subject_model(EditorStep step) override;

    // Panels, alerts and their background work.
    void ask_open_paths(OpenPrompt options, PathsAnswer answered) override;
    void save_frame_picture(FrameToSave frame) override;
    void look_for_moved_files(MovedFilesSearch search) override;
    void ask_in_window(std::string message, std::string detail, std::vector<std::string> answers,
                       std::function<void(std::optional<std::size_t>)> answered) override;

private:
    // The editor while it lives: the host is called inside its updates.
    Editor* editor() const;
    // Runs `step` once the model `id` is on the machine, as `with_people_model` says.
    void with_model(std::string_view id, EditorStep step);
    std::optional<gui::WindowHandle> window_handle() const;
    gui::Window* window() const;
    std::optional<gui::Entity<canvas::surface::GpuCanvas>> canvas() const;
    // Runs `step` in an update of the editor later, while it lives (and, window-bound, while
    // the window it was asked in is open).
    std::function<void(EditorStep)> later(bool window_bound) const;
    // Hands what `task` gives to `then` like `later`.
    template <class R>
    void hand_over(gui::Task<R> task, std::function<void(Editor&, EditorHost&, R)> then, bool window_bound);
    // Does `work` on the background executor, then hands its result over.
    template <class R>
    void in_background(std::function<R()> work, std::function<void(Editor&, EditorHost&, R)> then, bool window_bound);

    gui::App& app_;
    WeakEditor editor_;
    WindowParts parts_;
    shell::ml::ModelWaitSetup models_;
};

template <class R>
void AppEditorHost::hand_over(gui::Task<R> task, std::function<void(Editor&, EditorHost&, R)> then, bool window_bound) {
    std::move(task)
        .then(
            [hand = later(window_bound), then = std::move(then)](R result, gui::App&) mutable {
                hand([then = std::move(then), result = std::move(result)](Editor& e, EditorHost& host) mutable {
                    then(e, host, std::move(result));
                });
            },
            app_)
        .detach();
}

template <class R>
void AppEditorHost::in_background(std::function<R()> work, std::function<void(Editor&, EditorHost&, R)> then,
                                  bool window_bound) {
    hand_over<R>(app_.background_spawn(std::move(work)), std::move(then), window_bound);
}

}  // namespace editor::controller
