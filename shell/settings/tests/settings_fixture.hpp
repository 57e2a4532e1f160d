#pragma once
// The Settings window's tests: a preference store that counts its saves, a host with two
// pages of its own and a row for each page it is asked about, and helpers that read the
// window's navigation and body.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "counting_store.hpp"
#include "fake_content.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "painted_text.hpp"
#include "platform/ui_language.hpp"
#include "shell/default_host.hpp"
#include "shell/settings/settings_row.hpp"
#include "shell/settings/settings_window.hpp"
#include "test_app.hpp"

namespace shell::settings::testing {

// The row "host-{page}" on every page it is asked about (none without `with_rows`); Animation
// and Playback as its pages.
class PagesHost final : public DefaultHost {
public:
    bool keeps_recent_files() const override { return keeps_recent; }
    bool has_recent_files(gui::App&) const override { return has_recent; }
    void clear_recent_files(gui::App&) override { ++clears; }
    std::vector<SettingsSection> settings_sections() const override { return pages; }
    AppContent* content() override { return content_; }
    std::vector<gui::AnyElement> settings_section_rows(const SettingsPage& page, gui::App& app) override {
        const std::string key = page.kind == SettingsPage::Kind::App ? page.app_id : kind_name(page.kind);
        std::vector<gui::AnyElement> rows;
        if (!with_rows) return rows;
        rows.push_back(settings_row(app, "Host " + key, std::nullopt, gui::div().id("host-" + key).w(gui::Length(20))));
        return rows;
    }
    void offer_guides(bool on) { content_ = on ? &guides_ : nullptr; }

    std::vector<SettingsSection> pages{{"Animation", [] { return std::string("Animation"); }, "icons/diamond.svg"},
                                       {"Playback", [] { return std::string("Playback"); }, "icons/monitor-play.svg"}};
    bool with_rows = true;
    bool keeps_recent = true;
    bool has_recent = false;
    int clears = 0;

private:
    static std::string kind_name(SettingsPage::Kind kind) {
        switch (kind) {
            case SettingsPage::Kind::General: return "General";
            case SettingsPage::Kind::Appearance: return "Appearance";
            case SettingsPage::Kind::About: return "About";
            default: return "Other";
        }
    }
    home::testing::FakeContent guides_ = [] {
        home::testing::FakeContent content;
        content.welcome = true;
        return content;
    }();
    AppContent* content_ = nullptr;
};

class SettingsTest : public ui::testing::ComponentTest {
protected:
    SettingsTest() {
        (void)shell::testing::test_app();
        gui_kit::init(app);
        use_prefs(ShellPrefs{});
    }
    ~SettingsTest() override { platform::set_current_ui_language(0); }

    void use_prefs(const ShellPrefs& prefs) {
        app.set_global(PreferencesGlobal{std::make_shared<shell::testing::CountingStore>(prefs, saves)});
    }
    std::shared_ptr<PagesHost> install_pages_host() {
        auto installed = std::make_shared<PagesHost>();
        install_host(app, installed);
        return installed;
    }

    // The Settings window, opened or brought forward, with its frame drawn.
    gui::Window& settings() {
        open_settings(app);
        gui::Window* w = app.window(app.try_global<SettingsWindow>()->window);
        EXPECT_NE(w, nullptr);
        w->draw_now();
        return *w;
    }
    const Settings& view() { return app.read(*app.try_global<SettingsWindow>()->view.upgrade()); }

    // The ids of the navigation's items, top to bottom.
    static std::vector<std::string> nav_ids(gui::Window& w) {
        std::vector<std::string> ids;
        for (const gui::ElementRecord& r : w.records())
            if (r.path.ends_with("settings-nav/" + r.id)) ids.push_back(r.id);
        return ids;
    }
    // The texts painted in the body, in paint order.
    std::vector<std::string> body_texts(gui::Window& w) {
        return gui::testing::painted_texts_in(w, bounds_of(w, "settings-body"));
    }

    std::shared_ptr<int> saves = std::make_shared<int>(0);
};

}  // namespace shell::settings::testing
