#pragma once
// The editor's rows on the Settings pages: "advanced" on the General page, the settings of
// new compositions and keyframes on "Animation", preview memory and the graphics card on
// "Playback". Each call builds them from the installed preferences; each change reads the
// preferences afresh, sets its one field and hands a new editor store to
// `shell::apply_preferences`. UI thread only.

#include <string_view>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "shell/host.hpp"

namespace preferences_rows {

// The ids of the editor's own Settings pages.
inline constexpr std::string_view kAnimationPage = "Animation";
inline constexpr std::string_view kPlaybackPage = "Playback";

// The rows of `page` in display order; none for a page the editor adds nothing to.
std::vector<gui::AnyElement> editor_rows(const shell::SettingsPage& page, gui::App& app);

}  // namespace preferences_rows
