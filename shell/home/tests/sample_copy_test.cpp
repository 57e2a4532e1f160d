/*
 * Checks copy_sample against a real folder: which name a copy gets, what is refused and with which
 * text, and what is left on disk afterwards. Each test sets up the samples folder, calls the
 * function and compares both the result and the folder's listing, since stray files matter as much
 * as the copy itself. Errors are compared by their displayed text, and write failures are provoked
 * through process limits that are restored before anything is checked.
 */
#include "shell/home/sample_copy.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/json_read.hpp"
#include "platform/private_folder.hpp"
#include "platform/scope_guard.hpp"

namespace shell::home {
namespace {

namespace fs = std::filesystem;
using Kind = SampleCopyError::Kind;

// The size matters: it is above the 1000-byte file limit set further down, so that write must fail
// midway, and it differs from the 4 bytes that place() writes.
const std::vector<std::uint8_t> kPackage(4096, 0x5a);

SampleEntry sample_named(std::string file_name) {
    SampleEntry sample;
    sample.id = "countdown";
    sample.file_name = std::move(file_name);
    sample.package = kPackage;
    return sample;
}

std::vector<std::uint8_t> bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The names in `folder`, sorted.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SampleCopyTest : public ::testing::Test {
protected:
    platform::PrivateFolder root = platform::PrivateFolder::create("sample-copy").value();
    // Only a path: the folder is not made here. Tests that skip creating it rely on copy_sample to
    // do so. It is initialised from `root`, which must therefore be declared first.
    fs::path samples = root.path() / "data" / "samples";

    void place(const std::string& name) {
        fs::create_directories(samples);
        std::ofstream(samples / name) << "mine";
    }
};

// What stands under a name already taken.
enum class Made { File, Folder, DanglingLink };

struct Present {
    // Not explicit, so that a bare string in the tables below means an ordinary file.
    Present(const char* file_name, Made kind = Made::File) : name(file_name), made(kind) {}
    const char* name;
    Made made;
};

TEST_F(SampleCopyTest, EachCopyTakesTheFirstFreeName) {
    // The number goes before the extension and fills the first gap: with the plain name and 3
    // taken, the copy gets 2. A name like ".hidden" has no extension, so its number goes at the
    // end. Folders in the sample's name are dropped.
    const struct {
        const char* file_name;
        std::vector<Present> present;
        const char* copy;
    } cases[] = {
        {"Countdown.bkinema", {}, "Countdown.bkinema"},
        {"Countdown.bkinema", {"Countdown.bkinema"}, "Countdown 2.bkinema"},
        {"Countdown.bkinema", {"Countdown.bkinema", "Countdown 2.bkinema"}, "Countdown 3.bkinema"},
        {"Countdown.bkinema", {"Countdown.bkinema", "Countdown 3.bkinema"}, "Countdown 2.bkinema"},
        {"Countdown.bkinema", {{"Countdown.bkinema", Made::DanglingLink}}, "Countdown 2.bkinema"},
        {"Countdown.bkinema", {{"Countdown.bkinema", Made::Folder}}, "Countdown 2.bkinema"},
        {".hidden", {".hidden"}, ".hidden 2"},
        {"Intro", {"Intro"}, "Intro 2"},
        {"docs/Intro.bkinema", {}, "Intro.bkinema"},
        {"Intro.bkinema/.", {"Intro.bkinema"}, "Intro 2.bkinema"},
    };
    // Never created; it is the target of the dangling links, so its appearance would show that
    // something was written through one.
    const fs::path missing = root.path() / "missing.bkinema";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        // Names left by the previous case would shift the number that the next one gets.
        fs::remove_all(samples);
        fs::create_directories(samples);
        for (const Present& p : c.present) {
            switch (p.made) {
                case Made::File: place(p.name); break;
                case Made::Folder: fs::create_directory(samples / p.name); break;
                case Made::DanglingLink: fs::create_symlink(missing, samples / p.name); break;
            }
        }

        const auto copy = copy_sample(sample_named(c.file_name), samples);
        ASSERT_TRUE(copy) << copy.error().display();
        EXPECT_EQ(*copy, samples / c.copy);
        EXPECT_EQ(bytes_of(*copy), kPackage);
        for (const Present& p : c.present) {
            SCOPED_TRACE(p.name);
            switch (p.made) {
                // Four bytes are the "mine" from place(); an overwritten file would have 4096.
                case Made::File: EXPECT_EQ(bytes_of(samples / p.name).size(), 4u); break;
                case Made::Folder: EXPECT_TRUE(fs::is_empty(samples / p.name)); break;
                case Made::DanglingLink:
                    EXPECT_EQ(fs::read_symlink(samples / p.name), missing);
                    // symlink_status does not follow links, so this is false only if nothing at
                    // all stands under the name.
                    EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));
                    break;
            }
        }
        EXPECT_EQ(names_in(samples).size(), c.present.size() + 1) << "no temporary file is left";
    }
}

TEST_F(SampleCopyTest, RefusalsCarryTheirTexts) {
    SampleEntry empty = sample_named("Countdown.bkinema");
    empty.package = {};
    SampleEntry bad_companion = sample_named("Intro.bkinema");
    const std::vector<std::uint8_t> notes{'n'};
    // The good name comes first, so the refusal of ".." happens when one companion is already on
    // disk.
    bad_companion.companions = {{"notes.txt", notes}, {"..", notes}};
    const struct {
        SampleEntry sample;
        Kind kind;
        const char* text;
    } cases[] = {
        {sample_named(".."), Kind::NoFileName, "a sample needs a file name"},
        {sample_named("/"), Kind::NoFileName, "a sample needs a file name"},
        {sample_named(""), Kind::NoFileName, "a sample needs a file name"},
        {empty, Kind::NoPackage, "the sample has no project file"},
        {bad_companion, Kind::NoCompanionName, "a companion needs a file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto copy = copy_sample(c.sample, samples);
        ASSERT_FALSE(copy);
        EXPECT_EQ(copy.error().kind, c.kind);
        EXPECT_EQ(copy.error().display(), c.text);
    }
    // The companions written before the bad name stay; no package was written.
    EXPECT_EQ(names_in(samples / "Intro"), std::vector<std::string>{"notes.txt"});
}

TEST_F(SampleCopyTest, WithEveryNameTakenNothingIsWritten) {
    place("Countdown.bkinema");
    // With the plain name this makes 999 files, and 999 is the last number expected to be tried:
    // the call must give up although "Countdown 1000.bkinema" would be free.
    for (int n = 2; n <= 999; ++n) place("Countdown " + std::to_string(n) + ".bkinema");
    const auto copy = copy_sample(sample_named("Countdown.bkinema"), samples);
    ASSERT_FALSE(copy);
    EXPECT_EQ(copy.error().display(), "no free name for the sample");
    EXPECT_EQ(names_in(samples).size(), 999u);
}

// A copy that fails on the way (the file cut short by the size limit, or no descriptor left
// for the temporary file) leaves neither the copy nor its temporary file, and its error
// names the samples folder, not the temporary file.
TEST_F(SampleCopyTest, AFailedWriteLeavesNoFileAndNamesTheFolder) {
    fs::create_directories(samples);
    // dup returns the lowest unused descriptor. Used as the limit, that number forbids opening any
    // more: if it is 3, only 0 to 2 are allowed.
    const int lowest_free = ::dup(0);
    ASSERT_GE(lowest_free, 0);
    ::close(lowest_free);
    const struct {
        int resource;
        rlim_t limit;
        const char* text;
    } cases[] = {
        {RLIMIT_FSIZE, 1000, "File too large"},
        {RLIMIT_NOFILE, static_cast<rlim_t>(lowest_free), "Too many open files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        rlimit old{};
        ASSERT_EQ(::getrlimit(c.resource, &old), 0);
        rlimit small = old;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit again without special rights.
        small.rlim_cur = c.limit;
        // Going over the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error instead.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(c.resource, &small), 0);
        // Called on the spot so that the guard restores limit and handler as soon as the copy is
        // done. The checks below list the folder, which itself takes a free descriptor.
        const auto copy = [&] {
            const platform::ScopeGuard restore([&] {
                ::setrlimit(c.resource, &old);
                std::signal(SIGXFSZ, old_handler);
            });
            return copy_sample(sample_named("Countdown.bkinema"), samples);
        }();
        ASSERT_FALSE(copy);
        EXPECT_EQ(copy.error().kind, Kind::File);
        EXPECT_EQ(copy.error().display(),
                  std::string(c.text) + " at path " + platform::json::debug_quoted(samples.native()));
        EXPECT_TRUE(names_in(samples).empty());
    }
}

TEST_F(SampleCopyTest, ASampleWithCompanionsBecomesAFolder) {
    const std::vector<std::uint8_t> clip{'c', 'l', 'i', 'p'};
    SampleEntry sample = sample_named("docs/Intro.bkinema");
    // The companion's own folder is dropped: "media/still.png" ends up as "still.png" beside the
    // project file.
    sample.companions = {{"clip.mov", clip}, {"media/still.png", clip}};

    const auto first = copy_sample(sample, samples);
    const auto second = copy_sample(sample, samples);
    ASSERT_TRUE(first) << first.error().display();
    ASSERT_TRUE(second) << second.error().display();
    EXPECT_EQ(*first, samples / "Intro" / "Intro.bkinema");
    // A second copy gets a numbered folder, while the project file inside keeps its plain name.
    EXPECT_EQ(*second, samples / "Intro 2" / "Intro.bkinema");
    EXPECT_EQ(names_in(samples / "Intro 2"), (std::vector<std::string>{"Intro.bkinema", "clip.mov", "still.png"}));
    EXPECT_EQ(bytes_of(*second), kPackage);
    EXPECT_EQ(bytes_of(samples / "Intro 2" / "still.png"), clip);
}

}  // namespace
}  // namespace shell::home
