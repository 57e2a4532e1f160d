#pragma once
// The application record of test programs: registered on first use, the same for the whole
// program (a record is registered once per process).

#include <string>

#include "shell/app_info.hpp"

namespace shell::testing {

inline std::string no_update_url() { return {}; }

inline const AppInfo& test_app() {
    static const AppInfo record{
        .short_name = "kinema",
        .display_name = "Kinema Works",
        .identifier = "works.kinema.tests",
        .website = "https://kinema.works",
        .executable = "brisa-kinema",
        .download_name = "brisa-kinema",
        .logo_svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1024 1024\"/>",
        .update_url = &no_update_url,
    };
    static const bool registered = (set_app(record), true);
    (void)registered;
    return app();
}

}  // namespace shell::testing
