#pragma once
// The start screen over real files in a private folder, with a thumbnail reader the test can
// hold, on a clock the test moves.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/private_folder.hpp"
#include "start_fixture.hpp"

namespace shell::home::view::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The thumbnail reader of the tests: the file's bytes, read once the gate is open.
struct ReaderGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int calls = 0;
    int returned = 0;
    std::string thread;  // the name of the thread of the last call

    static ReaderGate& the() {
        static ReaderGate gate;
        return gate;
    }
    void set_open(bool on) {
        {
            const std::lock_guard lock(mutex);
            open = on;
        }
        changed.notify_all();
    }
    int count(int ReaderGate::*field) {
        const std::lock_guard lock(mutex);
        return this->*field;
    }
};

inline std::optional<std::vector<std::uint8_t>> gated_file_reader(const fs::path& path) {
    ReaderGate& gate = ReaderGate::the();
    {
        std::unique_lock lock(gate.mutex);
        ++gate.calls;
        char name[16] = {};
        ::pthread_getname_np(::pthread_self(), name, sizeof name);
        gate.thread = name;
        gate.changed.wait(lock, [&] { return gate.open; });
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    if (std::ifstream in{path, std::ios::binary}) {
        bytes.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    {
        const std::lock_guard lock(gate.mutex);
        ++gate.returned;
    }
    gate.changed.notify_all();
    return bytes;
}

class RecentTest : public StartScreenTest {
protected:
    RecentTest() {
        content.reader = gated_file_reader;
        ReaderGate::the().set_open(true);
    }
    ~RecentTest() override {
        ReaderGate& gate = ReaderGate::the();
        gate.set_open(true);
        std::unique_lock lock(gate.mutex);
        gate.changed.wait(lock, [&] { return gate.returned == gate.calls; });
        gate.calls = gate.returned = 0;
    }

    // A file in the folder, written with `bytes`.
    fs::path file(const std::string& name, const std::string& bytes = "x") {
        const fs::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A PNG picture of one colour (0xRRGGBB), `columns` by `rows`.
    fs::path picture_file(const std::string& name, std::uint32_t rgb, std::uint32_t columns = 32,
                          std::uint32_t rows = 20) {
        gui::BgraImage image{columns, rows, {}};
        for (std::uint32_t i = 0; i < columns * rows; ++i) {
            image.bytes.insert(image.bytes.end(), {std::uint8_t(rgb & 0xFF), std::uint8_t((rgb >> 8) & 0xFF),
                                                   std::uint8_t((rgb >> 16) & 0xFF), 0xFF});
        }
        const fs::path path = folder.path() / name;
        EXPECT_TRUE(gui::testing::save_png(image, path.string()));
        return path;
    }
    static void set_time(const fs::path& path, std::int64_t seconds) {
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    // Draws frames until no status check runs (thumbnail loads may go on).
    bool settle_statuses(gui::Window& w) {
        return app.run_until(
            [&] {
                frame(w);
                for (const auto& [path, check] : state().file_statuses().table()) {
                    if (check.checking) return false;
                }
                return true;
            },
            5s);
    }

    platform::PrivateFolder folder = platform::PrivateFolder::create("recent-section").value();
};

}  // namespace shell::home::view::testing
