#pragma once
// What the document operations need of the editor that holds them: its views' transient
// state, messages and questions, background work and the clocks. The editor implements
// it; tests give a recording fake. Every call comes on the main thread.
//
// The answers of background work, prompts and dialogs capture the editor's documents and
// this host: the editor runs them on the main thread while it lives and drops them unrun
// once it is gone.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/history/history.hpp"

namespace document {

// The editor's preferences the document operations read.
struct DocumentPreferences {
    std::uint64_t comp_preset = 0;  // index into the composition presets; above 5 counts as 5
    double comp_seconds = 10.0;  // duration of a new composition
    bool backup_on_save = false;
    std::uint64_t recent_limit = 10;
};

// The latest viewer frame: rows top to bottom, 4 bytes per pixel in blue, green, red,
// alpha order, no padding.
struct ViewerPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;
};

using MainPoster = std::function<void(std::function<void()>)>;

class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // Asks every view of the editor to redraw.
    virtual void notify() = 0;
    // Asks every window to redraw, for what other windows show too (the recent list).
    virtual void refresh_all_windows() = 0;

    // The editor's view state around the current document.
    virtual void playback_ended() = 0;  // playback was running and stopped
    virtual void drop_canvas_gesture() = 0;
    virtual bool drag_in_progress() const = 0;  // a canvas drag is under way
    virtual std::optional<std::uint64_t> text_editing_layer() const = 0;  // while typing into a layer
    virtual void leave_text_editing() = 0;
    virtual void clear_viewer_frame() = 0;
    virtual void clear_view_state() = 0;  // the other per-view transient state
    virtual void clear_region_of_interest() = 0;
    virtual void close_popups() = 0;  // the context menu and other open pop-ups
    virtual void drop_reveal_request() = 0;  // a pending request to reveal an inspector section
    virtual void fit_viewer() = 0;  // on the viewer's next layout
    virtual void show_start_screen_view() = 0;  // ends the guided tour, focuses the start screen
    // Adds `step` to the running guided tour when its id is `tour`.
    virtual void advance_running_tour(std::string_view tour, std::string_view step) = 0;
    virtual std::optional<ViewerPicture> viewer_frame() const = 0;

    // A short message that needs no answer.
    virtual void show_toast(std::string text) = 0;
    // A window prompt with its answers in order (the first the default, the last the
    // cancel answer); `answered` gets the chosen index, or none when the prompt failed.
    virtual void ask(std::string message, std::vector<std::string> answers,
                     std::function<void(std::optional<std::size_t>)> answered) = 0;
    // The save dialog, starting in `folder` with `name` suggested; none when cancelled.
    virtual void ask_save_path(std::filesystem::path folder, std::string name,
                               std::function<void(std::optional<std::filesystem::path>)> chosen) = 0;

    // Runs `work` off the main thread; the function it answers then runs on the main thread.
    virtual void run_in_background(std::function<std::function<void()>()> work) = 0;
    // A poster that any thread may call to run a function on the main thread; it never
    // blocks, and a function posted after the editor is gone is dropped.
    virtual MainPoster poster() = 0;
    // Hands imports to the importer: it imports `paths` in order off the main thread and
    // then calls `finish_imports` (documents.hpp) with the session number.
    virtual void start_imports(std::uint32_t session_number, std::vector<std::filesystem::path> paths,
                               bool place_as_layers) = 0;

    virtual EditClock::time_point now() const = 0;
    virtual std::int64_t wall_seconds() const = 0;  // since the epoch, 0 before it
    virtual DocumentPreferences preferences() const = 0;
    virtual std::optional<std::filesystem::path> data_folder() const = 0;
};

}  // namespace document
