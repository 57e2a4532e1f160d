#pragma once
// The application's one update checker: its state, the running check and the daily
// schedule, with the manual check behind the action `shell::CheckForUpdates`. Everything
// here runs on the UI thread inside updates of the entity; only the request runs on the
// background executor.

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <variant>

#include "gui/app/app.hpp"
#include "shell/update/fetch_update.hpp"
#include "shell/update/update_source.hpp"

namespace shell::update {

struct Idle {
    bool operator==(const Idle&) const = default;
};
struct Checking {
    bool operator==(const Checking&) const = default;
};
struct Available {
    FoundUpdate update;
    bool operator==(const Available&) const = default;
};
using UpdateState = std::variant<Idle, Checking, Available>;

// Where a check gets its source and how it runs the request (on a background thread); the
// request ends early once a stop is asked for through its token.
struct Checker {
    std::function<std::optional<UpdateSource>()> source = &trusted_update_keys;
    std::function<CheckResult(UpdateSource, std::stop_token)> request = [](UpdateSource s, std::stop_token stop) {
        return fetch_update(std::move(s), {}, std::move(stop));
    };
};

// The schedule's first wait after start, its wait between wake-ups, and how it waits: a task
// that ends after the given time.
struct ScheduleWaits {
    std::chrono::milliseconds first{std::chrono::seconds(8)};
    std::chrono::milliseconds between{std::chrono::seconds(3600)};
    std::function<gui::Task<void>(gui::App&, std::chrono::milliseconds)> wait =
        [](gui::App& app, std::chrono::milliseconds delay) { return app.timer(delay); };
};

// The check in flight: dropping or replacing it drops its result and asks its request to stop.
class RunningCheck {
public:
    RunningCheck(gui::Task<void> task, std::stop_source stop) : task_(std::move(task)), stop_(std::move(stop)) {}
    RunningCheck(RunningCheck&&) noexcept = default;
    RunningCheck& operator=(RunningCheck&& other) noexcept {
        if (this != &other) {
            stop_.request_stop();
            task_ = std::move(other.task_);
            stop_ = std::move(other.stop_);
        }
        return *this;
    }
    RunningCheck(const RunningCheck&) = delete;
    RunningCheck& operator=(const RunningCheck&) = delete;
    ~RunningCheck() { stop_.request_stop(); }

private:
    gui::Task<void> task_;
    std::stop_source stop_;
};

struct Updates {
    UpdateState state = Idle{};
    std::optional<RunningCheck> running_check;
    std::optional<gui::Task<void>> schedule;
    Checker checker;
    bool has_source = false;  // whether the checker had a source at start
    // Set when the app quits: the schedule and the running check are dropped, and no check
    // starts any more.
    bool quitting = false;
    gui::Subscription on_quit;
};

// The application-wide slot the manual check finds the entity in.
struct UpdatesGlobal {
    gui::Entity<Updates> updates;
};

// Start-up's update steps: the clean-up of stale update folders (background, detached), the
// entity in state Idle, the schedule, both only when there is an update source, and the global.
// The running check is dropped when the entity is; the app's quit ends the checks for good.
void start_update_checks(gui::App& app, Checker checker = {}, ScheduleWaits waits = {});

// The handling of `shell::CheckForUpdates`; its listener defers it to the end of the
// current update (`app.defer(check_now)`) so that it runs with the app free.
void check_now(gui::App& app);

// Starts a check when there is an update source and the app is not quitting: the state
// becomes Checking and the check replaces (cancels) the running one.
void start_check(Updates& updates, gui::Context<Updates>& cx, bool manual);

// Awaits the request, writes the stamp when it completed (or logs its failure) and applies
// the result to the entity while it lives.
gui::Task<void> run_check(gui::App& app, gui::Task<CheckResult> request, bool manual, gui::WeakEntity<Updates> updates);

// The new state from the result, observers notified, and after a manual check its outcome
// shown once the update ends.
void apply_check_result(Updates& updates, gui::Context<Updates>& cx, const CheckResult& result, bool manual);

// Wakes after the first wait, then after each wait between, each waited for with
// `waits.wait`: a check starts when the preference allows it and a day passed since the
// stamp. Ends with the entity, or when the returned task is dropped.
gui::Task<void> check_schedule(gui::App& app, gui::WeakEntity<Updates> updates, ScheduleWaits waits);

}  // namespace shell::update
