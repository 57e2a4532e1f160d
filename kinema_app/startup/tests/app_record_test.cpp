#include "startup/app_record.hpp"

#include <gtest/gtest.h>

namespace startup {
namespace {

TEST(AppRecord, HoldsTheProgramsNames) {
    const shell::AppInfo& app = kinema_app_info();
    EXPECT_EQ(app.short_name, "kinema");
    EXPECT_EQ(app.display_name, "Kinema Works");
    EXPECT_EQ(app.executable, "brisa-kinema");
    EXPECT_EQ(app.download_name, app.executable);
    EXPECT_EQ(app.identifier.find('/'), std::string_view::npos);  // one path component
    EXPECT_NE(app.identifier.rfind('.'), std::string_view::npos);
    EXPECT_NE(app.logo_svg.find("viewBox=\"0 0 1024 1024\""), std::string_view::npos);
}

TEST(AppRecord, BuildsTheUpdateAddressAtRunTime) {
    // A build without an update address checks for none; any other address is HTTPS.
    const std::string url = kinema_app_info().update_url();
    EXPECT_TRUE(url.empty() || url.starts_with("https://")) << url;
}

}  // namespace
}  // namespace startup
