#include <chrono>
#include <memory>

#include "shell/preference_store.hpp"
#include "shell/update/stamp.hpp"
#include "shell/update/updates.hpp"

namespace shell::update {

namespace {

// Held by the schedule's task: gone once the task is dropped.
using Life = std::weak_ptr<const void>;

// One wake-up: starts a check when it is due. False when the entity is gone.
bool wake(gui::App& app, const gui::WeakEntity<Updates>& updates) {
    const auto entity = updates.upgrade();
    if (!entity) return false;
    if (!current_shell_prefs(app).check_updates) return true;
    if (!check_due(unix_seconds(std::chrono::system_clock::now()), read_stamp())) return true;
    app.update(*entity, [](Updates& u, gui::Context<Updates>& cx) { start_check(u, cx, false); });
    return true;
}

// The schedule's loop: each wake-up arms the next wait while the schedule's task is held.
void wake_after(gui::App& app, std::chrono::milliseconds delay, gui::WeakEntity<Updates> updates, ScheduleWaits waits,
                Life life) {
    waits.wait(app, delay)
        .then(
            [updates, waits, life](gui::App& a) {
                if (life.expired()) return;
                if (wake(a, updates)) wake_after(a, waits.between, updates, waits, life);
            },
            app)
        .detach();
}

}  // namespace

gui::Task<void> check_schedule(gui::App& app, gui::WeakEntity<Updates> updates, ScheduleWaits waits) {
    auto [task, state] = gui::make_task<void>();
    wake_after(app, waits.first, std::move(updates), waits, state);
    return std::move(task);
}

}  // namespace shell::update
