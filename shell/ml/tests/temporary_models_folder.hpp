/*
 * Gives tests a place on the real file system and builders for the catalogue entries that go with
 * it. Paths from path() are good only while the object lives, and set_age belongs after put,
 * because a write renews the modification time. file_of and model_of touch no disk; they only fill
 * in structs.
 */
#pragma once
// A fresh, empty models folder for one test, removed afterwards, with helpers that put
// files of a given size in it and date them.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/temporary_folder.hpp"
#include "shell/ml/catalogue.hpp"

namespace shell::ml::testing {

// Owns its folder. Copying is deleted because the first copy destroyed would remove the folder
// under the other.
class TemporaryModelsFolder {
public:
    TemporaryModelsFolder() : path_(platform::temporary_folder() / unique_name()) {
        // Process ids are reused, so an interrupted earlier run may have left a folder of the same
        // name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryModelsFolder() { std::filesystem::remove_all(path_); }
    TemporaryModelsFolder(const TemporaryModelsFolder&) = delete;
    TemporaryModelsFolder& operator=(const TemporaryModelsFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // `text` at models folder / `relative`, its folders made as needed.
    void put(const std::filesystem::path& relative, std::string_view text) const {
        // Must be given a relative path: joining an absolute one would discard path_.
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    void put(const std::filesystem::path& relative, std::size_t size) const { put(relative, std::string(size, 'x')); }

    // Sets the entry's modification time (not following a link) to now minus `age`; a
    // negative age lies in the future.
    void set_age(const std::filesystem::path& relative, std::chrono::system_clock::duration age) const {
        using namespace std::chrono;
        const auto since = duration_cast<nanoseconds>((system_clock::now() - age).time_since_epoch());
        // Splits the time into whole seconds and the rest: 1.5 seconds becomes 1 and 500000000.
        // The time must lie after 1970, as a negative remainder is no valid nanosecond field.
        const timespec at{static_cast<time_t>(since.count() / 1'000'000'000),
                          static_cast<long>(since.count() % 1'000'000'000)};
        const timespec times[2] = {at, at};
        // ASSERT leaves only this function, which therefore returns void; the test itself goes on.
        ASSERT_EQ(::utimensat(AT_FDCWD, (path_ / relative).c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << relative;
    }

private:
    static std::string unique_name() {
        // Null outside a running test, so the folder cannot be made in a global object.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Tells apart the folders of one process, as when a test makes two: their names end in
        // consecutive numbers.
        static int made = 0;
        return "shell-ml-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name() + "-" +
               std::to_string(made++);
    }

    std::filesystem::path path_;
};

inline ModelFile file_of(std::string name, std::uint64_t size, std::optional<std::string> platform = std::nullopt) {
    ModelFile file;
    file.name = std::move(name);
    file.platform = std::move(platform);
    file.size = size;
    // Has the length of a SHA-256 in hex but is not computed from any content.
    file.sha256 = std::string(64, 'a');
    return file;
}

// `needs` takes another model's id, not its folder name.
inline Model model_of(std::string id, std::string name, std::string version, std::vector<ModelFile> files,
                      std::optional<std::string> needs = std::nullopt) {
    Model model;
    model.id = std::move(id);
    model.name = std::move(name);
    model.version = std::move(version);
    model.needs = std::move(needs);
    model.file = std::move(files);
    return model;
}

}  // namespace shell::ml::testing
