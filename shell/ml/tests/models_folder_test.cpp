/*
 * Tests where the models folder lies and how the GPU switch is kept in its settings file. A value
 * set through the switch is held in the application's state and written to the file; until then
 * each query reads the file anew, and anything but a proper false counts as true. A second
 * application object stands for a restart, since it shares the file but not the state. The file
 * tests also make sure that links and FIFOs in the file's place are neither followed nor waited
 * for.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "file_contents.hpp"
#include "gui_fixture.hpp"
#include "platform/temporary_folder.hpp"
#include "scoped_env.hpp"
#include "shell/ml/models_folder.hpp"
#include "test_app.hpp"

namespace shell::ml {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScopedEnv;
using platform::testing::text_of;

TEST(ModelsFolder, IsNamedByTheIdentifiersFamily) {
    // The part after the last dot is replaced by "models". "tool" has no dot and gets the word
    // appended, and "a.b." has an empty last part, which is filled.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"org.example.viewer", "org.example.models"},
        {"a.b.c", "a.b.models"},
        {"tool", "tool.models"},
        {"a.b.", "a.b.models"},
    };
    for (const auto& [identifier, folder] : cases) EXPECT_EQ(models_folder_name(identifier), folder) << identifier;
}

// Points the data home at a fresh folder for each test, so the user's own settings are neither
// read nor changed. root is declared before data_home because the latter takes its path.
class ModelsFolderFiles : public ::testing::Test {
protected:
    ModelsFolderFiles()
        : root(platform::temporary_folder() / ("shell-ml-folder-" + std::to_string(::getpid()) + "-" + test_name())),
          data_home(("XDG_DATA_HOME"), root.c_str()) {
        shell::testing::test_app();
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~ModelsFolderFiles() override { fs::remove_all(root); }

    static std::string test_name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    fs::path settings() const { return root / "works.kinema.models" / "settings.json"; }
    // Creates the parent folder as well, so a test can write settings before any code under test
    // has made it.
    void write(std::string_view text) const {
        fs::create_directories(settings().parent_path());
        std::ofstream(settings(), std::ios::binary | std::ios::trunc) << text;
    }

    fs::path root;
    ScopedEnv data_home;
};

TEST_F(ModelsFolderFiles, LiesBesideTheDataFolder) { EXPECT_EQ(shell::models_dir(), root / "works.kinema.models"); }

TEST_F(ModelsFolderFiles, ReadsGpuAsTrueUnlessTheFileHoldsAFalseBoolean) {
    // Only a whole, valid JSON object with the boolean false turns the GPU off. The string
    // "false", the number 0, an array, text after the object and a cut-off file all read as true.
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"gpu":false})", false},
        {" {\"other\": 1, \"gpu\": false}\n\t", false},
        {R"({"gpu":true})", true},
        {R"({"gpu":"false"})", true},
        {R"({"gpu":0})", true},
        {R"([false])", true},
        {R"({"gpu":false} x)", true},
        {R"({"gpu":fal)", true},
        {R"({})", true},
        {"", true},
    };
    for (const auto& [text, gpu] : cases) {
        write(text);
        EXPECT_EQ(read_gpu_file(settings()), gpu) << text;
    }
    fs::remove(settings());
    EXPECT_TRUE(read_gpu_file(settings()));
}

TEST_F(ModelsFolderFiles, WritingReplacesTheWholeFileWithTheCompactObject) {
    write(R"({"gpu": true, "theme": "dark"})");
    write_gpu_file(settings(), false);
    // The "theme" key is gone: the file is written afresh, not merged with what it held.
    EXPECT_EQ(text_of(settings()), R"({"gpu":false})");
    fs::remove_all(settings().parent_path());
    // The folder was just removed, so writing has to create it again.
    write_gpu_file(settings(), true);
    EXPECT_EQ(text_of(settings()), R"({"gpu":true})");
}

TEST_F(ModelsFolderFiles, ReadingAndWritingNeverGoThroughALinkOrWaitOnAFifo) {
    const fs::path elsewhere = root / "elsewhere.txt";
    std::ofstream(elsewhere) << R"({"gpu":false})";
    fs::create_directories(settings().parent_path());
    fs::create_symlink(elsewhere, settings());
    // The link's target holds false, so reading true proves that the link was not followed.
    EXPECT_TRUE(read_gpu_file(settings())) << "a link reads as no file";
    write_gpu_file(settings(), true);
    EXPECT_EQ(text_of(elsewhere), R"({"gpu":false})");
    // mkfifo fails if the name is taken, so the path has to be cleared first.
    fs::remove(settings());
    ASSERT_EQ(::mkfifo(settings().c_str(), 0666), 0);
    // An ordinary open for writing would block here, as no reader has the FIFO open.
    write_gpu_file(settings(), false);  // returns at once
    EXPECT_TRUE(read_gpu_file(settings()));
}

TEST_F(ModelsFolderFiles, TheSwitchStoresItsValueForTheRunAndInTheFile) {
    {
        // The inner scope ends this application before the next one starts, as a restart would.
        gui::App app(gui::testing::offscreen_platform());
        EXPECT_TRUE(gpu_setting(app));
        // Asking for the setting must not create the file.
        EXPECT_FALSE(fs::exists(settings()));
        write(R"({"gpu":false})");
        EXPECT_FALSE(gpu_setting(app));  // read again until the switch is used
        set_gpu_setting(true, app);
        EXPECT_EQ(text_of(settings()), R"({"gpu":true})");
        write(R"({"gpu":false})");
        EXPECT_TRUE(gpu_setting(app));  // the switch's value wins for the run
        EXPECT_EQ(models_state(app).gpu, true);
    }
    gui::App restarted(gui::testing::offscreen_platform());
    // The file was changed to false behind the switch. The first application kept its own true,
    // while a new one has no stored value and goes by the file.
    EXPECT_FALSE(gpu_setting(restarted));
}

TEST_F(ModelsFolderFiles, AFileThatCannotBeWrittenKeepsTheValueOnlyForTheRun) {
    fs::create_directories(settings());  // a folder where the file would go
    {
        gui::App app(gui::testing::offscreen_platform());
        // The write cannot succeed, and the choice must still hold in this application. A later
        // one finds no readable file and is back at true.
        set_gpu_setting(false, app);
        EXPECT_FALSE(gpu_setting(app));
    }
    gui::App restarted(gui::testing::offscreen_platform());
    EXPECT_TRUE(gpu_setting(restarted));
}

TEST(ModelsState, WantedModelsAreReadWithoutMakingTheState) {
    gui::App app(gui::testing::offscreen_platform());
    // Asking must leave the application as it was; the check below would find a state created as a
    // side effect.
    EXPECT_FALSE(has_wanted_models(app));
    EXPECT_FALSE(app.has_global<ModelsState>());
    // Creates the state with an empty list, which still counts as no wanted models.
    models_state(app);
    EXPECT_FALSE(has_wanted_models(app));
    models_state(app).wanted = {"people", "subject"};
    EXPECT_TRUE(has_wanted_models(app));
}

}  // namespace
}  // namespace shell::ml
