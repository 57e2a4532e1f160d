/*
 * Checks the log from level choice and filtering through line text to the sink that writes it. An
 * accepted record becomes one text, which goes bare to the error stream and with a local time
 * stamp in front to app.log. The two outputs fail independently: without a file the error stream
 * still gets its lines, and a broken or full error stream does not stop later records. The sink
 * tests use real descriptors in private folders or a pipe, which the fixtures own and close.
 */
#include "shell/log_sink.hpp"

#include <fcntl.h>
#include <signal.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "platform/scope_guard.hpp"
#include "scoped_env.hpp"

namespace shell {
namespace {

using ::testing::MatchesRegex;

// The name must match in full but in any ASCII case; anything else, unset and empty included,
// falls back to Warn.
TEST(LogLevel, ComesFromTheEnvironmentsValue) {
    const std::pair<const char*, Level> cases[] = {
        {"error", Level::Error}, {"WARN", Level::Warn},    {"Info", Level::Info}, {"dEbUg", Level::Debug},
        {"trace", Level::Trace}, {nullptr, Level::Warn},   {"", Level::Warn},     {"warning", Level::Warn},
        {" info", Level::Warn},  {"\xff\xfe", Level::Warn}, {"\xc4\xb1nfo", Level::Warn},  // dotless i: not ASCII
    };
    for (const auto& [value, level] : cases) {
        SCOPED_TRACE(value != nullptr ? value : "(unset)");
        EXPECT_EQ(max_log_level_from(value), level);
    }
}

// For the client's targets Info is the most detailed level let through, whatever the maximum. The
// maximum still applies below that, so Info from curl is dropped at Warn.
TEST(LogFilter, KeepsTheHttpsClientAtInfo) {
    struct Case {
        Level level;
        std::string_view target;
        Level max;
        bool enabled;
    };
    // A target counts as the client's when it equals a listed name or continues it with "::". So
    // "curl::multi" is held at Info, while "curling" and "curl:" are not.
    const Case cases[] = {
        {Level::Info, "kinema_app::editor", Level::Warn, false},
        {Level::Warn, "kinema_app::editor", Level::Warn, true},
        {Level::Trace, "kinema_app::editor", Level::Trace, true},
        {Level::Debug, "curl", Level::Trace, false},
        {Level::Trace, "curl::multi", Level::Trace, false},
        {Level::Debug, "openssl", Level::Trace, false},
        {Level::Debug, "openssl_probe", Level::Trace, false},
        {Level::Info, "curl", Level::Trace, true},
        {Level::Info, "openssl::ssl", Level::Debug, true},
        {Level::Info, "curl", Level::Warn, false},
        {Level::Debug, "curling", Level::Trace, true},  // not the client's
        {Level::Debug, "curl:", Level::Trace, true},
        {Level::Debug, "shell::update", Level::Debug, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + std::string(platform::log::level_name(c.level)));
        EXPECT_EQ(log_record_enabled(c.level, c.target, c.max), c.enabled);
    }
}

TEST(LogLine, FileLineIsTheLocalTimeThenTheErrorStreamsText) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so these fields mean January 2026.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 2;
    time.tm_hour = 3;
    time.tm_min = 4;
    time.tm_sec = 5;
    const std::string text =
        log_text(Level::Error, "kinema_app::editor", "unsaved work could not be kept for recovery");
    EXPECT_EQ(text, "[ERROR kinema_app::editor] unsaved work could not be kept for recovery\n");
    EXPECT_EQ(std::string(log_stamp(time).text()) + text,
              "2026-01-02 03:04:05 [ERROR kinema_app::editor] unsaved work could not be kept for recovery\n");
    // A line break inside the message is kept as it is, so one record can span several lines.
    EXPECT_EQ(log_text(Level::Warn, "doc::jobs", "a\nb"), "[WARN doc::jobs] a\nb\n");
}

TEST(LogLine, ClockReadingsOutsideTheCalendarGiveTheZeroTime) {
    std::tm year_10000{};
    year_10000.tm_year = 10000 - 1900;
    std::tm year_9999{};
    year_9999.tm_year = 9999 - 1900;
    year_9999.tm_mday = 31;
    year_9999.tm_mon = 11;
    // The last year with four digits; one more would widen the stamp, so year 10000 gives the zero
    // time instead.
    EXPECT_EQ(log_stamp(year_9999).text(), "9999-12-31 00:00:00 ");
    EXPECT_EQ(log_stamp(year_10000).text(), "0000-00-00 00:00:00 ");
    // Far beyond year 9999 in any zone, and beyond what the conversion can represent at all.
    EXPECT_EQ(log_stamp_at(std::time_t{1} << 50).text(), "0000-00-00 00:00:00 ");
    EXPECT_EQ(log_stamp_at(std::numeric_limits<std::time_t>::max()).text(), "0000-00-00 00:00:00 ");
    EXPECT_EQ(log_stamp_at(std::numeric_limits<std::time_t>::min()).text(), "0000-00-00 00:00:00 ");
}

// A sink whose standard error lines and log file both land in a private folder.
class Sink : public ::testing::Test {
protected:
    // The order of these members matters: the error file is opened inside folder_, and sink_ is
    // built on its descriptor.
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("log-sink").value();
    int error_fd_ = ::open((folder_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    LogSink sink_{error_fd_};

    ~Sink() override { ::close(error_fd_); }
    std::string error_stream() const { return platform::testing::text_of(folder_ / "stderr"); }
    // Read while the sink is still open, so a record must have reached the file by the time
    // write() returns.
    std::string log_file() const { return platform::testing::text_of(folder_ / "logs" / "app.log"); }
};

TEST_F(Sink, WritesAcceptedRecordsToBothOutputs) {
    sink_.open_file(folder_ / "logs");
    // Dropped because the sink lets through nothing below Warn until set_max_level() says
    // otherwise.
    sink_.write(Level::Info, "kinema_app::editor", "quiet");
    sink_.write(Level::Error, "kinema_app::editor", "unsaved work could not be kept for recovery");
    EXPECT_EQ(error_stream(), "[ERROR kinema_app::editor] unsaved work could not be kept for recovery\n");
    EXPECT_THAT(log_file(), MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} "
                                         "\\[ERROR kinema_app::editor\\] unsaved work could not be kept for "
                                         "recovery\n"));
}

TEST_F(Sink, DropsTheHttpsClientsDebugRecordsAtTrace) {
    // With the maximum at its most detailed, only the cap on the client's targets can drop a
    // record.
    sink_.set_max_level(Level::Trace);
    sink_.open_file(folder_ / "logs");
    sink_.write(Level::Debug, "curl", "connected");
    sink_.write(Level::Info, "curl", "resolved");
    sink_.write(Level::Debug, "doc::jobs", "queued");
    EXPECT_EQ(error_stream(), "[INFO curl] resolved\n[DEBUG doc::jobs] queued\n");
    const std::string file = log_file();
    // Two line breaks for three records: curl's Debug record is missing from the file as well.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
}

// Goes through three states without a log file: none opened yet, no folder given, and a folder
// where opening fails.
TEST_F(Sink, WritesToTheErrorStreamWithoutAFile) {
    sink_.write(Level::Warn, "shell::update", "offline");
    sink_.open_file(std::nullopt);
    sink_.write(Level::Warn, "shell::update", "still offline");
    std::filesystem::create_directory(folder_ / "taken");
    std::filesystem::create_directory(folder_ / "taken" / "app.log");  // cannot be opened for writing
    sink_.open_file(folder_ / "taken");
    sink_.write(Level::Warn, "shell::update", "gave up");
    EXPECT_EQ(error_stream(),
              "[WARN shell::update] offline\n[WARN shell::update] still offline\n[WARN shell::update] gave up\n");
}

TEST_F(Sink, LinesFromSeveralThreadsStayWhole) {
    sink_.open_file(folder_ / "logs");
    const std::string message(200, 'm');
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the thread may still be
        // starting.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) sink_.write(Level::Error, "thread" + std::to_string(t), message);
        });
    }
    // All writers must be done before the file is read, or the count would fall short.
    for (std::thread& thread : threads) thread.join();
    const std::string text = log_file();
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        const std::size_t end = text.find('\n', at);
        // Text after the last line break would be a line cut short.
        ASSERT_NE(end, std::string::npos);
        // The pattern must match the whole line, so a piece of another thread's record inside it
        // fails, as does a missing piece. Together with the count of 4 × 200 = 800 this accounts
        // for every record.
        ASSERT_THAT(text.substr(at, end - at), MatchesRegex("[0-9: -]{19} \\[ERROR thread[0-3]\\] m{200}"));
        at = end + 1;
    }
    EXPECT_EQ(lines, 800u);
}

// A sink whose standard error lines go into a pipe, with its log file in a private folder.
class PipedSink : public ::testing::Test {
protected:
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("log-sink-pipe").value();
    // Must stay declared before sink_, which is built on the write end.
    std::array<int, 2> pipe_ = make_pipe();
    LogSink sink_{pipe_[1]};

    ~PipedSink() override {
        for (const int fd : pipe_) {
            // An end that was never opened, or that a test closed itself, is marked -1 and
            // skipped.
            if (fd >= 0) ::close(fd);
        }
    }
    static std::array<int, 2> make_pipe() {
        std::array<int, 2> fds{-1, -1};
        // Non-blocking at both ends: reading an empty pipe and writing to a full one fail at once
        // instead of hanging the test.
        if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) ADD_FAILURE() << "no pipe";
        return fds;
    }
    std::string log_file() const { return platform::testing::text_of(folder_ / "logs" / "app.log"); }
    // Everything waiting in the pipe.
    std::string drain() {
        std::string text;
        std::array<char, 4096> buffer;
        // The write end is still open, so an empty pipe makes read() return -1 rather than 0;
        // either ends the loop.
        for (ssize_t n; (n = ::read(pipe_[0], buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), n);
        return text;
    }
};

TEST_F(PipedSink, AnErrorStreamWhoseReaderLeftLosesOnlyItsLines) {
    // SIGPIPE as a fresh process has it, whatever the test runner left: it would kill.
    struct sigaction fatal {};
    fatal.sa_handler = SIG_DFL;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGPIPE, &fatal, &before), 0);
    // Puts the runner's handling back on every way out, a failed ASSERT included.
    const platform::ScopeGuard restore([&] { ::sigaction(SIGPIPE, &before, nullptr); });
    sink_.open_file(folder_ / "logs");
    ::close(pipe_[0]);
    // Keeps the destructor from closing this number again, which could by then belong to another
    // file.
    pipe_[0] = -1;
    sink_.write(Level::Error, "kinema_app::editor", "first");  // EPIPE, and the process lives on
    sink_.write(Level::Error, "kinema_app::editor", "second");
    // The file has both records, so neither failed write to the pipe kept a line from it.
    EXPECT_THAT(log_file(), MatchesRegex("[0-9: -]{19} \\[ERROR kinema_app::editor\\] first\n"
                                         "[0-9: -]{19} \\[ERROR kinema_app::editor\\] second\n"));
}

TEST_F(PipedSink, RecordsAfterAFailedWriteAreTriedAgain) {
    // Fill the pipe so that the next line cannot go in at all.
    const std::string block(4096, 'x');
    // A block of up to PIPE_BUF bytes, 4096 on Linux, goes into a pipe whole or not at all. This
    // loop may therefore stop with some room left, which the single bytes below use up.
    while (::write(pipe_[1], block.data(), block.size()) > 0) {
    }
    for (ssize_t n; (n = ::write(pipe_[1], "x", 1)) > 0;) {
    }
    sink_.write(Level::Error, "shell::update", "lost");
    const std::string filler = drain();
    // Nothing but filler came out, so no part of the lost line got in.
    EXPECT_EQ(filler.find_first_not_of('x'), std::string::npos);
    // The pipe has room again, and the sink must try it rather than give up on the stream after
    // one failure.
    sink_.write(Level::Error, "shell::update", "kept");
    EXPECT_EQ(drain(), "[ERROR shell::update] kept\n");
}

// The process's time zone set for one test.
class ScopedZone {
public:
    // env_ is set before the body runs, so tzset() reads the new zone.
    explicit ScopedZone(const char* zone) : env_("TZ", zone) { ::tzset(); }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    // Destroyed after `env_`, so the zone is read again once the variable is restored.
    struct ZoneReread {
        ~ZoneReread() { ::tzset(); }
    } reread_;
    platform::testing::ScopedEnv env_;
};

TEST_F(Sink, FileLinesCarryTheLocalTime) {
    const ScopedZone zone("UTC-3");  // three hours ahead of UTC
    sink_.open_file(folder_ / "logs");
    // The clock may tick during the write, so each second from before to after is accepted as the
    // stamp.
    const std::time_t before = ::time(nullptr);
    sink_.write(Level::Error, "kinema_app::editor", "stamped");
    const std::time_t after = ::time(nullptr);
    const std::string line = log_file();
    bool matched = false;
    for (std::time_t t = before; t <= after && !matched; ++t) {
        // Shifts the time by hand and breaks it down as UTC, so the expected stamp does not depend
        // on the zone conversion being tested.
        const std::time_t ahead = t + 3 * 3600;
        std::tm utc{};
        ASSERT_NE(::gmtime_r(&ahead, &utc), nullptr);
        matched = line == std::string(log_stamp(utc).text()) + "[ERROR kinema_app::editor] stamped\n";
    }
    EXPECT_TRUE(matched) << line;
}

}  // namespace
}  // namespace shell
