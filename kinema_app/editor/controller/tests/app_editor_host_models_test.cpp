/*
 * Checks when a cut-out that needs the people model runs: at once with the model's file in place,
 * after the download when it is missing, and not at all when the model has no file for this
 * computer. people_model fills the host's catalogue and replaces its download with a counter, so
 * it comes before cut_out. The tests then compare the counters with the alerts and toasts shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app_host_fixture.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/downloads.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/models_folder.hpp"

namespace editor::controller {
namespace {

namespace fs = std::filesystem;
using testing::AppHostTest;

class HostModelsTest : public AppHostTest {
protected:
    HostModelsTest() { open_editor_window(); }

    // A catalogue with only the people finder, made of one file for `platform` (none: for
    // every computer); the file is put in place when `installed`.
    void people_model(std::optional<std::string> platform, bool installed) {
        shell::ml::Model people;
        people.id = "people";
        people.name = "People finder";
        people.version = "1";
        people.kind = shell::ml::ModelKind::People;
        people.file.push_back(
            {.name = "people.onnx", .platform = std::move(platform), .size = 3, .sha256 = std::string(64, 'a')});
        if (installed) {
            // The three bytes "abc" match the size of 3 in the entry, but their digest is not 64
            // times 'a', so the installed case does not rest on the digest. This must happen
            // before the model is moved into the catalogue below.
            const fs::path file = shell::ml::model_file_path(models_dir, people, people.file.front());
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "abc";
        }
        auto catalogue = std::make_shared<shell::ml::ModelCatalogue>();
        catalogue->model.push_back(std::move(people));
        host().models().catalogue = std::move(catalogue);
        host().models().models_dir = models_dir;
        shell::ml::models_state(app).wanted = {"people"};  // as start-up asks for it
        // Marks the model as downloading and goes no further; a test ends the wait itself with
        // release_waiters.
        host().models().download = [this](gui::App& a, std::string_view id) {
            ++downloads;
            shell::ml::models_state(a).statuses.insert_or_assign(
                std::string(id), shell::ml::DownloadStatus{shell::ml::DownloadStatus::Downloading{}});
        };
    }

    void cut_out() {
        run([&](Editor&, EditorHost& h) {
            EXPECT_TRUE(h.model_manager_ready());
            h.with_people_model([&](Editor&, EditorHost&) { ++cut_outs; });
        });
    }

    const platform::PrivateFolder scratch = testing::test_folder();
    // Built from scratch, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const fs::path models_dir = scratch / "models";
    int cut_outs = 0;
    int downloads = 0;
};

TEST_F(HostModelsTest, AnInstalledModelRunsTheCutOutAtOnce) {
    people_model(std::nullopt, true);
    cut_out();
    EXPECT_EQ(cut_outs, 1);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(gui::testing::open_alert());
}

TEST_F(HostModelsTest, AModelNotMadeForThisComputerSaysWhy) {
    people_model("nowhere-arm128", false);
    cut_out();
    // Gives a late alert or cut-out the time to show up before the checks that there is none.
    settle();
    EXPECT_EQ(cut_outs, 0);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front().text, "the model People finder is not made for this computer");
    EXPECT_FALSE(gui::testing::open_alert());
}

TEST_F(HostModelsTest, AMissingModelRunsTheCutOutOnceItsDownloadEnds) {
    people_model(std::nullopt, false);
    cut_out();
    ASSERT_TRUE(wait_until([] { return gui::testing::open_alert().has_value(); }));
    EXPECT_EQ(cut_outs, 0);
    ASSERT_TRUE(gui::testing::answer_alert(0));  // "Download"
    ASSERT_TRUE(wait_until([&] { return downloads == 1; }));
    // A download under way is not enough to run the cut-out; it waits until the waiters are
    // released with success.
    EXPECT_EQ(cut_outs, 0);
    shell::ml::release_waiters(app, "people", true);
    ASSERT_TRUE(wait_until([&] { return cut_outs == 1; }));
}

// An application that wants no models has no manager to ask for one.
TEST_F(HostModelsTest, WithoutWantedModelsTheManagerIsNotReady) {
    people_model(std::nullopt, false);
    // Cleared after people_model, which sets the list itself.
    shell::ml::models_state(app).wanted.clear();
    run([&](Editor&, EditorHost& h) { EXPECT_FALSE(h.model_manager_ready()); });
}

}  // namespace
}  // namespace editor::controller
