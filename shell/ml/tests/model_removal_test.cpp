/*
 * Tests deleting a model by its id through the application. The call looks up the id in the
 * built-in catalogue, stops a download of that model if one is running, and removes the model's
 * folder with all its versions, while the model it needs stays for others. An unknown id or an
 * absent folder is no error and logs nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "captured_log.hpp"
#include "gui_fixture.hpp"
#include "scoped_env.hpp"
#include "shell/ml/model_removal.hpp"
#include "shell/ml/models_folder.hpp"
#include "temporary_models_folder.hpp"
#include "test_app.hpp"

namespace shell::ml {
namespace {

namespace fs = std::filesystem;
using platform::testing::CapturedLog;
using platform::testing::ScopedEnv;
using testing::TemporaryModelsFolder;

// The built-in catalogue over a models folder in a temporary data home: the subject finder
// lies under "birefnet-lite", the runtime it needs under "onnxruntime".
class DeleteModel : public ::testing::Test {
protected:
    // Members are set up in the order of their declaration, and this one reads the path of home,
    // so home has to be declared before it.
    DeleteModel() : data_home("XDG_DATA_HOME", home.path().c_str()) {
        shell::testing::test_app();
        CapturedLog::instance().take();
    }
    fs::path models() const { return home.path() / "works.kinema.models"; }
    // One byte is enough, since deletion goes by folder and looks at neither size nor digest.
    void put(const fs::path& relative) const { home.put("works.kinema.models" / relative, "x"); }

    TemporaryModelsFolder home;
    ScopedEnv data_home;
    gui::App app{gui::testing::offscreen_platform()};
};

TEST_F(DeleteModel, RemovesEveryVersionAndLeavesTheNeededModel) {
    put("birefnet-lite/1/model.onnx");
    put("birefnet-lite/0/model.onnx");
    put("onnxruntime/1.22.0/libonnxruntime.so");
    delete_model("subject", app);
    EXPECT_FALSE(fs::exists(models() / "birefnet-lite"));
    EXPECT_TRUE(fs::exists(models() / "onnxruntime/1.22.0/libonnxruntime.so"));
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

TEST_F(DeleteModel, StopsTheModelsRunningDownload) {
    int stopped = 0;
    // The two stop functions add different amounts to one counter: 1 means that only the right
    // download stopped, 10 only the other, 11 both.
    models_state(app).running["subject"] = [&stopped] { ++stopped; };
    models_state(app).running["people"] = [&stopped] { stopped += 10; };
    delete_model("subject", app);
    EXPECT_EQ(stopped, 1);
}

TEST_F(DeleteModel, DoesNothingForAModelNeverDownloadedOrUnknown) {
    put("onnxruntime/1.22.0/libonnxruntime.so");
    for (const std::string_view id : {"subject", "ghost", ""}) delete_model(id, app);
    EXPECT_TRUE(fs::exists(models() / "onnxruntime/1.22.0/libonnxruntime.so"));
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

TEST_F(DeleteModel, RemovesALinkedModelFolderButNotWhatItLeadsTo) {
    const TemporaryModelsFolder elsewhere;
    elsewhere.put("1/model.onnx", "x");
    fs::create_directories(models());
    fs::create_directory_symlink(elsewhere.path(), models() / "birefnet-lite");
    delete_model("subject", app);
    // Checks that the link itself is gone, without following it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(models() / "birefnet-lite")));
    EXPECT_TRUE(fs::exists(elsewhere.path() / "1/model.onnx"));
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

}  // namespace
}  // namespace shell::ml
