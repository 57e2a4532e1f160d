#pragma once
// The editor's menu bar: eight menus whose items send the editor's and the shell's actions.
// The bar holds no state: it is built again, whole, whenever what it shows changes (the
// preferences, the UI language among them, or the AI Connect session), and replaces the
// previous one. Every item but File › Close can always be chosen; the action decides what
// to do when it does not apply.

#include <cstdint>

#include "gui/app/app.hpp"

namespace startup {

// The AI Connect session as the View menu shows it: no submenu without a session.
enum class AiConnectMenu : std::uint8_t { NoSession, Off, On };

struct MenuBarState {
    AiConnectMenu ai_connect = AiConnectMenu::NoSession;
    // Whether a handler of shell::CloseDocument lies on the focus path; File › Close is
    // disabled while none does.
    bool close_document_handled = false;
};

// Builds the menus in the current UI language and hands them to the app. The application
// menu is titled with the registered application record's display name; the Appearance
// items check the appearance setting in force ("System" before any was set).
// Main thread only, not while the keymap is being changed.
void build_menu_bar(gui::App& app, const MenuBarState& state);

}  // namespace startup
