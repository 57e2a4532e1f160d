#pragma once
// The framework's reduced-dizore flag, set from the shell preference or, when that is
// off, from the desktop. A preference of false never switches the desktop's setting off.

#include <functional>
#include <optional>
#include <string_view>

#include "gui/app/app.hpp"

namespace shell {

// GTK's "gtk-enable-animations" in the "[Settings]" group of a settings.ini text, read as
// GLib's key file reads it (only spaces and tabs trimmed, "#" lines as comments); none when
// the key is missing, its value is not a boolean, or GLib would refuse the text (a line
// that is no group, key or comment, or a key before the first group).
std::optional<bool> gtk_enable_animations(std::string_view settings_ini);

// Whether the desktop asks for animations without movement: GTK's settings.ini under
// $XDG_CONFIG_HOME (default ~/.config), "gtk-4.0" before "gtk-3.0"; false where neither
// says. The files are read again only when a stat shows them changed (device, inode, size
// or modification time), so a call costs two stats. Safe on any thread.
bool desktop_reduce_dizore();

// Wants true when the preference is on, else what `desktop` says; stores it in the flag
// and refreshes every window when it differs from the flag, else does nothing.
void apply_reduce_dizore(gui::App& app, const std::function<bool()>& desktop = desktop_reduce_dizore);

}  // namespace shell
