// Launch arguments filtered down to the regular files they name.
#include "startup/file_arguments.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/private_folder.hpp"

namespace startup {
namespace {

namespace fs = std::filesystem;

class FileArgumentsTest : public ::testing::Test {
protected:
    // Lays out one entry of each kind to be told apart: a folder, a regular file, a link to each,
    // and a link whose target `gone` is never created.
    void SetUp() override {
        fs::create_directories(dir_ / "folder");
        std::ofstream(dir_ / "project.bkinema") << "x";
        fs::create_symlink(dir_ / "project.bkinema", dir_ / "to-file");
        fs::create_symlink(dir_ / "folder", dir_ / "to-folder");
        fs::create_symlink(dir_ / "gone", dir_ / "dangling");
    }
    std::string at(const char* name) const { return (dir_ / name).string(); }

    // Drains `FileArguments` until it yields nothing, then asks once more to check that the end is
    // lasting. The first argument stands for the program's own path and is not expected back.
    static std::vector<std::string> yielded(std::vector<std::string> arguments) {
        FileArguments files(std::move(arguments));
        std::vector<std::string> out;
        while (auto next = files.file_arguments()) out.push_back(*next);
        EXPECT_FALSE(files.file_arguments()) << "finished stays finished";
        return out;
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("kinema-file-arguments").value();
    // Initialised from `folder_`, so it has to stay declared after it.
    const fs::path dir_ = folder_.path();
};

TEST_F(FileArgumentsTest, OnlyRegularFilesAreKeptAsGiven) {
    const std::string file = at("project.bkinema");
    EXPECT_EQ(yielded({file, at("folder"), at("missing.bkinema"), file}), std::vector<std::string>{file})
        << "the program's own path is skipped even when it is a file";
    // A link to a file counts as a file and comes back under its own path, not its target's. The
    // null device exists but is no regular file, so it is dropped with the folder link, the
    // dangling link and the empty text.
    EXPECT_EQ(yielded({"brisa-kinema", at("to-file"), at("to-folder"), at("dangling"), "", "/dev/null"}),
              std::vector<std::string>{at("to-file")});
    // With no arguments at all there is not even a program path to skip.
    EXPECT_EQ(yielded({}), std::vector<std::string>{});
}

TEST_F(FileArgumentsTest, ArgumentsThatLookLikeOptionsOrCommandsAreOnlyPaths) {
    const fs::path previous = fs::current_path();
    // The arguments below are relative, so they are looked up in the test's folder.
    fs::current_path(dir_);
    std::ofstream("--selftest") << "x";
    // Only `--selftest` names a regular file here: `--mcp` and the `$(...)` text name nothing, and
    // `folder/..` is a directory.
    const std::vector<std::string> out =
        yielded({"brisa-kinema", "--selftest", "--mcp", "$(touch hacked)", "folder/.."});
    // The working directory belongs to the whole process, so it is put back before the checks.
    fs::current_path(previous);
    EXPECT_EQ(out, std::vector<std::string>{"--selftest"});
    // Had a shell expanded the argument, `hacked` would have been created in this folder.
    EXPECT_FALSE(fs::exists(dir_ / "hacked"));
}

}  // namespace
}  // namespace startup
