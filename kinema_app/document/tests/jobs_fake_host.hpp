#pragma once
// A DocumentHost for the export queue's tests: it keeps the toasts it is shown, and what
// any thread posts to the main thread waits until the test runs it on its own thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "document/sessions/document_host.hpp"

namespace document::testing {

class JobsFakeHost final : public DocumentHost {
public:
    std::vector<std::string> toasts;

    // Runs what was posted, oldest first, until `done` holds; false when nothing was
    // posted for 10 seconds before it did.
    bool run_posted_until(const std::function<bool()>& done) {
        while (!done()) {
            std::function<void()> posted;
            {
                std::unique_lock lock(queue_->mutex);
                if (!queue_->arrived.wait_for(lock, std::chrono::seconds(10), [&] { return !queue_->posted.empty(); })) {
                    return false;
                }
                posted = std::move(queue_->posted.front());
                queue_->posted.pop_front();
            }
            posted();
            ++ran_;
        }
        return true;
    }
    // How many posted functions ran.
    std::size_t ran() const { return ran_; }

    MainPoster poster() override {
        return [queue = queue_](std::function<void()> posted) {
            {
                const std::lock_guard lock(queue->mutex);
                queue->posted.push_back(std::move(posted));
            }
            queue->arrived.notify_all();
        };
    }
    void show_toast(std::string text) override { toasts.push_back(std::move(text)); }

    void notify() override {}
    void playback_ended() override {}
    void drop_canvas_gesture() override {}
    bool drag_in_progress() const override { return false; }
    std::optional<std::uint64_t> text_editing_layer() const override { return std::nullopt; }
    void leave_text_editing() override {}
    void clear_viewer_frame() override {}
    void clear_view_state() override {}
    void clear_region_of_interest() override {}
    void close_popups() override {}
    void drop_reveal_request() override {}
    void fit_viewer() override {}
    void show_start_screen_view() override {}
    void advance_running_tour(std::string_view, std::string_view) override {}
    std::optional<ViewerPicture> viewer_frame() const override { return std::nullopt; }
    void ask(std::string, std::vector<std::string>, std::function<void(std::optional<std::size_t>)>) override {}
    void ask_save_path(std::filesystem::path, std::string,
                       std::function<void(std::optional<std::filesystem::path>)>) override {}
    void run_in_background(std::function<std::function<void()>()>) override {}
    void start_imports(std::uint32_t, std::vector<std::filesystem::path>, bool) override {}
    EditClock::time_point now() const override { return {}; }
    std::int64_t wall_seconds() const override { return 0; }
    DocumentPreferences preferences() const override { return {}; }
    std::optional<std::filesystem::path> data_folder() const override { return std::nullopt; }

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable arrived;
        std::deque<std::function<void()>> posted;
    };
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    std::size_t ran_ = 0;
};

}  // namespace document::testing
