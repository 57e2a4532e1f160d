#pragma once
// Opening a URL (the support mail link) with the desktop's handler.

#include <functional>
#include <string>
#include <string_view>

#include "gui/app/app.hpp"

namespace shell {

// Stands in for the desktop while set as an application-wide value (tests).
struct UrlOpener {
    std::function<void(const std::string& url)> open;
};

// Hands `url` to the app's `UrlOpener` when one is set, else to xdg-open, started apart
// from this process (a session of its own, the default answer to the signals that end a
// program, none of this process's descriptors) and waited for off the UI thread; an empty
// `url` or one starting with "-" goes nowhere. A failure to start is logged; whether the
// desktop opened it is not reported.
void open_url(gui::App& app, const std::string& url);

// The support address the build was given ("support@kinema.works" unless a release sets its own).
std::string_view support_address();

// "mailto:" followed by the support address.
std::string support_mail_link();

}  // namespace shell
