#include "shell/preference_saves.hpp"

#include <memory>
#include <mutex>
#include <utility>

#include "gui/app/executor.hpp"

namespace shell {

namespace {

struct SaveQueue {
    std::mutex mutex;
    std::function<void()> waiting;
    bool running = false;  // a drain owns the queue
};

// The app's queue, shared with the drain that runs on the executor.
struct SaveQueueGlobal {
    std::shared_ptr<SaveQueue> queue = std::make_shared<SaveQueue>();
};

// Runs the waiting saves until none is left.
void drain(SaveQueue& queue) {
    for (;;) {
        std::function<void()> save;
        {
            std::lock_guard lock(queue.mutex);
            if (!queue.waiting) {
                queue.running = false;
                return;
            }
            save = std::exchange(queue.waiting, nullptr);
        }
        save();
    }
}

}  // namespace

void queue_preferences_save(gui::App& app, std::function<void()> save) {
    std::shared_ptr<SaveQueue> queue = app.default_global<SaveQueueGlobal>().queue;
    {
        std::lock_guard lock(queue->mutex);
        queue->waiting = std::move(save);
        if (std::exchange(queue->running, true)) return;
    }
    app.background_spawn([queue] { drain(*queue); }).detach();
}

bool preferences_saves_settled(gui::App& app) {
    const SaveQueueGlobal* global = app.try_global<SaveQueueGlobal>();
    if (global == nullptr) return true;
    std::lock_guard lock(global->queue->mutex);
    return !global->queue->running && !global->queue->waiting;
}

}  // namespace shell
