// The About section in a kit window: the header, the support, update and log rows with what
// each does, and the acknowledgements of the listed models.
#include "shell/settings/about_section.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "section_fixture.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/data_folder.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/preference_keys.hpp"
#include "shell/preference_saves.hpp"
#include "shell/small_file.hpp"
#include "shell/update/updates.hpp"
#include "window_golden.hpp"

namespace shell::settings::testing {
namespace {

// Counts the CheckForUpdates actions that reach the app, so a test can tell a click that asked for
// a check from one that was ignored. No real check is started by the handler.
class AboutSection : public SectionTest {
protected:
    AboutSection() {
        checks = app.on_action<CheckForUpdates>([this](const CheckForUpdates&, gui::App&) { ++check_requests; });
    }

    // The update checker's entity, with a source when `has_source`.
    void start_checker(bool has_source) {
        // The source function and the has_source field get the same answer, so the section sees
        // one consistent state whichever of them it consults.
        update::Checker checker;
        checker.source = [has_source]() -> std::optional<update::UpdateSource> {
            if (!has_source) return std::nullopt;
            return update::UpdateSource{.endpoint = "https://updates.example/check", .keys = {{.id = "test"}}};
        };
        auto updates = app.new_entity<update::Updates>([&](gui::Context<update::Updates>&) {
            return update::Updates{.checker = std::move(checker), .has_source = has_source};
        });
        app.set_global(update::UpdatesGlobal{updates});
    }
    // Needs start_checker first, because the global is used without a test. It changes the state
    // without calling notify, so a window already drawn has to be redrawn by the test.
    void set_checking(bool checking) {
        app.update(app.try_global<update::UpdatesGlobal>()->updates, [&](update::Updates& u, auto&) {
            u.state = checking ? update::UpdateState(update::Checking{}) : update::UpdateState(update::Idle{});
        });
    }

    gui::Window& show_about() { return show(&about_section); }

    gui::Subscription checks;
    int check_requests = 0;
};

TEST_F(AboutSection, ShowsTheHeaderTheThreeRowsAndOneAcknowledgementPerListedProject) {
    start_checker(true);
    // These two ids lead to three acknowledgement rows, since the picture models bring the
    // runtime's row with them. The translation test below lists no picture model and expects no
    // such row.
    ml::models_state(app).wanted = {"people", "subject"};
    gui::Window& w = show_about();
    // The texts are compared as whole lists, so an extra, missing or reordered line fails as well
    // as a wrong one.
    EXPECT_EQ(texts_in(w, "about-header"), (std::vector<std::string>{"Kinema Works", "Version 1.2.1"}));
    EXPECT_EQ(texts_in(w, "settings-group:about"),
              (std::vector<std::string>{
                  "Support", "support@kinema.works", "Write to us", "Check for updates automatically",
                  "Once a day. A note appears when a new version is out; nothing installs without you.", "Check Now",
                  "Log files", "Support may ask for these. They hold no document content.", "Open folder"}));
    EXPECT_NE(w.find("check-updates-auto"), nullptr);
    EXPECT_EQ(texts_in(w, "settings-group:acknowledgements"),
              (std::vector<std::string>{"People finder", "ZHKKKe/MODNet, Apache-2.0 licence", "Picture model runtime",
                                        "microsoft/onnxruntime, MIT licence", "Subject finder",
                                        "ZhengPeng7/BiRefNet, MIT licence"}));
    for (const char* link : {"ack-people", "ack-picture-runtime", "ack-subject"}) EXPECT_NE(w.find(link), nullptr);

    click(w, "write-support");
    click(w, "ack-people");
    // Addresses are recorded in the order of the clicks, the mail address first and the project's
    // page second.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"mailto:support@kinema.works", "https://github.com/ZHKKKe/MODNet"}));
    // Compared after the clicks, so the image also covers whatever they left on the page.
    gui::testing::expect_window_matches_golden(w, KINEMA_GOLDEN "/about_section.png", 2);
}

TEST_F(AboutSection, WithoutListedModelsThereAreNoAcknowledgements) {
    gui::Window& w = show_about();
    EXPECT_NE(w.find("settings-group:about"), nullptr);
    EXPECT_EQ(w.find("settings-group:acknowledgements"), nullptr);
    // The last text of the whole body is the log row's button, which shows that nothing follows
    // the first group, not even an empty heading.
    EXPECT_EQ(texts_in(w, "settings-body").back(), "Open folder");
}

TEST_F(AboutSection, TranslationModelsOfOneProjectShareOneRowUnderTheirCommonTitle) {
    ml::models_state(app).wanted = {"translate-en-hu", "translate-hu-en"};
    gui::Window& w = show_about();
    EXPECT_EQ(texts_in(w, "settings-group:acknowledgements"),
              (std::vector<std::string>{"Translation models", "Helsinki-NLP/Opus-MT, MIT licence"}));
    // The merged row takes its id from the first model in the list, so reversing the two wanted
    // ids would change it.
    EXPECT_NE(w.find("ack-translate-en-hu"), nullptr);
}

TEST_F(AboutSection, CheckingDisablesTheButtonUntilTheCheckEnds) {
    start_checker(true);
    set_checking(true);
    gui::Window& w = show_about();
    EXPECT_EQ(w.find("check-updates")->label, "Checking…");
    // The click lands on a button that is there but disabled; the count of 0 shows that no action
    // was sent, which the label alone could not prove.
    click(w, "check-updates");
    EXPECT_EQ(check_requests, 0);

    set_checking(false);
    // The button keeps its old label and disabled state until this drawing.
    redraw(w);
    EXPECT_EQ(w.find("check-updates")->label, "Check Now");
    click(w, "check-updates");
    EXPECT_EQ(check_requests, 1);
}

// The group holds the support and log rows with one divider between them.
TEST_F(AboutSection, WithoutAnUpdateSourceThereIsNoUpdateRow) {
    // The test program's record has no update address, so the build's keys give no source
    // either when no checker runs.
    for (const bool with_checker : {false, true}) {
        SCOPED_TRACE(with_checker);
        // The pass without a checker has to come first: the global set here stays in the app, and
        // nothing in the loop takes it away again.
        if (with_checker) start_checker(false);
        gui::Window& w = show_about();
        EXPECT_EQ(w.find("check-updates"), nullptr);
        EXPECT_EQ(w.find("check-updates-auto"), nullptr);
        EXPECT_EQ(
            texts_in(w, "settings-group:about"),
            (std::vector<std::string>{"Support", "support@kinema.works", "Write to us", "Log files",
                                      "Support may ask for these. They hold no document content.", "Open folder"}));
        // Two rows of one height, one 1 px divider and the 1 px border on each side.
        const float step = bounds_of(w, "open-logs").top() - bounds_of(w, "write-support").top();
        // The step from one button to the next is a row and the divider, so a row is step - 1.
        // With rows of 50 the step is 51, and the group is 50 + 1 + 50 + 2 = 103, which is 2 * 51
        // + 1.
        EXPECT_EQ(bounds_of(w, "settings-group:about").size.height, 2 * step + 1);
    }
}

TEST_F(AboutSection, TheSwitchSavesTheDailyCheckOffAndCheckNowStillWorks) {
    start_checker(true);
    gui::Window& w = show_about();
    ASSERT_TRUE(w.find("check-updates-auto")->selected);
    click(w, "check-updates-auto");
    // The click returns before the file is sure to be written, so the test runs the app until the
    // saves have settled and gives up after ten seconds.
    ASSERT_TRUE(app.run_until([&] { return preferences_saves_settled(app); }, std::chrono::seconds(10)));
    ShellPrefs expected;
    expected.check_updates = false;
    const std::string saved = read_small_file(*data_dir() / "preferences.json").value_or("");
    // The whole file must equal the defaults with one field changed, so a save that disturbed
    // another preference fails here.
    EXPECT_EQ(saved, shell_preferences_text(expected));
    // The line above uses the program's own writer for the expected text. This one spells out the
    // key and value, so a renamed key is noticed too.
    EXPECT_NE(saved.find("\"check_updates\": false"), std::string::npos) << saved;

    w.draw_now();
    EXPECT_FALSE(w.find("check-updates-auto")->selected);
    // The switch governs the automatic check alone; the button still sends its action while the
    // switch is off.
    click(w, "check-updates");
    EXPECT_EQ(check_requests, 1);
}

TEST_F(AboutSection, OpenFolderMakesTheDeletedLogsFolderAgainAndOpensIt) {
    const std::filesystem::path logs = *logs_dir();
    // Created before it is removed, so the test starts from the state of a folder that once
    // existed, whatever the fixture had set up.
    std::filesystem::create_directories(logs);
    std::filesystem::remove_all(*data_dir());  // the logs folder and the folder it is in
    gui::Window& w = show_about();
    click(w, "open-logs");
    // The folder itself is checked besides the opened address, because an address could be handed
    // over without anything behind it.
    EXPECT_TRUE(std::filesystem::is_directory(logs));
    EXPECT_EQ(opened, std::vector<std::string>{"file://" + logs.string()});
}

// A file where the logs folder belongs, or a link to one, is never handed to the desktop.
TEST_F(AboutSection, OpenFolderOpensNothingButAFolder) {
    const std::filesystem::path logs = *logs_dir();
    const std::filesystem::path target = data_home.path() / "target";
    std::filesystem::create_directories(target);
    std::ofstream(target / "program").close();
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"file", [&] { std::ofstream(logs).close(); }},
        {"link to a file", [&] { std::filesystem::create_symlink(target / "program", logs); }},
        {"link to a folder", [&] { std::filesystem::create_directory_symlink(target, logs); }},
    };
    // The window is drawn once and the entries change under it, so what lies at the path has to be
    // examined at the click and not at the drawing.
    gui::Window& w = show_about();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the entry of the case before, since creating a link fails where something
        // already has that name. The parent is then made again to hold the new entry.
        std::filesystem::remove_all(*data_dir());
        std::filesystem::create_directories(logs.parent_path());
        c.make();
        click(w, "open-logs");
        // The list is not emptied between cases, so an address opened in an earlier one would
        // still show up here.
        EXPECT_TRUE(opened.empty());
    }
}

}  // namespace
}  // namespace shell::settings::testing
