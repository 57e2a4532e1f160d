/*
 * Runs the sample installer against a private data folder, a fake content host and a captured log,
 * then checks what an attempt leaves behind: files on disk, opened paths, toasts and log lines.
 * The fixture sets the host and the toast sink as app globals, so the installer reaches the fakes
 * through the app it is handed. The tests cover two installs of one sample, a sample without a
 * package and an id that no sample has.
 */
#include "shell/home/sample_install.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "captured_log.hpp"
#include "fake_content.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/host.hpp"
#include "shell/toasts.hpp"
#include "test_app.hpp"

namespace shell::home {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;
using platform::testing::LogLine;

const std::vector<std::uint8_t> kPackage{'P', 'K', 3, 4};

SampleEntry sample(std::string id, std::string file_name, bool with_package) {
    SampleEntry entry;
    entry.id = std::move(id);
    entry.file_name = std::move(file_name);
    if (with_package) entry.package = kPackage;
    return entry;
}

// A data folder of its own, content with two samples (one without a package) and the toasts
// shown.
class SampleInstallTest : public gui::testing::GuiTest {
protected:
    void SetUp() override {
        shell::testing::test_app();
        content.samples = {sample("countdown", "Countdown.bkinema", true), sample("chart", "Chart.bkinema", false)};
        app.set_global(HostGlobal{std::make_shared<testing::ContentHost>(&content)});
        // Keeps the text and drops the flag, so the tests compare wording alone.
        app.set_global(Toasts{[this](gui::App&, std::string text, bool) { toasts.push_back(std::move(text)); }});
        // The log is one shared instance, so lines left from before the test are dropped here; a
        // later take() then returns what the test itself caused.
        log.take();
    }

    // Builds the path without creating it, so the checks that nothing exists there mean something.
    fs::path samples() const { return root.path() / "works.kinema.tests" / "samples"; }

    // Must stay above `data`, whose initialiser reads root.path(); being declared first, it is
    // also destroyed after it.
    platform::PrivateFolder root = platform::PrivateFolder::create("sample-install").value();
    platform::testing::ScopedEnv data{"XDG_DATA_HOME", root.path().c_str()};
    testing::FakeContent content;
    std::vector<std::string> toasts;
    platform::testing::CapturedLog& log = platform::testing::CapturedLog::instance();
};

TEST_F(SampleInstallTest, EachInstallOpensAFreshCopy) {
    install_sample(content.samples[0], gui::WindowHandle{7}, app);
    // The second install goes by id instead of by entry. It finds Countdown.bkinema taken, so its
    // copy becomes "Countdown 2.bkinema".
    learn::open_sample("countdown", gui::WindowHandle{7}, app);
    EXPECT_EQ(content.opened,
              (std::vector<Paths>{{samples() / "Countdown.bkinema"}, {samples() / "Countdown 2.bkinema"}}));
    EXPECT_EQ(content.opened_in, gui::WindowHandle{7});
    EXPECT_TRUE(toasts.empty());
}

TEST_F(SampleInstallTest, AFailedCopyIsToldAndOpensNothing) {
    learn::open_sample("chart", gui::WindowHandle{7}, app);
    EXPECT_TRUE(content.opened.empty());
    EXPECT_EQ(toasts, std::vector<std::string>{"The sample could not be copied: the sample has no project file"});
    EXPECT_EQ(log.take(), (std::vector<LogLine>{{platform::log::Level::Warn, "shell::home::view",
                                                 "sample chart: the sample has no project file"}}));
    EXPECT_FALSE(fs::exists(samples() / "Chart.bkinema"));
}

TEST_F(SampleInstallTest, AnUnknownIdDoesNothing) {
    learn::open_sample("title", gui::WindowHandle{7}, app);
    EXPECT_EQ(log.take(), (std::vector<LogLine>{{platform::log::Level::Warn, "shell::learn", "no sample title"}}));
    EXPECT_TRUE(content.opened.empty());
    EXPECT_TRUE(toasts.empty());
    // Not even the samples folder is made, so the id is looked up before the disk is touched.
    EXPECT_FALSE(fs::exists(samples()));
}

}  // namespace
}  // namespace shell::home
