/*
 * Tests when a model counts as installed and what happens to one found damaged. Installed means
 * that each file for this computer, of the model and of the model it needs, lies at its exact size
 * under name and version; contents are not looked at. Clean-up takes a verification result,
 * deletes the model's whole folder only if the result says damaged, and hands the same result
 * back. The tests build folders from one small catalogue and read the log to see whether a removal
 * was reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "captured_log.hpp"
#include "shell/ml/model_installed.hpp"
#include "temporary_models_folder.hpp"

namespace shell::ml {
namespace {

namespace fs = std::filesystem;
using platform::log::Level;
using platform::testing::CapturedLog;
using platform::testing::LogLine;
using testing::file_of;
using testing::model_of;
using testing::TemporaryModelsFolder;

// Built on the first call and kept for the whole run, so references into it, such as the one
// subject() returns, stay valid. That accessor relies on the finder being second in the list.
const std::vector<Model>& catalogue() {
    static const std::vector<Model> models = {
        model_of("picture-runtime", "runtime", "1",
                 {file_of("lib.so", 4, "linux-x86_64"), file_of("lib.dylib", 6, "macos-x86_64")}),
        model_of("subject", "finder", "2", {file_of("model.onnx", 10), file_of("extra.bin", 3, "linux-x86_64")},
                 "picture-runtime"),
        model_of("orphan", "orphan", "1", {file_of("m.bin", 1)}, "ghost"),
        model_of("deep", "deep", "1", {file_of("m.bin", 1)}, "orphan"),
        model_of("elsewhere", "elsewhere", "1", {file_of("m.bin", 1, "macos-x86_64")}),
    };
    return models;
}

// Every file for this computer of the catalogue above, with its size.
const std::map<fs::path, std::size_t> kInstalled = {
    {"runtime/1/lib.so", 4}, {"finder/2/model.onnx", 10}, {"finder/2/extra.bin", 3},
    {"orphan/1/m.bin", 1},   {"elsewhere/1/m.bin", 1},   {"deep/1/m.bin", 1},
};

TEST(ModelInstalled, NeedsEveryFileOfTheModelAndOfItsNeededModelAtItsSize) {
    // Each case starts from the full set of files and names only its differences. "deep" fails
    // although its own file and that of "orphan" are both in place, because "orphan" in turn needs
    // a model the catalogue lacks. "elsewhere" has its file on disk too, but that file is meant
    // for another platform.
    const struct {
        std::string_view what;
        std::map<fs::path, std::optional<std::size_t>> changes;  // none: the file is absent
        std::string_view id;
        bool installed;
    } cases[] = {
        {"all in place", {}, "subject", true},
        {"all in place", {}, "picture-runtime", true},
        {"one byte short", {{"finder/2/model.onnx", 9}}, "subject", false},
        {"one byte long", {{"finder/2/extra.bin", 4}}, "subject", false},
        {"own file missing", {{"finder/2/extra.bin", std::nullopt}}, "subject", false},
        {"needed model misses a file", {{"runtime/1/lib.so", std::nullopt}}, "subject", false},
        {"needed model one byte short", {{"runtime/1/lib.so", 3}}, "subject", false},
        {"only in another version",
         {{"finder/2/model.onnx", std::nullopt},
          {"finder/2/extra.bin", std::nullopt},
          {"finder/1/model.onnx", 10},
          {"finder/1/extra.bin", 3}},
         "subject",
         false},
        {"needed model not in the catalogue", {}, "orphan", false},
        {"needed model not usable here", {}, "deep", false},
        {"no file for this computer", {}, "elsewhere", false},
        {"not in the catalogue", {}, "ghost", false},
    };
    for (const auto& c : cases) {
        const TemporaryModelsFolder folder;
        std::map<fs::path, std::optional<std::size_t>> files(kInstalled.begin(), kInstalled.end());
        // Replaces a size or adds a path: 9 for "finder/2/model.onnx" overrides the 10 from the
        // full set. An empty value stays in the map, and the loop below then skips writing that
        // file.
        for (const auto& change : c.changes) files[change.first] = change.second;
        for (const auto& file : files) {
            if (file.second) folder.put(file.first, *file.second);
        }
        EXPECT_EQ(model_installed(c.id, catalogue(), folder.path()), c.installed) << c.what << ": " << c.id;
    }
}

TEST(ModelInstalled, AMissingModelsFolderHoldsNothing) {
    const TemporaryModelsFolder folder;
    // The path is not created first, so the answer must be a plain no and not an exception.
    EXPECT_FALSE(model_installed("picture-runtime", catalogue(), folder.path() / "absent"));
}

// Starts each test with everything installed, so that whatever is absent afterwards was taken away
// by the call under test.
class DamagedModel : public ::testing::Test {
protected:
    DamagedModel() {
        for (const auto& file : kInstalled) folder.put(file.first, file.second);
        // A second version of the same model, to tell removal of the whole "finder" folder from
        // removal of the catalogue's version alone.
        folder.put("finder/1/model.onnx", 10);
        // The log is shared by the whole process; emptying it here leaves just this test's lines
        // for the later take().
        CapturedLog::instance().take();
    }
    const Model& subject() const { return catalogue()[1]; }

    TemporaryModelsFolder folder;
};

TEST_F(DamagedModel, IsRemovedWithEveryVersionAndTheResultPassedOn) {
    const VerifiedPaths damaged = tl::unexpected(ModelError(ModelError::Kind::Damaged, "model.onnx"));
    EXPECT_EQ(remove_damaged_model(damaged, subject(), folder.path()), damaged);
    EXPECT_FALSE(fs::exists(folder.path() / "finder"));
    EXPECT_TRUE(fs::exists(folder.path() / "runtime/1/lib.so"));
    EXPECT_FALSE(model_installed("subject", catalogue(), folder.path()));
    // The model id comes first, then the error's display text, then what was done about it.
    const std::vector<LogLine> warned = {
        {Level::Warn, "shell::ml", "subject: the model file model.onnx does not match its checksum; removed"}};
    EXPECT_EQ(CapturedLog::instance().take(), warned);
}

TEST_F(DamagedModel, OtherResultsPassUntouched) {
    // A success and three other kinds of failure. An unreadable file or a cancelled check says
    // nothing about the contents, so neither may cost the user the download. Since nothing is
    // deleted, all four can share one folder.
    const VerifiedPaths results[] = {
        VerifiedPaths(std::vector<fs::path>{folder.path() / "finder/2/model.onnx"}),
        tl::unexpected(ModelError(ModelError::Kind::NotInstalled, "subject")),
        tl::unexpected(ModelError(ModelError::Kind::Io, "Permission denied")),
        tl::unexpected(ModelError::cancelled()),
    };
    for (const VerifiedPaths& result : results) {
        EXPECT_EQ(remove_damaged_model(result, subject(), folder.path()), result);
        EXPECT_TRUE(model_installed("subject", catalogue(), folder.path()));
        EXPECT_TRUE(fs::exists(folder.path() / "finder/1/model.onnx"));
    }
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

TEST_F(DamagedModel, ALinkedModelFolderLosesTheLinkButNotWhatItLeadsTo) {
    const TemporaryModelsFolder elsewhere;
    elsewhere.put("2/model.onnx", 10);
    fs::remove_all(folder.path() / "finder");
    // The version folder "2" is now reached through the link, so a removal that followed the link
    // would empty the other folder.
    fs::create_directory_symlink(elsewhere.path(), folder.path() / "finder");
    const VerifiedPaths damaged = tl::unexpected(ModelError(ModelError::Kind::Damaged, "model.onnx"));
    EXPECT_EQ(remove_damaged_model(damaged, subject(), folder.path()), damaged);
    // Asks about the link itself, which a plain fs::exists would follow.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "finder")));
    EXPECT_TRUE(fs::exists(elsewhere.path() / "2/model.onnx"));
    EXPECT_EQ(CapturedLog::instance().take().size(), 1u);
}

}  // namespace
}  // namespace shell::ml
