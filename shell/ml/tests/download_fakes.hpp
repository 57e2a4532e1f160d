/*
 * Lets a test start downloads through the real start_download while the job itself is caught
 * instead of run. start() passes a setup whose thread starter runs the body at once and whose body
 * stores the job in `jobs`; the test then plays the job thread through progress() and end(). The
 * effects arrive through the app's loop, so tests wait with until() before they read status(),
 * `toasts` or recorded waiter calls.
 */
#pragma once
// Downloads without a network: a small catalogue, a models folder of the test's own, and
// job threads that start nowhere, so the test ends each job when and how it likes.

#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue_text.hpp"
#include "gui_fixture.hpp"
#include "platform/temporary_folder.hpp"
#include "shell/ml/downloads.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/toasts.hpp"
#include "test_app.hpp"

namespace shell::ml::testing {

// "subject" (10 bytes, one file), "mac-only" (no file for this computer).
inline std::shared_ptr<const ModelCatalogue> small_catalogue() {
    const std::string text = catalogue_toml(
        model_toml({}) + model_toml({.id = "mac-only",
                                     .name = "mac",
                                     .files = file_toml("m.onnx", "10", kDigest, "platform = \"macos-x86_64\"")}));
    auto read = read_model_catalogue(text);
    EXPECT_TRUE(read.has_value());
    // If the read failed, the test has failed already; the empty catalogue just keeps the pointer
    // from being null.
    return std::make_shared<const ModelCatalogue>(read ? std::move(*read) : ModelCatalogue{});
}

struct Toast {
    std::string text;
    bool sticky = false;
    bool operator==(const Toast&) const = default;
};

class DownloadTest : public gui::testing::GuiTest {
protected:
    // The process id and the test's name in the path keep test processes that run at once out of
    // each other's files. The folder is emptied first in case an earlier process with the same id
    // left one.
    DownloadTest()
        : catalogue(small_catalogue()),
          models_dir(platform::temporary_folder() / ("shell-ml-downloads-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        shell::testing::test_app();
        std::filesystem::remove_all(models_dir);
        std::filesystem::create_directories(models_dir);
        app.set_global(Toasts{[this](gui::App&, std::string text, bool sticky) {
            toasts.push_back({std::move(text), sticky});
        }});
    }
    ~DownloadTest() override { std::filesystem::remove_all(models_dir); }

    DownloadSetup setup() {
        return DownloadSetup{
            .catalogue = catalogue,
            .models_dir = models_dir,
            .trust = {},
            .start_thread = [this](std::string name, std::function<void()> body) -> tl::expected<void, std::string> {
                // The name is recorded even when the thread is then refused. Otherwise the body
                // runs here, on the caller's thread, so the job is in `jobs` by the time start()
                // returns.
                thread_names.push_back(std::move(name));
                if (!threads_start) return tl::unexpected(std::string("no threads left"));
                body();
                return {};
            },
            .body = [this](DownloadJob job) { jobs.push_back(std::move(job)); },
        };
    }
    void start(std::string_view id) { start_download(app, id, setup()); }

    // What the job thread does.
    static void progress(DownloadJob& job, float value) {
        JobList::set_progress(*job.entry, *job.notifications, value);
    }
    static void end(DownloadJob& job, const DownloadOutcome& outcome) {
        // Stored before the notification goes out, so whoever the job's number wakes can already
        // read the outcome.
        job.entry->set_outcome(outcome);
        (void)job.notifications->try_send(job.entry->number());
        job.result.send(outcome);
    }

    // Empty when the model has no entry, which is the case before a first start and again after a
    // download that finished or was cancelled.
    std::optional<DownloadStatus> status(std::string_view id) {
        const auto& statuses = models_state(app).statuses;
        const auto found = statuses.find(id);
        return found == statuses.end() ? std::nullopt : std::optional(found->second);
    }
    static DownloadStatus downloading(float progress) { return {DownloadStatus::Downloading{progress}}; }
    static DownloadStatus failed(std::string text) { return {DownloadStatus::Failed{std::move(text)}}; }

    bool until(const std::function<bool()>& done) { return app.run_until(done, std::chrono::seconds(5)); }

    gui::WindowHandle open_plain_window() {
        return open([](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
                   return gui::div().size_full();
               })
            .handle();
    }

    std::shared_ptr<const ModelCatalogue> catalogue;
    std::filesystem::path models_dir;
    bool threads_start = true;
    std::vector<std::string> thread_names;
    // A deque, so that a reference to one job stays valid when a later start appends another.
    std::deque<DownloadJob> jobs;
    std::vector<Toast> toasts;
};

// Waiter calls as (window, ready), in the order they came.
struct Call {
    std::uint64_t window;
    bool ready;
    bool operator==(const Call&) const = default;
};
using Calls = std::vector<Call>;

// Holds a reference to `calls`, which must live until the waiter has been called or dropped.
inline std::function<void(bool)> recording(gui::WindowHandle window, Calls& calls) {
    return [window, &calls](bool ready) { calls.push_back({window.id, ready}); };
}

}  // namespace shell::ml::testing
