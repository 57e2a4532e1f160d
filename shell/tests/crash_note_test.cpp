#include "shell/crash_note.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"

namespace shell {
namespace {

namespace fs = std::filesystem;
using ::testing::MatchesRegex;

TEST(LocationScrambler, FollowsXorshift64Star) {
    struct Case {
        std::uint64_t seed;
        std::string_view location;
        std::string_view hex;
    };
    const Case cases[] = {
        {1, "", ""},
        {1, "a", "26"},
        {1, "ab:1:2", "26c9837c34fa"},
        {1, std::string_view("\0\0\0", 3), "47abb9"},  // the key itself
        {0x9E3779B97F4A7C15, "x.cpp:12:7", "757acb0de0a7e455bde5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(scramble_location(c.location, c.seed), c.hex);
        EXPECT_EQ(unscramble_location(c.hex, c.seed), c.location);
    }
    for (const std::string_view bad : {"2", "2g", "2A"}) EXPECT_EQ(unscramble_location(bad, 1), std::nullopt) << bad;
}

// One run of the crash program: how it ended, the note it left and what it printed.
struct Death {
    pid_t pid = -1;
    int signal = 0;  // 0 when it was not killed by a signal
    std::string note;
    std::string error_output;
};

class CrashNote : public ::testing::Test {
protected:
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("crash-note").value();
    // Missing folders above the data folder are made by the note.
    fs::path data() const { return folder_ / "xdg" / "share" / "works.kinema.tests"; }

    // Waits for `pid` to end; one still running after a minute, blocked somewhere, is killed
    // and counts as a failure.
    static bool wait_for(pid_t pid, int& status) {
        for (int tries = 0; tries < 6000; ++tries) {
            const pid_t ended = ::waitpid(pid, &status, WNOHANG);
            if (ended != 0) return ended == pid;
            ::usleep(10000);
        }
        ADD_FAILURE() << "the crash program hung";
        ::kill(pid, SIGKILL);
        (void)::waitpid(pid, &status, 0);
        return false;
    }

    Death run(const std::string& how) const {
        const std::string home = "HOME=" + (folder_ / "home").string();
        const std::string xdg = "XDG_DATA_HOME=" + (folder_ / "xdg" / "share").string();
        const std::string errors = (folder_ / "stderr").string();
        char* const argv[] = {const_cast<char*>(CRASH_PROGRAM), const_cast<char*>(how.c_str()), nullptr};
        char* const envp[] = {const_cast<char*>(home.c_str()), const_cast<char*>(xdg.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        Death death;
        int status = 0;
        const int spawned = ::posix_spawn(&death.pid, CRASH_PROGRAM, &actions, nullptr, argv, envp);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0 || !wait_for(death.pid, status)) return death;
        death.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        // Only a regular file is read: opening a FIFO left there would wait for a writer.
        if (fs::is_regular_file(fs::symlink_status(data() / "last-panic.txt"))) {
            death.note = platform::testing::text_of(data() / "last-panic.txt");
        }
        death.error_output = platform::testing::text_of(errors);
        return death;
    }
};

// The note's three lines, the second one unscrambled.
struct Note {
    std::string first;
    std::string scrambled;
    std::string location;
    std::string message;
};

Note read_note(const std::string& text) {
    Note note;
    const std::size_t first_end = text.find('\n');
    const std::size_t second_end = text.find('\n', first_end + 1);
    if (first_end == std::string::npos || second_end == std::string::npos || !text.ends_with('\n')) return note;
    note.first = text.substr(0, first_end);
    note.scrambled = text.substr(first_end + 1, second_end - first_end - 1);
    note.location = unscramble_location(note.scrambled, crash_note_seed()).value_or("(not hexadecimal)");
    note.message = text.substr(second_end + 1, text.size() - second_end - 2);
    return note;
}

TEST_F(CrashNote, EachWayToDieLeavesItsNote) {
    const std::string program = fs::canonical(CRASH_PROGRAM).string();
    const std::string in_program = program + ":[0-9]+:0";
    struct Case {
        std::string how;
        int signal;
        std::string message;
        std::string location;  // a pattern
    };
    const Case cases[] = {
        {"panic", SIGABRT, "the timeline lost track 42", ".*crash_program/main\\.cpp:[0-9]+:[0-9]+"},
        {"panic-lines", SIGABRT, "first line\nsecond line", ".*crash_program/main\\.cpp:[0-9]+:[0-9]+"},
        {"throw", SIGABRT, "the render graph has a cycle", "std::runtime_error:0:0"},
        {"throw-string", SIGABRT, "an owned text", "std::__cxx11::basic_string<.*>:0:0"},
        {"throw-int", SIGABRT, "non-string panic payload", "int:0:0"},
        {"abort", SIGABRT, "fatal signal SIGABRT", ".*/libc\\.so\\.6:[0-9]+:0"},
        {"segfault", SIGSEGV, "fatal signal SIGSEGV", in_program},
        {"overflow", SIGSEGV, "fatal signal SIGSEGV", in_program},
    };
    // All in one data folder: each note replaces the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const Death death = run(c.how);
        EXPECT_EQ(death.signal, c.signal);
        EXPECT_EQ(death.error_output, "");  // the default report does not appear
        const Note note = read_note(death.note);
        EXPECT_EQ(note.first, "1.2.1 " + std::to_string(death.pid));
        EXPECT_THAT(note.scrambled, MatchesRegex("([0-9a-f][0-9a-f])+"));
        EXPECT_THAT(note.location, MatchesRegex(c.location));
        EXPECT_EQ(note.message, c.message);
    }
}

TEST_F(CrashNote, SamePlaceGivesTheSameLine) {
    const std::string panic = read_note(run("panic").note).scrambled;
    ASSERT_FALSE(panic.empty());
    EXPECT_EQ(read_note(run("panic").note).scrambled, panic);
    EXPECT_NE(read_note(run("panic-elsewhere").note).scrambled, panic);
    // The place of a fault does not move with the address layout.
    const std::string segfault = read_note(run("segfault").note).scrambled;
    EXPECT_EQ(read_note(run("segfault").note).scrambled, segfault);
    EXPECT_NE(segfault, read_note(run("overflow").note).scrambled);
}

TEST_F(CrashNote, ReplacesWhateverIsAtItsName) {
    const fs::path note = data() / "last-panic.txt";
    const fs::path elsewhere = folder_ / "elsewhere.txt";
    fs::create_directories(data());
    std::ofstream(elsewhere) << "kept";
    struct Case {
        const char* what;
        std::string how;
        void (*plant)(const fs::path& note, const fs::path& elsewhere);
    };
    const Case cases[] = {
        {"a link", "panic", [](const fs::path& at, const fs::path& to) { fs::create_symlink(to, at); }},
        {"a FIFO", "panic", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a leftover temporary", "panic-over-leftover", [](const fs::path&, const fs::path&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(note);
        c.plant(note, elsewhere);
        const Death death = run(c.how);
        EXPECT_EQ(death.signal, SIGABRT);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(note)));
        const Note written = read_note(death.note);
        EXPECT_EQ(written.first, "1.2.1 " + std::to_string(death.pid));
        EXPECT_EQ(written.message, "the timeline lost track 42");
        // Only the note is left in the folder.
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(data())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_THAT(names, ::testing::ElementsAre("last-panic.txt"));
    }
    EXPECT_EQ(platform::testing::text_of(elsewhere), "kept");
}

}  // namespace
}  // namespace shell
