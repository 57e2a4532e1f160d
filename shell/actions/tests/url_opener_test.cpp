#include "shell/actions/url_opener.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "file_contents.hpp"
#include "gui_fixture.hpp"
#include "scoped_env.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What the fake xdg-open found itself started with.
struct Start {
    std::vector<std::string> args;
    long session = 0;
    long pid = 0;
    std::uint64_t ignored = 0;  // a bit per signal, from /proc/<pid>/status
    bool fd_200_open = false;
};

std::uint64_t signal_bit(int signal) { return std::uint64_t{1} << (signal - 1); }

// Its arguments, its session, its process id, the signals it ignores and whether
// descriptor 200 is open, written beside the script once complete.
constexpr const char* kScript = R"(#!/bin/sh
record="$(dirname "$0")/start.$$"
{
  echo $#
  for a in "$@"; do printf '%s\n' "$a"; done
  cut -d' ' -f6 /proc/$$/stat
  echo $$
  sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status
  if [ -e /proc/$$/fd/200 ]; then echo open; else echo closed; fi
} > "$record.part"
mv "$record.part" "$record"
)";

// A fake xdg-open first on PATH, in a private folder, that writes a record of each start.
class FakeXdgOpen {
public:
    FakeXdgOpen() {
        std::string pattern = (fs::temp_directory_path() / "url-opener-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no private folder: " << std::strerror(errno);
        dir_ = pattern;
        std::ofstream(dir_ / "xdg-open") << kScript;
        fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
    }
    ~FakeXdgOpen() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    FakeXdgOpen(const FakeXdgOpen&) = delete;
    FakeXdgOpen& operator=(const FakeXdgOpen&) = delete;

    std::string path_with_fake() const { return dir_.string() + ":" + std::getenv("PATH"); }

    // The starts recorded so far, after waiting up to five seconds for the first.
    std::vector<Start> starts() const {
        for (int i = 0; i < 500 && records().empty(); ++i) std::this_thread::sleep_for(10ms);
        std::vector<Start> found;
        for (const fs::path& record : records()) {
            std::istringstream in(platform::testing::text_of(record));
            Start s;
            std::size_t count = 0;
            in >> count;
            in.ignore();
            s.args.resize(count);
            for (std::string& arg : s.args) std::getline(in, arg);
            std::string open;
            in >> s.session >> s.pid >> std::hex >> s.ignored >> open;
            s.fd_200_open = open == "open";
            found.push_back(s);
        }
        return found;
    }

private:
    std::vector<fs::path> records() const {
        std::vector<fs::path> done;
        std::error_code failed;
        for (const auto& entry : fs::directory_iterator(dir_, failed)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("start.") && !name.ends_with(".part")) done.push_back(entry.path());
        }
        return done;
    }

    fs::path dir_;
};

// The program ignores the signals that end a program and holds descriptor 200
// open across exec, for as long as it lives; a program it starts should inherit none of it.
class CarelessParent {
public:
    CarelessParent() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &ignore, &saved_[i]);
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 200);
        ::close(null);
    }
    ~CarelessParent() {
        ::close(200);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &saved_[i], nullptr);
    }
    CarelessParent(const CarelessParent&) = delete;
    CarelessParent& operator=(const CarelessParent&) = delete;

    static constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

private:
    struct sigaction saved_[std::size(kSignals)]{};
};

// Whether the process went, reaped, within five seconds.
bool reaped(long pid) {
    const fs::path entry = "/proc/" + std::to_string(pid);
    for (int i = 0; i < 500 && fs::exists(entry); ++i) std::this_thread::sleep_for(10ms);
    return !fs::exists(entry);
}

class UrlOpening : public gui::testing::GuiTest {
protected:
    FakeXdgOpen fake;
    platform::testing::ScopedEnv path{"PATH", fake.path_with_fake().c_str()};
};

TEST_F(UrlOpening, XdgOpenGetsTheUrlAloneInASessionOfItsOwnWithDefaultSignalsAndNoStrayDescriptor) {
    const std::string url = "mailto:a@b.c?subject=it's \"$HOME\" & `id`";
    std::vector<Start> starts;
    {
        CarelessParent parent;
        shell::open_url(app, url);
        starts = fake.starts();
    }
    ASSERT_EQ(starts.size(), 1u);
    const Start& s = starts.front();
    EXPECT_EQ(s.args, std::vector<std::string>{url});
    EXPECT_EQ(s.session, s.pid);
    EXPECT_NE(s.session, ::getsid(0));
    for (const int signal : CarelessParent::kSignals) EXPECT_EQ(s.ignored & signal_bit(signal), 0u) << signal;
    EXPECT_FALSE(s.fd_200_open);
    EXPECT_TRUE(reaped(s.pid));
}

TEST_F(UrlOpening, AnEmptyUrlOrOneThatXdgOpenWouldTakeForAnOptionStartsNothing) {
    for (const char* refused : {"", "-", "--manual"}) shell::open_url(app, refused);
    shell::open_url(app, "https://kinema.works/");
    const std::vector<Start> starts = fake.starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.front().args, std::vector<std::string>{"https://kinema.works/"});
}

}  // namespace
