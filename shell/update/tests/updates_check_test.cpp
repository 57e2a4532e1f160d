// The update checker entity on the offscreen platform: manual checks and their prompts, the
// schedule, and checks that replace each other. Requests are scripted and the schedule's
// waits end only when the test fires them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <vector>

#include "captured_log.hpp"
#include "file_contents.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/main_window.hpp"
#include "shell/preference_store.hpp"
#include "shell/shell_preference_store.hpp"
#include "shell/update/stamp.hpp"
#include "shell/update/updates.hpp"
#include "test_app.hpp"

namespace shell::update {
namespace {

namespace drive = gui::testing;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::log::Level;
using platform::testing::CapturedLog;
using platform::testing::LogLine;
using platform::testing::ScopedEnv;

// The longest a test runs the event loop for a condition; if it is still not met, the helper gives
// false and the assertion fails.
constexpr auto kPatience = 5s;
// Nothing sleeps for these two delays, as Waits just records them. They differ so that the
// recorded list tells the first wait from the later ones.
constexpr std::chrono::milliseconds kFirstWait = 1s;
constexpr std::chrono::milliseconds kBetween = 2s;

const FoundUpdate kFound{
    .version = {1, 3, 0}, .notes = "Faster", .url = "https://dl.test/k.zip", .sha256 = "ab", .size = 9};

struct Answer {
    CheckResult result;
    bool held = false;  // waits for `release`, or for its check to ask it to stop
};

// The scripted requests: the i-th call gets the i-th answer (none after the last). Tests that
// start several checks wait for each call before they start the next, so that the i-th call
// is the i-th check's.
class Requests {
public:
    explicit Requests(std::vector<Answer> answers) : answers_(std::move(answers)) {}

    CheckResult answer(std::stop_token stop) {
        // The condition variable gives up this lock while an answer is held, so the test can still
        // read the counters or call release.
        std::unique_lock lock(mutex_);
        // Index and token are taken under one lock, so two requests running at once cannot get the
        // same answer.
        const std::size_t i = calls_.size();
        calls_.push_back(stop);
        const Answer a = i < answers_.size() ? answers_[i] : Answer{std::nullopt};
        // Wakes on release or on a stop request. A stopped request still returns its scripted
        // result, which lets the tests see whether a replaced check's late answer is ignored.
        wake_.wait(lock, stop, [&] { return !a.held || released_; });
        ++returned_;
        return a.result;
    }
    void release() {
        {
            // The flag changes under the lock so that a request between testing it and going to
            // sleep cannot miss the wake-up.
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }
    std::size_t calls() {
        const std::lock_guard lock(mutex_);
        return calls_.size();
    }
    std::size_t returned() {
        const std::lock_guard lock(mutex_);
        return returned_;
    }
    // Whether the check of call `i` asked its request to stop.
    bool stop_requested(std::size_t i) {
        const std::lock_guard lock(mutex_);
        return i < calls_.size() && calls_[i].stop_requested();
    }

private:
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<Answer> answers_;
    // A token shares its state with the check's stop source, so a stop can be seen here even after
    // the request has returned.
    std::vector<std::stop_token> calls_;
    std::size_t returned_ = 0;
    bool released_ = false;
};

// The schedule's waits: each stays pending until the test fires it.
class Waits {
public:
    // Ends the oldest pending wait; false when none is pending.
    bool fire(gui::App& app) {
        if (pending_.empty()) return false;
        const auto state = pending_.front();
        // Removed before it is resolved, because the continuation may ask for the next wait and so
        // add to this queue.
        pending_.pop_front();
        state->resolve(gui::Unit{}, app);
        return true;
    }
    // The delays asked for so far, in order.
    const std::vector<std::chrono::milliseconds>& asked() const { return asked_; }

    gui::Task<void> wait(std::chrono::milliseconds delay) {
        asked_.push_back(delay);
        auto made = gui::make_task<void>();
        // The test keeps the half that resolves the wait, and the schedule gets the task that
        // waits on it.
        pending_.push_back(made.second);
        return std::move(made.first);
    }

private:
    std::deque<std::shared_ptr<gui::detail::TaskState<void>>> pending_;
    std::vector<std::chrono::milliseconds> asked_;
};

// One start of the update steps: its requests and its schedule's waits.
struct Started {
    std::shared_ptr<Requests> requests;
    std::shared_ptr<Waits> waits = std::make_shared<Waits>();
};

drive::AlertText alert(std::string message, std::string detail = {}) {
    return {.message = std::move(message), .detail = std::move(detail), .buttons = {"OK"}};
}

UpdateSource test_source() { return {.endpoint = "https://updates.test/answer", .keys = {TrustedKey{.id = "k1"}}}; }

class UpdatesCheck : public gui::testing::GuiTest {
protected:
    UpdatesCheck() {
        testing::test_app();
        // Drops log lines left from earlier, so a test compares just its own.
        CapturedLog::instance().take();
    }
    ~UpdatesCheck() override {
        // A request still held at the end of a test would block for good, so every run is
        // released.
        for (const Started& r : runs_) r.requests->release();
        // Closes alerts that a failed test left open, until none is there to answer.
        while (drive::answer_alert(0)) {
        }
    }

    // Start-up's update steps with scripted requests; returns after the clean-up of the
    // temporary folder that runs when there is a source.
    Started& start(std::vector<Answer> answers, bool with_source = true) {
        // A deque keeps references to its elements valid when more are added at the end, so a test
        // can hold one run while it starts the next.
        Started& run = runs_.emplace_back(Started{.requests = std::make_shared<Requests>(std::move(answers))});
        Checker checker;
        checker.source = [with_source]() -> std::optional<UpdateSource> {
            return with_source ? std::optional(test_source()) : std::nullopt;
        };
        // Shares ownership of the script, so a request still running does not depend on the
        // `Started` element.
        checker.request = [r = run.requests](UpdateSource, std::stop_token stop) { return r->answer(stop); };
        const ScheduleWaits waits{
            .first = kFirstWait,
            .between = kBetween,
            // Held weakly: a pending wait's continuation holds this function, and the waits
            // hold the pending waits.
            .wait = [w = std::weak_ptr<Waits>(run.waits)](gui::App&, std::chrono::milliseconds delay) {
                const auto held = w.lock();
                return held ? held->wait(delay) : gui::make_task<void>().first;
            }};
        // Made before start-up so that the clean-up finds it; its removal below shows that the
        // clean-up ran.
        const fs::path leftover = make_leftover();
        start_update_checks(app, std::move(checker), waits);
        EXPECT_EQ(app.read(updates()).has_source, with_source);
        if (with_source) {
            EXPECT_TRUE(app.run_until([&] { return !fs::exists(leftover); }, kPatience));
        }
        return run;
    }

    fs::path make_leftover() {
        const fs::path path = temp->path() / "brisa-kinema-update-00000000deadbeef";
        // Accepts a folder that is already there, so a test can call this again after start has
        // done so.
        fs::create_directories(path);
        ::chmod(path.c_str(), 0700);
        // An hour old, so its age does not keep it from being removed.
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
        return path;
    }

    gui::Window& open_main() {
        gui::Window& w = open([](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
            return gui::div().size_full();
        });
        // A manual check finds its window through this global; without it, check_now does nothing.
        app.set_global(MainWindow{w.handle()});
        return w;
    }

    // Needs an earlier start, which sets the global. After a second start it gives the newer
    // entity.
    gui::Entity<Updates> updates() { return app.try_global<UpdatesGlobal>()->updates; }
    // The reference points into the entity, which the global keeps alive, so it must not be held
    // across another start.
    const UpdateState& state() { return app.read(updates()).state; }
    bool settles_as(const UpdateState& expected) {
        return app.run_until([&] { return state() == expected; }, kPatience);
    }
    bool until(const std::function<bool()>& done) { return app.run_until(done, kPatience); }

    // The open alert, answered; fails when another alert is open behind it.
    static std::optional<drive::AlertText> answered_alert() {
        auto text = drive::open_alert();
        if (text) {
            drive::answer_alert(0);
            EXPECT_EQ(drive::open_alert(), std::nullopt) << "a second alert is open";
        }
        return text;
    }

    fs::path stamp_file() const { return data->path() / "works.kinema.tests" / "update-check.json"; }

    platform::FileResult<platform::PrivateFolder> data = platform::PrivateFolder::create("updates-data");
    platform::FileResult<platform::PrivateFolder> temp = platform::PrivateFolder::create("updates-tmp");
    // Declared after the folders because it uses their paths, and destroyed before them. The stamp
    // thus lands in the private data folder, and the next line does the same for the temporary
    // folder that the clean-up scans.
    ScopedEnv xdg{"XDG_DATA_HOME", data->path().c_str()};
    ScopedEnv tmpdir{"TMPDIR", temp->path().c_str()};
    std::deque<Started> runs_;
};

TEST_F(UpdatesCheck, AManualCheckEndsAsItsResultSays) {
    open_main();
    const UpdateError offline{UpdateError::Network{"could not resolve host"}};
    struct Case {
        const char* name;
        CheckResult result;
        UpdateState state;
        std::optional<drive::AlertText> prompt;
        bool stamped;
    };
    const Case cases[] = {
        {"found", kFound, Available{kFound}, std::nullopt, true},
        {"none", std::nullopt, Idle{}, alert("Kinema Works is up to date", "Version 1.2.1 is the newest one."), true},
        {"failed", tl::unexpected(offline), Idle{},
         alert("Couldn\u2019t check for updates", "Check your internet connection and try again."), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A recognisable old value: a failed check must leave 12345 as it is, while the other two
        // must replace it.
        write_stamp(12345);
        start({{c.result}});
        // Taken before the check starts, so a stamp written by it cannot be smaller.
        const auto before = unix_seconds(std::chrono::system_clock::now()).value_or(0);
        check_now(app);
        // The state changes within the call itself, before the event loop has run.
        EXPECT_EQ(state(), UpdateState(Checking{}));
        ASSERT_TRUE(settles_as(c.state));
        EXPECT_EQ(answered_alert(), c.prompt);
        if (c.stamped) {
            EXPECT_GE(read_stamp(), before);
            EXPECT_EQ(platform::testing::text_of(stamp_file()), stamp_text(read_stamp()));
        } else {
            EXPECT_EQ(read_stamp(), 12345u);
        }
        // The network detail goes to the log, while the alert shows a general hint. Taking the log
        // also empties it for the next row.
        const std::vector<LogLine> warned{{Level::Warn, "shell::update", "update check failed: " + offline.display()}};
        EXPECT_EQ(CapturedLog::instance().take(), c.stamped ? std::vector<LogLine>{} : warned);
    }
}

TEST_F(UpdatesCheck, WithoutASourceNothingChecksAndAManualRequestIsTold) {
    open_main();
    const Started& run = start({}, false);
    // The same path as the folder start made, put back in place and made old again, so the last
    // expectation is about a folder that a clean-up would remove.
    const fs::path leftover = make_leftover();
    check_now(app);
    EXPECT_EQ(answered_alert(), alert("This version doesn\u2019t check for updates."));
    EXPECT_EQ(state(), UpdateState(Idle{}));
    EXPECT_TRUE(run.waits->asked().empty());  // no schedule
    EXPECT_EQ(run.requests->calls(), 0u);
    EXPECT_TRUE(fs::exists(leftover));  // no clean-up either
}

TEST_F(UpdatesCheck, AManualRequestDuringAScheduledCheckOnlyNotifies) {
    open_main();
    // The answer is held so that the scheduled check is still running when the manual request
    // comes.
    const Started& run = start({{kFound, true}});
    ASSERT_TRUE(run.waits->fire(app));
    EXPECT_EQ(state(), UpdateState(Checking{}));
    int notified = 0;
    const gui::Subscription watching = app.observe(updates(), [&](gui::App&) { ++notified; });
    check_now(app);
    // One notification and, further down, one request in total: the manual call tells the
    // observers but starts no second check.
    EXPECT_EQ(notified, 1);
    run.requests->release();
    ASSERT_TRUE(settles_as(Available{kFound}));
    EXPECT_EQ(run.requests->calls(), 1u);
    EXPECT_EQ(drive::open_alert(), std::nullopt);  // the check keeps the scheduled run's silence
}

TEST_F(UpdatesCheck, AScheduledCheckReplacesARunningManualOne) {
    open_main();
    // The two answers differ so that the final state shows whose result counted: Available if the
    // manual one got through, Idle if the scheduled one did.
    const Started& run = start({{kFound, true}, {std::nullopt}});
    Requests& requests = *run.requests;
    check_now(app);
    // Without this wait the scheduled check could call first and take the answer meant for the
    // manual one.
    ASSERT_TRUE(until([&] { return requests.calls() == 1; }));
    EXPECT_FALSE(requests.stop_requested(0));
    ASSERT_TRUE(run.waits->fire(app));
    // No event loop runs in between, so the old check must be asked to stop while the new one
    // starts.
    EXPECT_TRUE(requests.stop_requested(0));
    ASSERT_TRUE(until([&] { return requests.returned() == 2; }));  // the manual one ends on the stop
    ASSERT_TRUE(settles_as(Idle{}));
    EXPECT_FALSE(requests.stop_requested(1));
    drive::pump();  // the dropped manual result, if it arrived
    EXPECT_EQ(state(), UpdateState(Idle{}));
    EXPECT_EQ(drive::open_alert(), std::nullopt);
}

TEST_F(UpdatesCheck, ARunningCheckIsAskedToStopWhenItsEntityGoesAndWhenTheAppQuits) {
    open_main();
    const Started& dropped = start({{kFound, true}});
    check_now(app);
    ASSERT_TRUE(until([&] { return dropped.requests->calls() == 1; }));
    start({}, false);  // the first entity goes with its global
    EXPECT_TRUE(until([&] { return dropped.requests->stop_requested(0); }));

    const Started& quitting = start({{kFound, true}});
    check_now(app);
    ASSERT_TRUE(until([&] { return quitting.requests->calls() == 1; }));
    EXPECT_FALSE(quitting.requests->stop_requested(0));
    app.quit();
    // Checked right after quit, with no loop run, so the stop has to be requested inside that
    // call.
    EXPECT_TRUE(quitting.requests->stop_requested(0));
    // Once the app quits no check starts: not from the schedule, not on request.
    EXPECT_FALSE(app.read(updates()).schedule.has_value());
    // Calls start_check directly, past the window lookup in check_now, so that a missing window
    // cannot be the reason why nothing starts.
    app.update(updates(), [](Updates& u, gui::Context<Updates>& cx) { start_check(u, cx, true); });
    EXPECT_FALSE(app.read(updates()).running_check.has_value());
}

TEST_F(UpdatesCheck, ADroppedCheckChangesNothingWhenItsResultArrives) {
    open_main();
    start({});
    // The test keeps the resolving half, so it can deliver a result after the check's task is
    // gone.
    auto [request, result] = gui::make_task<CheckResult>();
    (void)run_check(app, std::move(request), true, updates().downgrade());  // dropped at once
    // A failure is used because a live manual check would log a warning and open an alert for it,
    // so a result that got through would be seen.
    result->resolve(tl::unexpected(UpdateError{UpdateError::Network{"could not resolve host"}}), app);
    drive::pump();
    EXPECT_EQ(state(), UpdateState(Idle{}));
    EXPECT_TRUE(CapturedLog::instance().take().empty());
    EXPECT_FALSE(fs::exists(stamp_file()));
    EXPECT_EQ(drive::open_alert(), std::nullopt);
}

TEST_F(UpdatesCheck, TheScheduleChecksOnlyWhenOnAndADayPassed) {
    open_main();
    const auto now = unix_seconds(std::chrono::system_clock::now()).value_or(0);
    struct Case {
        const char* name;
        bool check_updates;
        std::optional<std::uint64_t> stamp;
        bool checks;
    };
    // The 60 seconds are slack for the clock, which runs on during the test: a stamp just one
    // second short of a day could become due before the schedule looks. The exact day needs none,
    // as it just gets older.
    const Case cases[] = {
        {"no stamp", true, std::nullopt, true},
        {"a day ago", true, now - kCheckInterval, true},
        {"just under a day ago", true, now - kCheckInterval + 60, false},
        {"ahead", true, now + 60, false},
        {"switched off", false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellPrefs prefs;
        prefs.check_updates = c.check_updates;
        app.set_global(PreferencesGlobal{std::make_shared<shell::ShellPreferenceStore>(prefs)});
        // All rows share one data folder, so the stamp of the row before must go first.
        fs::remove(stamp_file());
        if (c.stamp) write_stamp(*c.stamp);
        const Started& run = start({});
        ASSERT_TRUE(run.waits->fire(app));
        EXPECT_EQ(state(), c.checks ? UpdateState(Checking{}) : UpdateState(Idle{}));
        if (c.checks) {
            // A fresh entity is also Idle, so the return of the request is awaited as proof that
            // the check ran.
            ASSERT_TRUE(until([&] { return run.requests->returned() == 1; }));
            ASSERT_TRUE(settles_as(Idle{}));
        }
        // The next wake-up: after a check the new stamp holds the next day off.
        ASSERT_TRUE(run.waits->fire(app));
        // A check would show Checking as soon as the wait fires, so Idle here means that none
        // began.
        EXPECT_EQ(state(), UpdateState(Idle{}));
        EXPECT_EQ(run.requests->calls(), c.checks ? 1u : 0u);
        // Each wake-up asks for the next wait whether or not it checked: one first delay, then one
        // more for each of the two waits fired.
        EXPECT_EQ(run.waits->asked(), (std::vector<std::chrono::milliseconds>{kFirstWait, kBetween, kBetween}));
        EXPECT_EQ(drive::open_alert(), std::nullopt);
    }
    // Switched off, a manual request still checks and tells.
    check_now(app);
    // The preferences of the last row, with checks switched off, are still in force here.
    ASSERT_TRUE(settles_as(Idle{}));
    EXPECT_EQ(answered_alert(), alert("Kinema Works is up to date", "Version 1.2.1 is the newest one."));
}

TEST_F(UpdatesCheck, TheScheduleEndsWithItsTaskAndWithTheEntity) {
    const Started& run = start({});
    app.update(updates(), [](Updates& u, gui::Context<Updates>&) { u.schedule.reset(); });
    // The wait is still pending in Waits although its schedule is gone, so firing it succeeds but
    // must start nothing.
    ASSERT_TRUE(run.waits->fire(app));
    EXPECT_EQ(state(), UpdateState(Idle{}));
    EXPECT_EQ(run.waits->asked().size(), 1u);  // no next wake-up

    const Started& next = start({});
    start({}, false);  // the entity goes with its global
    // Here the entity itself is gone, replaced by a start without a source, and its old wait must
    // again have no effect.
    ASSERT_TRUE(next.waits->fire(app));
    EXPECT_EQ(next.waits->asked().size(), 1u);
    EXPECT_EQ(next.requests->calls(), 0u);
}

TEST_F(UpdatesCheck, AManualRequestWithoutTheMainWindowDoesNothing) {
    const Started& run = start({});
    check_now(app);  // start-up recorded no window
    EXPECT_TRUE(CapturedLog::instance().take().empty());
    gui::Window& w = open_main();
    // Copied out first, as the window reference must not be used once the window is closed.
    const gui::WindowHandle handle = w.handle();
    app.close_window(handle);
    // The window may go later than the call that closes it, so the loop runs until its handle
    // finds nothing.
    ASSERT_TRUE(until([&] { return app.window(handle) == nullptr; }));
    check_now(app);
    EXPECT_EQ(state(), UpdateState(Idle{}));  // no check started
    EXPECT_EQ(run.requests->calls(), 0u);
    // The global now names a window that no longer exists, which is logged; with no window
    // recorded at all, the first call above stayed silent.
    const std::vector<LogLine> warned{
        {Level::Warn, "shell::update", "checking for updates found no main window: window not found"}};
    EXPECT_EQ(CapturedLog::instance().take(), warned);
}

}  // namespace
}  // namespace shell::update
