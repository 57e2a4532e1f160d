#include "shell/preference_saves.hpp"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

#include "gui/app/executor.hpp"
#include "platform/job_thread.hpp"
#include "platform/log.hpp"

namespace shell {

namespace {

using namespace std::chrono_literals;

// How long quitting waits for a save that is being written.
constexpr auto kQuitWait = 3s;

struct SaveQueue {
    std::mutex mutex;
    std::condition_variable settled;
    std::function<void()> waiting;
    bool running = false;  // a drain owns the queue
};

// The app's queue, shared with the drain that runs on its own thread.
struct SaveQueueGlobal {
    std::shared_ptr<SaveQueue> queue = std::make_shared<SaveQueue>();
    bool hooked = false;
    gui::Subscription at_quit;
};

// Runs the waiting saves until none is left.
void drain(SaveQueue& queue) {
    for (;;) {
        std::function<void()> save;
        {
            std::lock_guard lock(queue.mutex);
            if (!queue.waiting) {
                queue.running = false;
                queue.settled.notify_all();
                return;
            }
            save = std::exchange(queue.waiting, nullptr);
        }
        save();
    }
}

// At quit, the last change asked for still reaches the file: a save being written is waited
// for (a while), and one still waiting is written on the spot.
gui::Task<void> finish_saves(const std::shared_ptr<SaveQueue>& queue) {
    std::unique_lock lock(queue->mutex);
    queue->settled.wait_for(lock, kQuitWait, [&] { return !queue->running; });
    if (!queue->running && queue->waiting) {
        queue->running = true;
        lock.unlock();
        drain(*queue);
    }
    return gui::Task<void>::ready(gui::Unit{});
}

}  // namespace

void queue_preferences_save(gui::App& app, std::function<void()> save) {
    SaveQueueGlobal& global = app.default_global<SaveQueueGlobal>();
    std::shared_ptr<SaveQueue> queue = global.queue;
    if (!std::exchange(global.hooked, true)) {
        global.at_quit = app.on_quit([queue](gui::App&) { return finish_saves(queue); });
    }
    {
        std::lock_guard lock(queue->mutex);
        queue->waiting = std::move(save);
        if (std::exchange(queue->running, true)) return;
    }
    // A thread of its own: the shared background pool may be busy, and it drops work that has
    // not started when the app ends.
    auto started = platform::start_detached_thread(platform::job_thread_name("preferences"), [queue] { drain(*queue); });
    if (!started) {
        platform::log::write(platform::log::Level::Warn, "shell::preferences",
                             "the preferences are written at quit, not now: " + started.error());
        std::lock_guard lock(queue->mutex);
        queue->running = false;
    }
}

bool preferences_saves_settled(gui::App& app) {
    const SaveQueueGlobal* global = app.try_global<SaveQueueGlobal>();
    if (global == nullptr) return true;
    std::lock_guard lock(global->queue->mutex);
    return !global->queue->running && !global->queue->waiting;
}

}  // namespace shell
