/*
 * Builds the one record that describes this app to the shell.
 */
#include "startup/app_record.hpp"

#include <string>

#include "document/package_format.hpp"
#include "shell/hidden_text.hpp"

namespace startup {

extern const char kLogoSvg[];

namespace {

// Stored hidden at compile time; the plain text exists only in the string update_url returns.
constexpr auto kUpdateUrl = shell::hide(KINEMA_UPDATE_URL);

std::string update_url() { return kUpdateUrl.reveal_text(); }

}  // namespace

const shell::AppInfo& kinema_app_info() {
    // Built on the first call and kept until exit, so the reference stays valid.
    static const shell::AppInfo record{
        .short_name = document::kFormatWord,
        .display_name = "Kinema Works",
        .identifier = KINEMA_APP_ID,
        .website = KINEMA_WEBSITE,
        .executable = "brisa-kinema",
        .download_name = "brisa-kinema",
        .logo_svg = kLogoSvg,
        .update_url = &update_url,
    };
    return record;
}

}  // namespace startup
