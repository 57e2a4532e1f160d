/*
 * Runs run_checks over small fixed lists of checks and compares the printed text, the error text,
 * the returned status and the report file. A case's target becomes a path inside a fresh folder
 * from ReportFolder, and both output streams are collected in memory by Captured. Measured times
 * vary between runs, so they are evened out before the printed text is compared. Two tests outside
 * the table call run_checks directly, for a slow check and for the report's permissions.
 */
#include "runner.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "file_contents.hpp"
#include "platform/temporary_folder.hpp"
#include "test_app.hpp"

namespace startup::selftest {
namespace {

namespace fs = std::filesystem;

// An empty CheckResult is a pass; a failure carries the text that the report prints after the
// time.
CheckResult passes() { return {}; }
CheckResult fails() { return tl::unexpected(std::string("multiply gave [255, 128, 0, 255]")); }

const SelfTestCheck kAllPass[] = {{"Blend modes", &passes}, {"Masks and stencils", &passes}};
// The failing check stands in the middle: "Text" must still run after it, which gives 2 of 3
// rather than a run that stops at the failure.
const SelfTestCheck kOneFails[] = {{"Blend modes", &passes}, {"Masks and stencils", &fails}, {"Text", &passes}};

// Compared exactly, so a change of name, version or platform in the printed header has to be made
// here too.
constexpr const char* kHeader = "Kinema Works 1.2.1 self-test on linux x86_64\n";

// Where the report goes, relative to a fresh folder.
enum class Target { None, NewFile, ExistingFile, Folder, MissingFolder, UnreadFifo };

struct Case {
    const char* name;
    std::span<const SelfTestCheck> checks;
    Target target;
    std::string out;  // after the header
    std::string err;  // "{path}" stands for the report path
    // 0 needs both every check passed and any requested report written; either failure alone gives
    // 1.
    int status;
};

// In the last three cases all checks pass and are still printed in full, so the status of 1 comes
// from the report alone. The error endings are the system's own texts for EISDIR, ENOENT and
// ENXIO.
const Case kCases[] = {
    {"all pass, no report", kAllPass, Target::None,
     "PASS  Blend modes (0 ms)\nPASS  Masks and stencils (0 ms)\n2 of 2 checks passed\n", "", 0},
    {"one fails, report written", kOneFails, Target::NewFile,
     "PASS  Blend modes (0 ms)\nFAIL  Masks and stencils (0 ms): multiply gave [255, 128, 0, 255]\n"
     "PASS  Text (0 ms)\n2 of 3 checks passed\n",
     "", 1},
    {"an existing report is replaced", kAllPass, Target::ExistingFile,
     "PASS  Blend modes (0 ms)\nPASS  Masks and stencils (0 ms)\n2 of 2 checks passed\n", "", 0},
    {"report path names a folder", kAllPass, Target::Folder,
     "PASS  Blend modes (0 ms)\nPASS  Masks and stencils (0 ms)\n2 of 2 checks passed\n",
     "the report could not be written to {path}: Is a directory\n", 1},
    {"report folder is missing", kAllPass, Target::MissingFolder,
     "PASS  Blend modes (0 ms)\nPASS  Masks and stencils (0 ms)\n2 of 2 checks passed\n",
     "the report could not be written to {path}: No such file or directory\n", 1},
    {"report path is a pipe nobody reads", kAllPass, Target::UnreadFifo,
     "PASS  Blend modes (0 ms)\nPASS  Masks and stencils (0 ms)\n2 of 2 checks passed\n",
     "the report could not be written to {path}: No such device or address\n", 1},
};

class ReportFolder : public ::testing::Test {
protected:
    void SetUp() override {
        shell::testing::test_app();
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and the name is
        // the real folder's only after the call.
        std::string name = (platform::temporary_folder() / "selftest-runner-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

class Runner : public ReportFolder, public ::testing::WithParamInterface<Case> {};

// A stream that collects what is written to it.
struct Captured {
    char* data = nullptr;
    std::size_t size = 0;
    // The stream keeps the addresses of data and size, so both must be declared, and so
    // initialised, before it, and a Captured must stay where it was made.
    std::FILE* file = ::open_memstream(&data, &size);
    std::string text() {
        // data and size are brought up to date only by a flush or a close; without this the text
        // could be missing or short.
        std::fflush(file);
        return {data, size};
    }
    ~Captured() {
        // Closing may still write to the buffer, so it comes before the free; the buffer belongs
        // to the caller, not to the stream.
        std::fclose(file);
        std::free(data);
    }
};

// The report with every check's time read as 0 ms: a trivial check can still take one.
std::string without_times(const std::string& text) {
    // "(12 ms)" becomes "(0 ms)"; the rest of the text is left as it was.
    static const std::regex time(R"(\(\d+ ms\))");
    return std::regex_replace(text, time, "(0 ms)");
}

std::string with_path(std::string text, const std::string& path) {
    // Only the first "{path}" is replaced, 6 being its length; a text without it comes back
    // unchanged.
    if (const auto at = text.find("{path}"); at != std::string::npos) text.replace(at, 6, path);
    return text;
}

TEST_P(Runner, PrintsTheReportAndWritesTheSameTextToTheFile) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.name);
    std::optional<std::string> path;
    switch (c.target) {
        case Target::None: break;
        case Target::NewFile: path = (folder_ / "report.txt").string(); break;
        case Target::ExistingFile:
            path = (folder_ / "report.txt").string();
            // The old text is long so that leftovers would show if the file were not cut to its
            // new length. The unnamed stream closes at the end of the statement, before run_checks
            // opens the file.
            std::ofstream(*path) << "an older and much longer report than the new one\n\n\n\n\n\n\n\n\n\n\n\n";
            break;
        case Target::Folder: path = folder_.string(); break;
        case Target::MissingFolder: path = (folder_ / "missing" / "report.txt").string(); break;
        case Target::UnreadFifo:
            path = (folder_ / "report.fifo").string();
            // With no reader, opening a pipe for writing fails with ENXIO only in non-blocking
            // mode; a blocking open would hang the test here.
            ASSERT_EQ(::mkfifo(path->c_str(), 0600), 0);
            break;
    }
    Captured out, err;
    const int status = run_checks(c.checks, path, out.file, err.file);

    EXPECT_EQ(without_times(out.text()), kHeader + c.out);
    EXPECT_EQ(err.text(), with_path(c.err, path.value_or("")));
    EXPECT_EQ(status, c.status);
    // The file is held against the raw output, times included, so both must come from the same
    // measurements. Cases that expect an error are left out: they leave no report to read.
    if (c.err.empty() && path) {
        EXPECT_EQ(platform::testing::text_of(*path), out.text());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Runner, ::testing::ValuesIn(kCases));

CheckResult waits() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return {};
}

TEST_F(ReportFolder, ACheckThatTakesAWhileShowsItsMilliseconds) {
    const SelfTestCheck slow[] = {{"Slow", &waits}};
    Captured out, err;
    EXPECT_EQ(run_checks(slow, std::nullopt, out.file, err.file), 0);
    const std::string text = out.text();
    const std::size_t open = text.find("PASS  Slow (");
    ASSERT_NE(open, std::string::npos) << text;
    // "PASS  Slow (" is 12 characters long, so the number starts there, and stoi stops at the
    // space before "ms".
    EXPECT_GE(std::stoi(text.substr(open + 12)), 20) << text;  // at least the time it waited
}

TEST_F(ReportFolder, ReportFileIsReadableAndWritableByAllLessTheUmask) {
    const fs::path path = folder_ / "report.txt";
    // The umask belongs to the whole process, so it is put back straight after the run. With 022,
    // a file asked for as 0666 ends up as 0644.
    const mode_t before = ::umask(022);
    Captured out, err;
    EXPECT_EQ(run_checks(kAllPass, path.string(), out.file, err.file), 0);
    ::umask(before);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
}  // namespace startup::selftest
