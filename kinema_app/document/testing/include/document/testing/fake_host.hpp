/*
 * Stands in for the editor with plain public fields: calls from the operations raise counters,
 * append to lists or clear optional values, and a test reads or sets those same fields. Background
 * work passes through two stages, the job and the completion it returns, and run_next runs both on
 * the calling thread. Functions sent through the poster go to a separate list, which run_next and
 * drain leave alone.
 */
#pragma once
// A document host that records what the operations ask of the editor. Background work
// waits in a queue until the test runs it; prompts and save dialogs wait for the test's
// answer; the clock stands still unless moved.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/sessions/document_host.hpp"

namespace document::testing {

class FakeHost : public DocumentHost {
public:
    struct Prompt {
        std::string message;
        std::vector<std::string> answers;
        std::function<void(std::optional<std::size_t>)> answered;
    };
    struct SaveDialog {
        std::filesystem::path folder;
        std::string name;
        std::function<void(std::optional<std::filesystem::path>)> chosen;
    };
    struct Imports {
        std::uint32_t session_number = 0;
        std::vector<std::filesystem::path> paths;
        bool place_as_layers = false;
    };

    void notify() override { ++notified; }
    void refresh_all_windows() override { ++windows_refreshed; }
    void playback_ended() override { ++playbacks_ended; }
    void drop_canvas_gesture() override {}
    bool drag_in_progress() const override { return dragging; }
    std::optional<std::uint64_t> text_editing_layer() const override { return typing; }
    // After this text_editing_layer reports none, as both use the same field.
    void leave_text_editing() override { typing.reset(); }
    void clear_viewer_frame() override { frame.reset(); }
    void clear_view_state() override {}
    void clear_region_of_interest() override {}
    void close_popups() override {}
    void drop_reveal_request() override {}
    void fit_viewer() override {}
    void show_start_screen_view() override { ++start_screens; }
    void advance_running_tour(std::string_view tour, std::string_view step) override {
        tour_steps.emplace_back(tour, step);
    }
    std::optional<ViewerPicture> viewer_frame() const override { return frame; }

    void show_toast(std::string text) override { toasts.push_back(std::move(text)); }
    void ask(std::string message, std::vector<std::string> answers,
             std::function<void(std::optional<std::size_t>)> answered) override {
        prompts.push_back({std::move(message), std::move(answers), std::move(answered)});
    }
    void ask_save_path(std::filesystem::path folder, std::string name,
                       std::function<void(std::optional<std::filesystem::path>)> chosen) override {
        save_dialogs.push_back({std::move(folder), std::move(name), std::move(chosen)});
    }

    // The job returns its completion, so a test can take it from the queue, call it, and do
    // something else before calling what it returned.
    void run_in_background(std::function<std::function<void()>()> work) override {
        background.push_back(std::move(work));
    }
    MainPoster poster() override {
        // The poster holds a pointer to this host, so it must not be called once the host is gone.
        return [this](std::function<void()> f) { posted.push_back(std::move(f)); };
    }
    void start_imports(std::uint32_t session_number, std::vector<std::filesystem::path> paths,
                       bool place_as_layers) override {
        imports.push_back({session_number, std::move(paths), place_as_layers});
    }

    EditClock::time_point now() const override { return clock; }
    // Fixed, and independent of clock: moving clock does not change the wall time.
    std::int64_t wall_seconds() const override { return 1'700'000'000; }
    DocumentPreferences preferences() const override { return prefs; }
    std::optional<std::filesystem::path> data_folder() const override { return data; }

    // Runs the oldest background job and then its completion; false when none waits.
    bool run_next() {
        if (background.empty()) return false;
        // The job leaves the queue before it runs, so work that queues more jobs appends behind
        // the ones already waiting and cannot disturb this one.
        auto work = std::move(background.front());
        background.pop_front();
        work()();
        return true;
    }
    void drain() {
        // Jobs queued by a job or its completion are run too. The loop ends only with an empty
        // queue, so work that queues itself again each time would never let it return.
        while (run_next()) {
        }
    }
    // Answers the oldest open prompt.
    void answer(std::optional<std::size_t> choice) {
        // At least one prompt must be open, as front of an empty vector is undefined. The prompt
        // is moved out and erased before its callback runs, so the callback may ask the next
        // question, which then lands at the end of the list.
        Prompt prompt = std::move(prompts.front());
        prompts.erase(prompts.begin());
        prompt.answered(choice);
    }

    std::size_t notified = 0;
    std::size_t windows_refreshed = 0;
    std::size_t playbacks_ended = 0;
    std::size_t start_screens = 0;
    std::optional<std::uint64_t> typing;
    bool dragging = false;
    std::optional<ViewerPicture> frame;
    std::vector<std::pair<std::string, std::string>> tour_steps;
    std::vector<std::string> toasts;
    std::vector<Prompt> prompts;
    std::vector<SaveDialog> save_dialogs;
    std::deque<std::function<std::function<void()>()>> background;
    std::vector<std::function<void()>> posted;
    std::vector<Imports> imports;
    // Starts at 100 s instead of zero, which leaves a test room to turn the clock back: moved on
    // to 140 s and back by 100 s it still reads 40 s.
    EditClock::time_point clock{std::chrono::seconds(100)};
    DocumentPreferences prefs;
    std::optional<std::filesystem::path> data;
};

}  // namespace document::testing
