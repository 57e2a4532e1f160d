/*
 * Builds the support mail link and passes URLs on, either to an opener set on the app or to a
 * separate xdg-open process, whose failures end in the log and not with the caller.
 */
#include "shell/actions/url_opener.hpp"

#include <string_view>

#include "platform/log.hpp"
#include "platform/spawn_apart.hpp"

namespace shell {

namespace {

constexpr std::string_view kLogTarget = "shell::url_opener";

}  // namespace

void open_url(gui::App& app, const std::string& url) {
    // An opener whose function is empty counts as none, so the URL goes on to xdg-open.
    if (const UrlOpener* opener = app.try_global<UrlOpener>(); opener != nullptr && opener->open) {
        opener->open(url);
        return;
    }
    // xdg-open would read a leading "-" as one of its options.
    if (url.empty() || url.front() == '-') return;
    // The URL is one argument of its own, so spaces, quotes and `$` reach xdg-open unchanged.
    if (auto pid = platform::spawn_apart({"xdg-open", {url}, {}, true})) {
        if (!platform::reap_apart(*pid, "reap xdg-open")) {
            platform::log::write(platform::log::Level::Warn, kLogTarget,
                                 "xdg-open will stay a zombie until the program ends");
        }
    } else {
        platform::log::write(platform::log::Level::Warn, kLogTarget, "xdg-open did not start: " + pid.error());
    }
}

std::string_view support_address() { return KINEMA_SUPPORT_ADDRESS; }

std::string support_mail_link() { return "mailto:" + std::string(support_address()); }

}  // namespace shell
