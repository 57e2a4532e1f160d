// The AI Connect page: AI Connect's switch and state line, the permission row, the
// assistants with the buttons their status offers, set-up and removal through the files, and
// the settings copied for other assistants.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "captured_log.hpp"
#include "fake_tool_host.hpp"
#include "section_fixture.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/ai/session.hpp"
#include "shell/ai/setup_actions.hpp"
#include "shell/settings/ai_connect_section.hpp"
#include "shell/settings/settings_actions.hpp"
#include "shell/settings/settings_nav.hpp"

namespace shell::settings::testing {
namespace {

namespace fs = std::filesystem;
using StringList = std::vector<std::string>;

// Runs the page against a real session entity with a fake host and a fake server, while the
// assistants' settings files live in a private folder. The member initialisers run before the
// constructor's body, so the session already starts with the redirected environment.
class AiConnectSection : public SectionTest {
protected:
    AiConnectSection() {
        // The start function reads fail_start through this at each start, so a test can make one
        // attempt fail and let the next succeed without making a new session.
        session.emplace(
            ai::start_session(app, std::make_shared<ai::testing::FakeHost>(),
                              [this](ai::BridgeStart) -> tl::expected<std::shared_ptr<ai::BridgeServer>, std::string> {
                                  if (fail_start) return tl::unexpected(std::string("no data folder"));
                                  return std::make_shared<ai::testing::FakeServer>();
                              }));
    }

    gui::Window& page() {
        return show([](gui::Window&, gui::App& a) { return ai_connect_section(a); });
    }
    // Edits the session directly and notifies its observers, which puts it in states that the fake
    // server would not reach by itself. The window still needs a redraw before its texts are read.
    template <class F>
    void change(F f) {
        app.update(*session, [&](ai::Session& s, gui::Context<ai::Session>& cx) {
            f(s);
            cx.notify();
        });
    }
    StringList texts(gui::Window& w, std::string_view group) {
        return texts_in(w, std::string("settings-group:") + std::string(group));
    }
    bool shows(gui::Window& w, std::string_view id) { return w.find(id) != nullptr; }

    // Declared ahead of the variables because they take their values from its path. Members are
    // destroyed in reverse order, so the folder also outlives them.
    const platform::PrivateFolder home = platform::PrivateFolder::create("ai-connect-home").value();
    const platform::testing::ScopedEnv home_variable{"HOME", home.path().c_str()};
    const platform::testing::ScopedEnv config_variable{"XDG_CONFIG_HOME", (home.path() / "config").c_str()};
    const platform::testing::ScopedEnv codex_variable{"CODEX_HOME", (home.path() / "codex").c_str()};
    // Wherever the tests run from, it is no temporary place.
    const platform::testing::ScopedEnv tmpdir_variable{"TMPDIR", home.path().c_str()};
    bool fail_start = false;
    // Optional so that a test can let go of the session and see the page without one.
    std::optional<gui::Entity<ai::Session>> session;
};

TEST_F(AiConnectSection, TheStateLineFollowsTheSession) {
    gui::Window& w = page();
    EXPECT_TRUE(texts(w, "ai-connect").back() == "Off");
    fail_start = true;
    ai::set_ai_connect(true, app);
    redraw(w);
    EXPECT_EQ(texts(w, "ai-connect").back(), "AI Connect could not start. Try again, or restart Kinema Works.");
    fail_start = false;
    // The same control that shows the failure starts another attempt, which now succeeds because
    // the flag was cleared first.
    click(w, "ai-connect-session");
    EXPECT_TRUE(ai::ai_connect_is_on(app));
    EXPECT_EQ(texts(w, "ai-connect").back(), "Waiting for an assistant");
    // Three clients carry two names. The state line is expected to give each name once, in the
    // order of connection.
    change([](ai::Session& s) { s.clients = {{1, "Claude"}, {2, "Codex"}, {3, "Claude"}}; });
    redraw(w);
    EXPECT_EQ(texts(w, "ai-connect").back(), "Connected: Claude, Codex");
    EXPECT_FALSE(shows(w, "ai-ask-again"));
    // The button to ask again appears only once there is a permission to take back, and pressing
    // it clears the value.
    change([](ai::Session& s) { s.allowed_for_session = 1; });
    redraw(w);
    click(w, "ai-ask-again");
    EXPECT_FALSE(gui::App::peek(*session).allowed_for_session);
    click(w, "ai-connect-session");
    EXPECT_FALSE(ai::ai_connect_is_on(app));
    EXPECT_EQ(texts(w, "ai-connect").back(), "Off");
}

TEST_F(AiConnectSection, NoSessionNoCardsAndNoNavigationItem) {
    // Asks for the sections with no extra pages, so the result depends on the session alone.
    const auto listed = [&] {
        const std::vector<SettingsPage> sections = settings_sections({}, app);
        return std::find(sections.begin(), sections.end(), SettingsPage{SettingsPage::Kind::AiConnect}) !=
               sections.end();
    };
    EXPECT_TRUE(listed());
    // Releasing this handle is enough to end the session: the navigation item goes at the next
    // query, and the page draws no group.
    session.reset();
    EXPECT_FALSE(listed());
    gui::Window& w = page();
    EXPECT_FALSE(shows(w, "settings-group:ai-connect"));
}

TEST_F(AiConnectSection, TheToggleActionSwitchesEachWay) {
    // The handlers are kept in a named variable for the whole test; subscriptions that were
    // dropped at once would leave the dispatched action with nobody to act on it.
    const std::vector<gui::Subscription> handlers = handle_settings_actions(app);
    app.dispatch_global_action(ToggleAiConnect{});
    EXPECT_TRUE(ai::ai_connect_is_on(app));
    app.dispatch_global_action(ToggleAiConnect{});
    EXPECT_FALSE(ai::ai_connect_is_on(app));
}

TEST_F(AiConnectSection, SettingUpWritesTheFileAndTheNextDrawingReadsItAgain) {
    gui::Window& w = page();
    // The last part of a button's id tells what it does: true sets the assistant up, false removes
    // it.
    EXPECT_TRUE(shows(w, "ai-setup-claude-true"));
    EXPECT_TRUE(shows(w, "ai-setup-codex-true"));
    click(w, "ai-setup-codex-true");
    EXPECT_TRUE(fs::exists(home.path() / "codex" / "config.toml"));
    // The new status shows at once, without the three seconds that a cached reading would
    // otherwise last, so a set-up has to make the cache give way.
    redraw(w);
    EXPECT_TRUE(shows(w, "ai-setup-codex-false"));
    EXPECT_FALSE(shows(w, "ai-setup-codex-true"));
    const StringList shown = texts(w, "ai-assistants");
    EXPECT_EQ(shown.back(), "Done. Restart Codex to finish.");
    click(w, "ai-setup-codex-false");
    redraw(w);
    EXPECT_EQ(texts(w, "ai-assistants").back(), "Removed. Restart Codex to finish.");
    EXPECT_TRUE(shows(w, "ai-setup-codex-true"));
}

TEST_F(AiConnectSection, AFileThatCannotBeReadIsLeftAsItWasAndSaysSo) {
    fs::create_directories(home.path() / "codex");
    // A TOML key without a value cannot be parsed, which makes the file unreadable in content
    // though it can be opened.
    std::ofstream(home.path() / "codex" / "config.toml") << "model = \n";
    gui::Window& w = page();
    EXPECT_FALSE(shows(w, "ai-setup-codex-true"));  // unreadable: no buttons
    // Empties the log collected so far, so that the single line expected below can only come from
    // the set-up.
    platform::testing::CapturedLog::instance().take();
    // With no button to click, the action is run directly; this shows that the action itself
    // refuses, and not only the page.
    app.update(*session, [](ai::Session& s, gui::Context<ai::Session>& cx) {
        ai::run_setup_action(s, cx, bridge::AssistantKind::Codex, true);
    });
    redraw(w);
    EXPECT_EQ(texts(w, "ai-assistants").back(),
              "The settings of Codex could not be changed. They were left as they were.");
    const auto lines = platform::testing::CapturedLog::instance().take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].target, "shell::ai::page");
    EXPECT_TRUE(lines[0].message.starts_with("AI Connect setup for Codex failed: ")) << lines[0].message;
    std::ifstream kept(home.path() / "codex" / "config.toml");
    // The file is compared in full, so even a rewrite with equivalent content would fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "model = \n");
}

TEST_F(AiConnectSection, StatusesAreReadAtMostEveryThreeSeconds) {
    gui::Window& w = page();
    const auto entry = ai::server_entry();
    ASSERT_TRUE(entry);
    fs::create_directories(home.path() / "codex");
    // Written after the first drawing, and with a command other than this program's, so the next
    // reading finds an entry that exists but differs.
    std::ofstream(home.path() / "codex" / "config.toml") << "[mcp_servers.brisa-kinema]\ncommand = \"/elsewhere\"\n";
    redraw(w);
    EXPECT_TRUE(shows(w, "ai-setup-codex-true"));  // the reading before the file was written
    // Moves the time of the last reading back instead of waiting. An age of three seconds is
    // already enough for a new reading.
    change([](ai::Session& s) { s.status_cache.read_at -= std::chrono::seconds(3); });
    redraw(w);
    EXPECT_TRUE(shows(w, "ai-setup-codex-false"));  // set up elsewhere: Remove, then Update
    EXPECT_TRUE(shows(w, "ai-setup-codex-true"));
}

TEST_F(AiConnectSection, FromATemporaryPlaceOnlyRemovalIsOffered) {
    const auto entry = ai::server_entry();
    ASSERT_TRUE(entry);
    // Naming the folder of the server's own command as the temporary folder makes the program
    // count as running from one. It covers the fixture's value for the length of this test.
    const platform::testing::ScopedEnv tmpdir{"TMPDIR", entry->command.parent_path().c_str()};
    gui::Window& w = page();
    EXPECT_FALSE(shows(w, "ai-setup-claude-true"));
    const StringList shown = texts(w, "ai-assistants");
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "Kinema Works is running from a temporary place, such as a download folder. Install it and "
                        "open it from there, then set up assistants."),
              shown.end());
    // Run past the missing button: the set-up must also decline by itself, and the file that does
    // not appear proves it.
    app.update(*session, [](ai::Session& s, gui::Context<ai::Session>& cx) {
        ai::run_setup_action(s, cx, bridge::AssistantKind::Codex, true);
    });
    EXPECT_FALSE(fs::exists(home.path() / "codex" / "config.toml"));
}

TEST_F(AiConnectSection, CopyingPutsEveryAssistantsSettingsOnTheClipboard) {
    gui::Window& w = page();
    click(w, "ai-copy-settings");
    const auto entry = ai::server_entry();
    ASSERT_TRUE(entry);
    // The expected text comes from the same function the page uses, so this checks the copying;
    // the wording is pinned by the SetupText test.
    EXPECT_EQ(app.read_from_clipboard(), ai::setup_text(*entry));
    redraw(w);
    EXPECT_EQ(texts(w, "ai-assistants").back(), "Copied");
}

TEST(SetupText, NamesEveryAssistantsFormAndQuotesThePath) {
    shell::testing::test_app();
    // The apostrophe in the path tells the two quotings apart. JSON keeps it as it is, while the
    // shell line closes the quote, adds an escaped apostrophe and opens the quote again, turning
    // it's into it'\''s.
    const std::string text = ai::setup_text({"brisa-kinema", "/opt/it's here/brisa-kinema"});
    // Cuts the text before the Codex part, so the first two forms are compared exactly and the
    // third only by its heading and table name.
    EXPECT_EQ(text.substr(0, text.find("\n\nCodex")),
              "{\n  \"mcpServers\": {\n    \"brisa-kinema\": {\n      \"command\": \"/opt/it's here/brisa-kinema\",\n"
              "      \"args\": [\n        \"--mcp\"\n      ]\n    }\n  }\n}\n\nClaude Code:\n"
              "claude mcp add brisa-kinema -- '/opt/it'\\''s here/brisa-kinema' --mcp");
    EXPECT_NE(text.find("\n\nCodex, in ~/.codex/config.toml:\n[mcp_servers.brisa-kinema]\n"), std::string::npos);
}

}  // namespace
}  // namespace shell::settings::testing
