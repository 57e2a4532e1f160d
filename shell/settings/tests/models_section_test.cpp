// The Models section in a kit window over the built-in catalogue: each listed model's state
// from the downloads and the files in the models folder, its button, and the graphics card
// block for speech models.
#include "shell/settings/models_section.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "section_fixture.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/settings/model_row_state.hpp"
#include "shell/small_file.hpp"
#include "window_golden.hpp"

namespace shell::settings::testing {
namespace {

namespace fs = std::filesystem;

// These three texts are matched whole against what the rows paint, so a change of wording in the
// catalogue must be repeated here.
constexpr std::string_view kPeople = "Finds people in each frame, quickly enough for whole clips.";
constexpr std::string_view kRuntime = "Runs the picture models. Downloaded with the first one.";
constexpr std::string_view kSubject = "Finds the main subject of a picture to cut it out.";

// A row paints its description and its state as one text joined by a space, so `rows` returns a
// single entry for both, such as "Finds people in each frame, quickly enough for whole clips.
// Downloading 50%".
std::string described(std::string_view description, std::string_view status) {
    return std::string(description) + " " + std::string(status);
}

class ModelsSection : public SectionTest {
protected:
    // The result of the lookup is dereferenced without a check, so `id` must be one the built-in
    // catalogue has.
    const ml::Model& model(std::string_view id) { return *ml::find_model(ml::ensure_model_catalogue().model, id); }

    // The model's files for this computer at their catalogue sizes (sparse), but `missing`.
    void put_files(std::string_view id, std::string_view missing = {}) {
        // Only the files listed for this platform are made, the same set a download would have to
        // complete here.
        for (const ml::ModelFile& file : ml::platform_files(model(id).file)) {
            if (file.name == missing) continue;
            const fs::path path = ml::model_file_path(*models_dir(), model(id), file);
            fs::create_directories(path.parent_path());
            // `resize_file` needs a file that exists, so an empty one is created and closed first.
            // Opening it this way also truncates an earlier one, so the helper can be called twice
            // for the same model.
            std::ofstream(path, std::ios::binary).close();
            // The file gets its full length without any content being written, which keeps models
            // of many megabytes cheap to fake.
            fs::resize_file(path, file.size);
        }
    }
    bool has_files(std::string_view id) { return ml::model_files_present(*models_dir(), model(id)); }

    // Texts come in painting order: title, then description with state, then the button's label if
    // there is one. With buttons shown, entries 0 to 2 belong to the first model and 3 to 5 to the
    // second.
    std::vector<std::string> rows(gui::Window& w) { return texts_in(w, "settings-group:models"); }
    bool has_button(gui::Window& w, std::string_view id) {
        // The action is part of the button's id, as in "model-delete-people", so a row without
        // buttons is one where none of the three ids is found.
        for (const char* action : {"download", "cancel", "delete"}) {
            if (w.find("model-" + std::string(action) + "-" + std::string(id)) != nullptr) return true;
        }
        return false;
    }

    // The folder argument is left to its default here; the test for a computer without a models
    // folder passes `std::nullopt` itself.
    gui::Window& show_models() {
        return show([](gui::Window& w, gui::App& a) { return models_section(w, a); });
    }
};

// `wanted` is left as the fixture has it, with no model added, so the section must give no block
// at all and not an empty group.
TEST_F(ModelsSection, WithoutListedModelsThereIsNoGroup) {
    gui::Window& w = show_models();
    EXPECT_EQ(w.find("settings-group:models"), nullptr);
    EXPECT_TRUE(texts_in(w, "settings-body").empty());
}

TEST_F(ModelsSection, WithoutAModelsFolderEveryModelIsUnavailableWithoutButtons) {
    ml::models_state(app).wanted = {"people", "subject"};
    // The files are really there, so the row can only read as unavailable because the section is
    // told there is no folder.
    put_files("people");
    gui::Window& w = show([](gui::Window& window, gui::App& a) { return models_section(window, a, std::nullopt); });
    const std::string unavailable = "Not available on this computer";
    // The runtime is not in `wanted`, yet it has a row, listed once, because the picture models
    // run on it. Two texts per model, not three, already show that no button label was painted.
    EXPECT_EQ(rows(w), (std::vector<std::string>{"People finder", described(kPeople, unavailable),
                                                 "Picture model runtime", described(kRuntime, unavailable),
                                                 "Subject finder", described(kSubject, unavailable)}));
    for (const char* id : {"people", "picture-runtime", "subject"}) EXPECT_FALSE(has_button(w, id)) << id;
}

TEST_F(ModelsSection, AModelIsDownloadedOnlyWithEveryFileAndShowsTheFullSizeEitherWay) {
    ml::models_state(app).wanted = {"translate-en-hu"};
    // All files but one are put, so a check that looks at just some of them would wrongly call the
    // model downloaded.
    put_files("translate-en-hu", "vocab.spm");
    gui::Window& w = show_models();
    const std::string title = "Translation English → Hungarian";
    const std::string_view description = "Translates documents on this computer.";
    // The size stays 77 MB although most files are already on disk: it is the model's total, not
    // what remains to be fetched.
    EXPECT_EQ(rows(w), (std::vector<std::string>{title, described(description, "Not downloaded, 77 MB"), "Download"}));
    EXPECT_NE(w.find("model-download-translate-en-hu"), nullptr);

    // This writes the whole set again, now with vocab.spm. The window must be redrawn for the
    // section to look at the folder again.
    put_files("translate-en-hu");
    redraw(w);
    EXPECT_EQ(rows(w), (std::vector<std::string>{title, described(description, "Downloaded, 77 MB"), "Delete"}));
}

TEST_F(ModelsSection, ARunningDownloadShowsItsPercentAndCancelsAndAFailedOneShowsThePlainState) {
    ml::ModelsState& state = ml::models_state(app);
    state.wanted = {"people"};
    // The progress is a fraction, so 0.5 has to appear as 50%.
    state.statuses.insert_or_assign("people", ml::DownloadStatus{ml::DownloadStatus::Downloading{0.5f}});
    int cancels = 0;
    // `running` holds the function that cancels a model's download, keyed by the model's id. This
    // one only counts its calls and leaves the state alone, so the row still counts as downloading
    // after the click.
    state.running["people"] = [&] { ++cancels; };
    gui::Window& w = show_models();
    EXPECT_EQ(rows(w)[1], described(kPeople, "Downloading 50%"));
    EXPECT_EQ(rows(w)[2], "Cancel");
    click(w, "model-cancel-people");
    EXPECT_EQ(cancels, 1);

    // The end of the download is played by hand: its cancel function goes and its status becomes a
    // failure.
    state.running.clear();
    state.statuses.insert_or_assign("people", ml::DownloadStatus{ml::DownloadStatus::Failed{"the connection dropped"}});
    redraw(w);
    // The text is compared whole, which shows that the reason "the connection dropped" is not
    // painted in the row. The download button is back, so the user can try again.
    EXPECT_EQ(rows(w)[1], described(kPeople, "Not downloaded, 26 MB"));
    EXPECT_EQ(w.find("model-cancel-people"), nullptr);
    EXPECT_NE(w.find("model-download-people"), nullptr);
}

TEST_F(ModelsSection, TheGraphicsCardBlockShowsForSpeechModelsAndItsSwitchWritesTheFolderSetting) {
    // Neither of these is a speech model, so both the group and the switch inside it must be
    // absent.
    ml::models_state(app).wanted = {"people", "subject"};
    gui::Window& pictures = show_models();
    EXPECT_EQ(pictures.find("settings-group:models-gpu"), nullptr);
    EXPECT_EQ(pictures.find("models-gpu"), nullptr);

    // The list is replaced, not extended, and a second window is opened for it, so the block found
    // below comes from the speech model alone.
    ml::models_state(app).wanted = {"speech-base"};
    gui::Window& w = show_models();
    EXPECT_EQ(texts_in(w, "settings-group:models-gpu"),
              (std::vector<std::string>{"Use the graphics card", "Speech to text runs faster on most computers."}));
    // The switch is on before anything was chosen. The check is fatal because the click below is
    // expected to turn it off.
    ASSERT_TRUE(w.find("models-gpu")->selected);
    click(w, "models-gpu");
    // The setting is compared as exact text, so another key, a space or a line break in the
    // written file would fail here.
    EXPECT_EQ(read_small_file(*models_dir() / "settings.json"), R"({"gpu":false})");
    w.draw_now();
    EXPECT_FALSE(w.find("models-gpu")->selected);
}

// The people finder and the runtime are on disk and the subject finder is not, so exactly one
// downloaded model holds the runtime back.
TEST_F(ModelsSection, DeleteWaitsUntilNoDownloadedModelNeedsTheModel) {
    ml::models_state(app).wanted = {"people", "subject"};
    put_files("people");
    put_files("picture-runtime");
    gui::Window& w = show_models();
    // The runtime offers Delete even while it is needed; the refusal comes at the click and not by
    // hiding the button.
    EXPECT_EQ(rows(w),
              (std::vector<std::string>{"People finder", described(kPeople, "Downloaded, 26 MB"), "Delete",
                                        "Picture model runtime", described(kRuntime, "Downloaded, 31 MB"), "Delete",
                                        "Subject finder", described(kSubject, "Not downloaded, 224 MB"), "Download"}));
    click(w, "model-delete-picture-runtime");
    EXPECT_TRUE(has_files("picture-runtime")) << "the people finder still needs it";

    click(w, "model-delete-people");
    EXPECT_FALSE(has_files("people"));
    // The section must see the folder without the people finder before the second try. The subject
    // finder is still wanted at this point, but it is not downloaded and so does not keep the
    // runtime.
    redraw(w);
    click(w, "model-delete-picture-runtime");
    EXPECT_FALSE(has_files("picture-runtime"));
}

// One picture covers a downloaded model, a running download at 50%, a speech model still to be
// fetched and the graphics card block that comes with it.
TEST_F(ModelsSection, ShowsEveryStateTogether) {
    ml::ModelsState& state = ml::models_state(app);
    state.wanted = {"people", "subject", "speech-base"};
    state.statuses.insert_or_assign("subject", ml::DownloadStatus{ml::DownloadStatus::Downloading{0.5f}});
    put_files("people");
    put_files("picture-runtime");
    gui::Window& w = show_models();
    // The whole window is compared with a stored image, so an intended change to layout, texts or
    // icons needs a new image too.
    gui::testing::expect_window_matches_golden(w, KINEMA_GOLDEN "/models_section.png", 2);
}

TEST(DownloadPercent, RoundsHalvesAwayFromZeroAndNeverGoesBelowZero) {
    // 0.125 and 0.625 are exact in a float, so they give true halves: 12.5 becomes 13 and 62.5
    // becomes 63, where rounding to even would give 12 and 62. 0.994 stays at 99, so 100 is not
    // shown early. A negative value and NaN both give 0, since neither can be converted to an
    // unsigned number directly.
    const struct {
        float progress;
        std::uint32_t percent;
    } cases[] = {
        {0.5f, 50}, {0.0f, 0}, {1.0f, 100}, {0.125f, 13}, {0.625f, 63}, {0.994f, 99}, {-0.25f, 0}, {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(download_percent(c.progress), c.percent) << c.progress;
}

}  // namespace
}  // namespace shell::settings::testing
