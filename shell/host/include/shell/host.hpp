#pragma once
// How the shell reaches the application around it (the editor) without knowing it: one
// `Host` in an application-wide slot, installed at start. Until then, and in a program
// without an editor, the shell works with the default host, which does nothing.
// Everything here runs on the UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace shell {

class AppContent;

// One of the application's own pages of the Settings window.
struct SettingsSection {
    std::string id;  // the page's key, handed back to `settings_section_rows`
    std::function<std::string()> label;  // the title in the current UI language
    std::string icon;  // an icon asset name such as "icons/diamond.svg"
};

// A page of the Settings window as the host is asked for its rows: one of the shell's own
// pages, or one of the application's, named by the id of its `SettingsSection`.
struct SettingsPage {
    enum class Kind : std::uint8_t { General, Appearance, App, AiConnect, Models, About };

    Kind kind = Kind::General;
    std::string app_id;  // the application's page id; empty for the shell's pages

    static SettingsPage app(std::string id) { return {Kind::App, std::move(id)}; }
    // Whether this is the application's page `id`, compared byte for byte.
    bool is_app_page(std::string_view id) const { return kind == Kind::App && app_id == id; }
    bool operator==(const SettingsPage&) const = default;
};

class Host {
public:
    virtual ~Host() = default;

    // Quits, asking about unsaved work first.
    virtual void request_quit(gui::App& app) = 0;
    // Asks about every modified document in turn, then runs `continuation` in `window`, at the
    // latest once the current update is over; with nothing to ask, without waiting for an answer.
    virtual void confirm_unsaved_then(gui::WindowHandle window,
                                      std::function<void(gui::WindowHandle, gui::App&)> continuation,
                                      gui::App& app) = 0;
    // Whether the application keeps a recent-files list that the shell may clear.
    virtual bool keeps_recent_files() const = 0;
    virtual bool has_recent_files(gui::App& app) const = 0;
    virtual void clear_recent_files(gui::App& app) = 0;
    // The application's own Settings pages, in display order.
    virtual std::vector<SettingsSection> settings_sections() const = 0;
    // The application's content for the start screen, the learn panel and the Settings
    // window, borrowed for one call; none for the default host.
    virtual AppContent* content() = 0;
    // The rows the application adds to the Settings page `page`, in display order: the whole
    // body of one of its own pages, or rows appended to one of the shell's.
    virtual std::vector<gui::AnyElement> settings_section_rows(const SettingsPage& page, gui::App& app) = 0;
};

// The global slot; empty until start-up installs the application's host.
struct HostGlobal {
    std::shared_ptr<Host> host;
};

// The installed host, or a new default host when none is installed.
std::shared_ptr<Host> host(gui::App& app);

// Installs `installed` for the rest of the run and notifies the slot's observers; a host
// installed before stays, and a null one changes nothing.
void install_host(gui::App& app, std::shared_ptr<Host> installed);

}  // namespace shell
