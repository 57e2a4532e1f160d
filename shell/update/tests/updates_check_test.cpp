// The update checker entity on the offscreen platform: manual checks and their prompts, the
// schedule, and checks that replace each other. Requests are scripted; a held one blocks
// its background thread until the test releases it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <vector>

#include "captured_log.hpp"
#include "file_contents.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/main_window.hpp"
#include "shell/preference_store.hpp"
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

constexpr auto kPatience = 5s;
constexpr ScheduleWaits kNoSchedule{1h, 1h};

const FoundUpdate kFound{
    .version = {1, 3, 0}, .notes = "Faster", .url = "https://dl.test/k.zip", .sha256 = "ab", .size = 9};

struct Answer {
    CheckResult result;
    bool held = false;  // waits for `release`
};

// The scripted requests: the i-th call answers the i-th answer (none after the last).
class Requests {
public:
    explicit Requests(std::vector<Answer> answers) : answers_(std::move(answers)) {}

    CheckResult answer(const UpdateSource&) {
        std::unique_lock lock(mutex_);
        const std::size_t i = calls_++;
        const Answer a = i < answers_.size() ? answers_[i] : Answer{std::nullopt};
        wake_.wait(lock, [&] { return !a.held || released_; });
        ++returned_;
        return a.result;
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }
    std::size_t calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    std::size_t returned() {
        const std::lock_guard lock(mutex_);
        return returned_;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Answer> answers_;
    std::size_t calls_ = 0;
    std::size_t returned_ = 0;
    bool released_ = false;
};

UpdateSource test_source() { return {.endpoint = "https://updates.test/answer", .keys = {TrustedKey{.id = "k1"}}}; }

struct FixedPrefs final : PreferenceStore {
    ShellPrefs prefs;
    ShellPrefs shell_prefs() const override { return prefs; }
};

class UpdatesCheck : public gui::testing::GuiTest {
protected:
    UpdatesCheck() {
        testing::test_app();
        CapturedLog::instance().take();
    }
    ~UpdatesCheck() override {
        for (const auto& r : requests_) r->release();
        while (drive::answer_alert(0)) {
        }
    }

    // Start-up's update steps with scripted requests, after the clean-up of the temporary
    // folder that runs when there is a source.
    Requests& start(std::vector<Answer> answers, ScheduleWaits waits = kNoSchedule, bool with_source = true) {
        auto& requests = *requests_.emplace_back(std::make_shared<Requests>(std::move(answers)));
        Checker checker;
        checker.source = [with_source]() -> std::optional<UpdateSource> {
            return with_source ? std::optional(test_source()) : std::nullopt;
        };
        checker.request = [r = requests_.back()](UpdateSource s) { return r->answer(s); };
        const fs::path leftover = make_leftover();
        start_update_checks(app, std::move(checker), waits);
        if (with_source) {
            EXPECT_TRUE(app.run_until([&] { return !fs::exists(leftover); }, kPatience));
        }
        return requests;
    }

    fs::path make_leftover() {
        const fs::path path = temp->path() / "brisa-kinema-update-00000000deadbeef";
        fs::create_directories(path);
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
        return path;
    }

    gui::Window& open_main() {
        gui::Window& w = open([](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
            return gui::div().size_full();
        });
        app.set_global(MainWindow{w.handle()});
        return w;
    }

    gui::Entity<Updates> updates() { return app.try_global<UpdatesGlobal>()->updates; }
    const UpdateState& state() { return app.read(updates()).state; }
    bool settles_as(const UpdateState& expected) {
        return app.run_until([&] { return state() == expected; }, kPatience);
    }
    // Lets posted deliveries run for a while.
    void idle(std::chrono::milliseconds time) {
        app.run_until([] { return false; }, time);
    }

    // Whether exactly one alert with a single button is open; answers it.
    static bool one_prompt_with_one_button() { return !drive::answer_alert(1) && drive::answer_alert(0); }
    static bool no_prompt() { return !drive::answer_alert(0); }

    fs::path stamp_file() const { return data->path() / "works.kinema.tests" / "update-check.json"; }

    platform::FileResult<platform::PrivateFolder> data = platform::PrivateFolder::create("updates-data");
    platform::FileResult<platform::PrivateFolder> temp = platform::PrivateFolder::create("updates-tmp");
    ScopedEnv xdg{"XDG_DATA_HOME", data->path().c_str()};
    ScopedEnv tmpdir{"TMPDIR", temp->path().c_str()};
    std::vector<std::shared_ptr<Requests>> requests_;
};

TEST_F(UpdatesCheck, AManualCheckEndsAsItsResultSays) {
    open_main();
    const UpdateError offline{UpdateError::Network{"could not resolve host"}};
    struct Case {
        const char* name;
        CheckResult result;
        UpdateState state;
        bool prompt;
        bool stamped;
    };
    const Case cases[] = {
        {"found", kFound, Available{kFound}, false, true},
        {"none", std::nullopt, Idle{}, true, true},
        {"failed", tl::unexpected(offline), Idle{}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_stamp(12345);
        start({{c.result}});
        const auto before = unix_seconds(std::chrono::system_clock::now()).value_or(0);
        check_now(app);
        EXPECT_EQ(state(), UpdateState(Checking{}));
        ASSERT_TRUE(settles_as(c.state));
        EXPECT_EQ(c.prompt, one_prompt_with_one_button());
        if (c.stamped) {
            EXPECT_GE(read_stamp(), before);
            EXPECT_EQ(platform::testing::text_of(stamp_file()), stamp_text(read_stamp()));
        } else {
            EXPECT_EQ(read_stamp(), 12345u);
        }
        const std::vector<LogLine> warned{{Level::Warn, "shell::update", "update check failed: " + offline.display()}};
        EXPECT_EQ(CapturedLog::instance().take(), c.stamped ? std::vector<LogLine>{} : warned);
    }
}

TEST_F(UpdatesCheck, WithoutASourceNothingChecksAndAManualRequestIsTold) {
    open_main();
    Requests& requests = start({}, {1ms, 1ms}, false);
    const fs::path leftover = make_leftover();
    idle(50ms);
    check_now(app);
    EXPECT_TRUE(one_prompt_with_one_button());
    EXPECT_EQ(state(), UpdateState(Idle{}));
    EXPECT_EQ(requests.calls(), 0u);
    EXPECT_TRUE(fs::exists(leftover));  // no clean-up either
}

TEST_F(UpdatesCheck, AManualRequestDuringAScheduledCheckOnlyNotifies) {
    open_main();
    Requests& requests = start({{kFound, true}}, {1ms, 1h});
    ASSERT_TRUE(settles_as(Checking{}));
    int notified = 0;
    const gui::Subscription watching = app.observe(updates(), [&](gui::App&) { ++notified; });
    check_now(app);
    EXPECT_EQ(notified, 1);
    requests.release();
    ASSERT_TRUE(settles_as(Available{kFound}));
    idle(50ms);
    EXPECT_EQ(requests.calls(), 1u);
    EXPECT_TRUE(no_prompt());  // the check keeps the scheduled run's silence
}

TEST_F(UpdatesCheck, AScheduledCheckReplacesARunningManualOne) {
    open_main();
    Requests& requests = start({{kFound, true}, {std::nullopt}}, {300ms, 1h});
    check_now(app);
    ASSERT_TRUE(app.run_until([&] { return requests.returned() == 1; }, kPatience));  // the scheduled one
    ASSERT_TRUE(settles_as(Idle{}));
    write_stamp(7);
    requests.release();  // the manual request ends after it was cancelled
    ASSERT_TRUE(app.run_until([&] { return requests.returned() == 2; }, kPatience));
    idle(50ms);
    EXPECT_EQ(state(), UpdateState(Idle{}));
    EXPECT_EQ(read_stamp(), 7u);
    EXPECT_TRUE(no_prompt());
}

TEST_F(UpdatesCheck, TheScheduleChecksOnlyWhenOnAndADayPassed) {
    open_main();
    const auto now = unix_seconds(std::chrono::system_clock::now()).value_or(0);
    struct Case {
        const char* name;
        bool check_updates;
        std::optional<std::uint64_t> stamp;
        std::size_t checks;
    };
    const Case cases[] = {
        {"no stamp", true, std::nullopt, 1},
        {"a day ago", true, now - kCheckInterval, 1},
        {"just under a day ago", true, now - kCheckInterval + 60, 0},
        {"ahead", true, now + 60, 0},
        {"switched off", false, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto prefs = std::make_shared<FixedPrefs>();
        prefs->prefs.check_updates = c.check_updates;
        app.set_global(PreferencesGlobal{prefs});
        fs::remove(stamp_file());
        if (c.stamp) write_stamp(*c.stamp);
        Requests& requests = start({}, {1ms, 5ms});
        // Many wake-ups: after a check the new stamp holds the next day off.
        if (c.checks > 0) {
            EXPECT_TRUE(app.run_until([&] { return requests.returned() == 1; }, kPatience));
        }
        idle(100ms);
        EXPECT_EQ(requests.calls(), c.checks);
        EXPECT_TRUE(no_prompt());
    }
    // Switched off, a manual request still checks and tells.
    check_now(app);
    ASSERT_TRUE(settles_as(Idle{}));
    EXPECT_TRUE(one_prompt_with_one_button());
}

TEST_F(UpdatesCheck, TheScheduleEndsWithTheEntity) {
    Requests& first = start({}, {20ms, 5ms});
    start({}, kNoSchedule, false);  // the first entity is dropped with its global
    idle(100ms);
    EXPECT_EQ(first.calls(), 0u);
}

TEST_F(UpdatesCheck, AManualRequestWithoutTheMainWindowDoesNothing) {
    Requests& requests = start({});
    check_now(app);  // start-up recorded no window
    EXPECT_TRUE(CapturedLog::instance().take().empty());
    gui::Window& w = open_main();
    const gui::WindowHandle handle = w.handle();
    app.close_window(handle);
    ASSERT_TRUE(app.run_until([&] { return app.window(handle) == nullptr; }, kPatience));
    check_now(app);
    idle(50ms);
    EXPECT_EQ(requests.calls(), 0u);
    EXPECT_EQ(state(), UpdateState(Idle{}));
    const std::vector<LogLine> warned{
        {Level::Warn, "shell::update", "checking for updates found no main window: window not found"}};
    EXPECT_EQ(CapturedLog::instance().take(), warned);
}

}  // namespace
}  // namespace shell::update
