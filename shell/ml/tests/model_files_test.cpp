/*
 * Runs the checks on downloaded model files against real files in a temporary folder. Verification
 * looks at presence and length first, then hashes a file once and remembers the proof for the rest
 * of the process. Removing a model's folder has to drop those proofs, or other content put back
 * later would pass unread. Further tests cover which files count for this computer, the limits on
 * what may be removed, and the age of a file. The platform cases expect to run on linux-x86_64.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "expected_matchers.hpp"
#include "platform/temporary_folder.hpp"
#include "shell/ml/model_files.hpp"

namespace shell::ml {
namespace {

namespace fs = std::filesystem;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

// SHA-256 of "hello".
constexpr std::string_view kHelloDigest = "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824";

// The defaults fit a file that holds "hello": its digest, with 5 passed as the size. No platform
// means that the file counts on every computer.
ModelFile file_of(std::string name, std::uint64_t size, std::optional<std::string> platform = std::nullopt,
                  std::string_view sha256 = kHelloDigest) {
    ModelFile file;
    file.name = std::move(name);
    file.platform = std::move(platform);
    file.size = size;
    file.sha256 = std::string(sha256);
    return file;
}

// Gives the model an id and a name that differ, because the two are used in different places: the
// folder is called after the name, while most errors quote the id.
Model model_of(std::string id, std::vector<ModelFile> files, std::optional<std::string> needs = std::nullopt) {
    Model model;
    model.id = id;
    model.name = id + "-name";
    model.version = "3";
    model.needs = std::move(needs);
    model.file = std::move(files);
    return model;
}

TEST(ModelAvailability, CountsOnlyFilesForThisComputerAndOneLevelOfNeeds) {
    // The size adds the files for this computer to those of the needed model: "people" is 10 + 20
    // + 100 = 130. For "elsewhere" neither file counts, since platform names match by exact case,
    // so only the runtime's 100 is left and the model is not available. "orphan" needs a model
    // that is not listed, and "on-apple" needs one with no file here; each keeps its own size but
    // is not available.
    const std::vector<Model> catalogue = {
        model_of("runtime", {file_of("lib.so", 100, "linux-x86_64"), file_of("lib.dylib", 200, "macos-x86_64")}),
        model_of("elsewhere", {file_of("a", 1000, "LINUX-X86_64"), file_of("b", 2000, "linux-aarch64")}, "runtime"),
        model_of("people", {file_of("m.onnx", 10), file_of("m.onnx", 20, "linux-x86_64")}, "runtime"),
        model_of("orphan", {file_of("m.onnx", 5)}, "ghost"),
        model_of("apple-runtime", {file_of("lib.dylib", 7, "macos-x86_64")}),
        model_of("on-apple", {file_of("m.onnx", 3)}, "apple-runtime"),
    };
    const struct {
        std::string_view id;
        bool available;
        std::uint64_t size;
        std::size_t files_here;
    } cases[] = {
        {"runtime", true, 100, 1}, {"elsewhere", false, 100, 0}, {"people", true, 130, 2},
        {"orphan", false, 5, 1},   {"on-apple", false, 3, 1},
    };
    for (const auto& c : cases) {
        const Model& model = *find_model(catalogue, c.id);
        EXPECT_EQ(model_available_here(model, catalogue), c.available) << c.id;
        EXPECT_EQ(model_download_size(model, catalogue), c.size) << c.id;
        EXPECT_EQ(platform_files(model.file).size(), c.files_here) << c.id;
    }
    // With an empty catalogue the runtime that "people" needs cannot be found, so its own usable
    // files are not enough.
    EXPECT_FALSE(model_available_here(catalogue[2], {}));
}

// Gives each test an empty models folder of its own. The process id and the test's name are part
// of the path, so test processes running side by side do not meet, and proofs remembered by path
// do not carry over from one test to the next.
class ModelFiles : public ::testing::Test {
protected:
    ModelFiles()
        : dir(platform::temporary_folder() / ("shell-ml-files-" + std::to_string(::getpid()) + "-" + test_name())) {
        // Clears what an interrupted run may have left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ModelFiles() override { fs::remove_all(dir); }

    static std::string test_name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // Writes to the very path that verification will read, replacing earlier content, so a second
    // call stands for a file that changed on disk.
    void put(const Model& model, const ModelFile& file, std::string_view content) {
        const fs::path path = model_file_path(dir, model, file);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }

    fs::path dir;
};

TEST_F(ModelFiles, ProvesAFileOnceAndAfterwardsLooksOnlyAtItsLength) {
    const Model model = model_of("proven", {file_of("a.onnx", 5), file_of("b.bin", 5, "linux-x86_64")});
    put(model, model.file[0], "hello");
    put(model, model.file[1], "hello");
    auto paths = verified_model_files(dir, model);
    ASSERT_THAT(paths, Succeeded());
    // The paths come back in the order of the model's file list, under name and version.
    EXPECT_EQ(*paths,
              (std::vector<fs::path>{dir / "proven-name" / "3" / "a.onnx", dir / "proven-name" / "3" / "b.bin"}));
    // Changed content of the same length keeps passing in this run; a shorter file does not.
    put(model, model.file[0], "HELLO");
    EXPECT_THAT(verified_model_files(dir, model), Succeeded());
    // Four bytes against the expected five: the length alone decides, so the answer is "not
    // downloaded" and not "damaged".
    put(model, model.file[0], "hell");
    EXPECT_THAT(verified_model_files(dir, model), FailsWith("the model proven is not downloaded"));
}

TEST_F(ModelFiles, FindsADamagedFileUntilAGoodCopyReplacesIt) {
    const Model model = model_of("damaged", {file_of("a.onnx", 5)});
    // "jello" has the right length, so only the hash can tell it apart. The failure is not
    // remembered, which lets the good copy pass later, and the file stays in place because
    // verification itself deletes nothing.
    put(model, model.file[0], "jello");
    EXPECT_THAT(verified_model_files(dir, model), FailsWith("the model file a.onnx does not match its checksum"));
    EXPECT_TRUE(fs::exists(model_file_path(dir, model, model.file[0])));
    put(model, model.file[0], "hello");
    EXPECT_THAT(verified_model_files(dir, model), Succeeded());
}

TEST_F(ModelFiles, HashesAgainWhenTheCatalogueNamesANewDigest) {
    Model model = model_of("redigest", {file_of("a.onnx", 5)});
    put(model, model.file[0], "hello");
    ASSERT_THAT(verified_model_files(dir, model), Succeeded());
    // Path and length are unchanged, so a proof remembered by path alone would still pass. It has
    // to count only for the digest it was made with.
    model.file[0].sha256 = std::string(64, 'f');
    EXPECT_THAT(verified_model_files(dir, model), FailsWith("the model file a.onnx does not match its checksum"));
}

TEST_F(ModelFiles, RefusesMissingWrongSizedAndForeignFiles) {
    const Model missing = model_of("missing", {file_of("a.onnx", 5), file_of("b.onnx", 5)});
    // One file of two is in place, and a partly present model counts as not downloaded.
    put(missing, missing.file[0], "hello");
    EXPECT_THAT(verified_model_files(dir, missing), FailsWith("the model missing is not downloaded"));
    EXPECT_FALSE(model_file_present(dir, missing, missing.file[1]));

    const Model folder = model_of("folder", {file_of("a.onnx", 5)});
    // A folder at the file's path must not pass for the file.
    fs::create_directories(model_file_path(dir, folder, folder.file[0]));
    EXPECT_FALSE(model_file_present(dir, folder, folder.file[0]));

    const Model foreign = model_of("foreign", {file_of("a.onnx", 5, "macos-x86_64")});
    EXPECT_THAT(verified_model_files(dir, foreign), FailsWith("the model foreign is not made for this computer"));
}

TEST_F(ModelFiles, UnreadableFileIsAFileError) {
    // Permission bits do not stop the superuser, so the error could not be provoked.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads any file";
    const Model model = model_of("locked", {file_of("a.onnx", 5)});
    put(model, model.file[0], "hello");
    fs::permissions(model_file_path(dir, model, model.file[0]), fs::perms::none);
    EXPECT_THAT(verified_model_files(dir, model), FailsWith("file: Permission denied"));
}

TEST_F(ModelFiles, RemovingAFolderForgetsTheFilesProvenInsideIt) {
    const Model model = model_of("removed", {file_of("a.onnx", 5)});
    put(model, model.file[0], "hello");
    ASSERT_THAT(verified_model_files(dir, model), Succeeded());
    const fs::path outside = dir / "kept";
    fs::create_directories(outside);
    // The link sits inside the folder to be removed, to show that removal deletes the link and
    // does not descend into its target.
    fs::create_directory_symlink(outside, dir / "removed-name" / "link");
    ASSERT_THAT(remove_model_dir(dir, "removed-name"), Succeeded());
    EXPECT_FALSE(fs::exists(dir / "removed-name"));
    EXPECT_TRUE(fs::exists(outside));
    // Put back with other content of the same length: hashed again, so found damaged.
    put(model, model.file[0], "jello");
    EXPECT_THAT(verified_model_files(dir, model), FailsWith("the model file a.onnx does not match its checksum"));
}

TEST_F(ModelFiles, RemovingAMissingFolderSucceedsAndStillForgetsItsFiles) {
    const Model model = model_of("gone", {file_of("a.onnx", 5)});
    const fs::path path = model_file_path(dir, model, model.file[0]);
    // Records a proof without reading the file, which is why the wrong content passes two lines
    // below.
    mark_verified(path, kHelloDigest);
    put(model, model.file[0], "jello");
    EXPECT_THAT(verified_model_files(dir, model), Succeeded());  // taken on the download's word
    fs::remove_all(dir / "gone-name");
    // The folder is already gone, yet the call must still drop the proof. If it returned early,
    // the "jello" written next would pass.
    ASSERT_THAT(remove_model_dir(dir, "gone-name"), Succeeded());
    put(model, model.file[0], "jello");
    EXPECT_THAT(verified_model_files(dir, model), FailsWith("the model file a.onnx does not match its checksum"));
}

// Nothing outside the models folder, or the folder itself, can be removed, and no link is
// followed to get there.
TEST_F(ModelFiles, RemovalStaysBelowTheModelsFolder) {
    // Lies beside the fixture's folder, so the destructor does not reach it and the test removes
    // it at its end.
    const fs::path outside = dir.parent_path() / (dir.filename().string() + "-outside");
    fs::create_directories(outside / "1");
    fs::create_directories(dir / "model-name");
    fs::create_directory_symlink(outside, dir / "linked");
    // The empty path and "." mean the models folder itself, and the paths with ".." climb back to
    // it or above it. "outside" is absolute, and joining an absolute path to a folder drops the
    // folder. "linked/1" looks as if it were inside but leads out through a link.
    for (const fs::path& relative : {fs::path(), fs::path("."), fs::path(".."), fs::path("model-name/.."),
                                    fs::path("model-name//1/../.."), outside, fs::path("linked/1")}) {
        EXPECT_THAT(remove_model_dir(dir, relative), FailsWith(::testing::StartsWith("file: not a folder inside")))
            << relative;
    }
    EXPECT_TRUE(fs::exists(outside / "1"));
    EXPECT_TRUE(fs::exists(dir / "model-name"));
    EXPECT_TRUE(remove_model_dir(dir, "linked").has_value());  // the link goes, not what it leads to
    // fs::exists on the plain path would follow the link and report on its target; symlink_status
    // looks at the link itself.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "linked")));
    EXPECT_TRUE(fs::exists(outside / "1"));
    fs::remove_all(outside);
}

TEST_F(ModelFiles, AgeIsTheTimeSinceTheLastChangeAndNoneForTheFuture) {
    const fs::path path = dir / "aged";
    std::ofstream(path) << "x";
    const auto set_mtime = [&](std::chrono::system_clock::time_point at) {
        const auto since = at.time_since_epoch();
        const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
        // Only whole seconds are stored, so the file can look up to a second older than asked for.
        // The bounds below leave room for that and for the time the test takes.
        const timespec times[2] = {{secs.count(), 0}, {secs.count(), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    set_mtime(std::chrono::system_clock::now() - std::chrono::hours(30));
    const auto age = file_age(path);
    ASSERT_TRUE(age.has_value());
    EXPECT_GE(*age, std::chrono::hours(30) - std::chrono::seconds(2));
    EXPECT_LE(*age, std::chrono::hours(30) + std::chrono::seconds(5));
    // Two seconds ahead, because cutting to whole seconds takes off less than one and the time
    // must still lie in the future.
    set_mtime(std::chrono::system_clock::now() + std::chrono::seconds(2));
    EXPECT_EQ(file_age(path), std::nullopt);
    EXPECT_EQ(file_age(dir / "absent"), std::nullopt);
}

}  // namespace
}  // namespace shell::ml
