/*
 * Runs the app's update checks around one Updates entity, which start_update_checks creates and
 * publishes as a global. A check passes from start_check, which marks the state as Checking and
 * spawns the request in the background, through run_check, which waits for the result, to
 * apply_check_result, which settles the state. A check asked for by hand takes the same path from
 * check_now, and its outcome is also shown. Quitting sets a flag on the entity and drops the
 * schedule and the running check.
 */
#include "shell/update/updates.hpp"

#include <fmt/format.h>

#include "gui/window/window.hpp"
#include "platform/log.hpp"
#include "shell/app_info.hpp"
#include "shell/main_window.hpp"
#include "shell/update/log_target.hpp"
#include "shell/update/stale_downloads.hpp"
#include "shell/update/stamp.hpp"
#include "shell/update/update_prompt.hpp"
#include "shell/core_text.hpp"

namespace shell::update {

namespace {

void warn(std::string_view message) { platform::log::write(platform::log::Level::Warn, kLogTarget, message); }

// The entity itself holds this subscription, so the callback keeps only a weak handle; a strong
// one would make the entity keep itself alive.
gui::Subscription end_checks_on_quit(gui::App& app, gui::WeakEntity<Updates> updates) {
    return app.on_quit([updates](gui::App& a) {
        if (const auto entity = updates.upgrade())
            a.update(*entity, [](Updates& u, gui::Context<Updates>&) {
                // start_check returns early on this flag, so no new check begins once quitting has
                // started.
                u.quitting = true;
                u.schedule.reset();
                u.running_check.reset();
            });
        return gui::Task<void>::ready(gui::Unit{});
    });
}

}  // namespace

void start_update_checks(gui::App& app, Checker checker, ScheduleWaits waits) {
    // Read here because checker is moved into the entity below.
    const bool has_source = checker.source().has_value();
    if (has_source) app.background_spawn([] { remove_stale_downloads(); }).detach();
    auto updates = app.new_entity<Updates>([&](gui::Context<Updates>& cx) {
        return Updates{.checker = std::move(checker),
                       .has_source = has_source,
                       .on_quit = end_checks_on_quit(app, cx.weak_entity())};
    });
    // The schedule needs the finished entity, so it is made afterwards and stored by a separate
    // update. Without a source there is no schedule, but the global is still set, which lets
    // check_now tell the user why.
    if (has_source) {
        auto schedule = check_schedule(app, updates, std::move(waits));
        app.update(updates, [&](Updates& u, gui::Context<Updates>&) { u.schedule = std::move(schedule); });
    }
    app.set_global(UpdatesGlobal{std::move(updates)});
}

void check_now(gui::App& app) {
    if (!main_window(app)) return;
    gui::Window* window = find_main_window(app);
    if (window == nullptr) {
        warn("checking for updates found no main window: window not found");
        return;
    }
    const UpdatesGlobal* global = app.try_global<UpdatesGlobal>();
    if (global == nullptr) return;
    const gui::Entity<Updates> updates = global->updates;
    // start_check would return without a word when there is no source, so that case is answered
    // here.
    if (!app.read(updates).checker.source()) {
        show_update_prompt(*window, fill_app_placeholders(core_text(CoreText::NoUpdateSource)), std::nullopt);
        return;
    }
    app.update(updates, [](Updates& u, gui::Context<Updates>& cx) {
        // The running check goes on with the flag it was started with.
        if (std::holds_alternative<Checking>(u.state)) cx.notify();
        else start_check(u, cx, true);
    });
}

void start_check(Updates& updates, gui::Context<Updates>& cx, bool manual) {
    if (updates.quitting) return;
    auto source = updates.checker.source();
    if (!source) return;
    updates.state = Checking{};
    cx.notify();
    std::stop_source stop;
    auto request = cx.app().background_spawn(
        [request = updates.checker.request, source = std::move(*source), token = stop.get_token()]() mutable {
            return request(std::move(source), std::move(token));
        });
    updates.running_check.emplace(run_check(cx.app(), std::move(request), manual, cx.weak_entity()), std::move(stop));
}

gui::Task<void> run_check(gui::App& app, gui::Task<CheckResult> request, bool manual,
                          gui::WeakEntity<Updates> updates) {
    return std::move(request).then(
        [manual, updates](CheckResult&& result, gui::App& a) {
            // An answer that offers no update is a success too and is stamped. This comes before
            // the entity is looked up, so the stamp is written even if the entity is gone.
            if (result) write_stamp(unix_seconds(std::chrono::system_clock::now()).value_or(0));
            else warn(fmt::format("update check failed: {}", result.error().display()));
            const auto entity = updates.upgrade();
            if (!entity) return;
            a.update(*entity,
                     [&](Updates& u, gui::Context<Updates>& cx) { apply_check_result(u, cx, result, manual); });
        },
        app);
}

void apply_check_result(Updates& updates, gui::Context<Updates>& cx, const CheckResult& result, bool manual) {
    // The result has two layers: an error, or a success that may hold no release. Both an error
    // and an empty success end in Idle.
    if (result && *result) updates.state = Available{**result};
    else updates.state = Idle{};
    cx.notify();
    if (!manual) return;
    const bool up_to_date = result && !*result;
    const bool failed = !result;
    // The two flags are copied because the deferred call runs after the reference to result has
    // ended.
    cx.app().defer([up_to_date, failed](gui::App& a) { show_check_outcome(a, up_to_date, failed); });
}

}  // namespace shell::update
