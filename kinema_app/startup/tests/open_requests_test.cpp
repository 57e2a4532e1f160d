/*
 * Follows files from an open request to the app as lists of local paths. URLs given to
 * open_request_handler pass through a sender to the receiver, whose callback collects them while
 * the app's event loop runs. A second start instead passes its files to the listener of the first,
 * and take_open_requests feeds them into the same sender. The message between the two is checked
 * by itself at the end.
 */
#include "startup/open_requests.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "event_driver.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "test_app.hpp"

namespace startup {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Paths = std::vector<std::string>;

class OpenRequestsTest : public ::testing::Test {
protected:
    OpenRequestsTest() {
        shell::testing::test_app();
        auto [sender, receiver] = OpenRequests::make(app_);
        sender_.emplace(std::move(sender));
        // The callback runs from the app's loop, so received_ fills only while wait_for is running
        // it.
        receiver.on_receive([this](Paths&& paths, gui::App&) { received_.push_back(std::move(paths)); });
    }
    // Stops as soon as enough lists have arrived and gives false after five seconds, so a lost
    // request fails the test instead of hanging it.
    bool wait_for(std::size_t count) {
        return app_.run_until([&] { return received_.size() >= count; }, 5s);
    }

    // Must stay declared before app_: members are initialised in this order, and the offscreen
    // platform has to be chosen before make_platform() runs. The comma expression only serves to
    // make that call from an initialiser.
    const bool offscreen_ = (gui::testing::use_offscreen_platform(), true);
    gui::App app_{gui::make_platform()};
    std::optional<OpenRequests::Sender> sender_;
    std::vector<Paths> received_;
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("open-requests").value();
};

TEST_F(OpenRequestsTest, EachRequestBecomesOneListOfLocalPaths) {
    struct Row {
        Paths urls;
        Paths paths;
    };
    // Broken percent escapes are kept as written, while other schemes, a file URL with a foreign
    // host and an encoded null byte are dropped one by one. A request with nothing left still
    // arrives, as an empty list, so the lists stay in step with the rows.
    const Row rows[] = {
        {{"file:///home/a/My%20Film.bkinema"}, {"/home/a/My Film.bkinema"}},
        {{"https://kinema.works/x.bkinema"}, {}},
        {{"file:///a/100%", "file:///a/%4", "file:///a/%zz"}, {"/a/100%", "/a/%4", "/a/%zz"}},
        {{"file://elsewhere/x", "file:///b", "mailto:x", "file:///c%00d"}, {"/b"}},
    };
    for (const Row& row : rows) open_request_handler(*sender_, row.urls);
    ASSERT_TRUE(wait_for(std::size(rows)));
    for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(received_[i], rows[i].paths) << i;
}

TEST_F(OpenRequestsTest, ALaterStartHandsItsFilesToTheRunningCopy) {
    // Points the runtime folder at the test's own, so that a copy running on the same machine does
    // not take part.
    const platform::testing::ScopedEnv runtime("XDG_RUNTIME_DIR", folder_.path().c_str());
    {
        std::ofstream(folder_ / "with space.png") << "x";
        std::ofstream(folder_ / "plain.bkinema") << "x";
    }
    // The first start keeps its own "/x": nothing is sent, and the list received below is the
    // later start's alone. Its listener must stay alive until take_open_requests.
    auto first = hand_over_or_listen({"/x"});
    EXPECT_FALSE(first.handed_over) << "no copy runs yet";
    ASSERT_TRUE(first.listener);

    const fs::path before = fs::current_path();
    // The working folder is changed only around the later start and is back before the request is
    // taken, so the absolute path for "with space.png" can only have been worked out on the
    // sending side.
    fs::current_path(folder_.path());
    const auto later = hand_over_or_listen({"with space.png", (folder_ / "plain.bkinema").native()});
    fs::current_path(before);
    EXPECT_TRUE(later.handed_over) << "taken before the first copy has its UI";
    EXPECT_FALSE(later.listener);

    take_open_requests(*first.listener, app_, *sender_);
    ASSERT_TRUE(wait_for(1));
    EXPECT_EQ(received_[0], (Paths{(folder_ / "with space.png").native(), (folder_ / "plain.bkinema").native()}))
        << "relative paths arrive made absolute against the sender's folder";
}

TEST(OpenRequestMessage, SplitsIntoTheUrlsItWasMadeOf) {
    const std::string message = open_request_message({"/a b", "/c\nd"});
    // A newline separates the URLs, so one inside a path has to be escaped: "/c\nd" becomes "%0a"
    // followed by the letter d.
    EXPECT_EQ(message, "file:///a%20b\nfile:///c%0ad");
    EXPECT_EQ(urls_of_open_request(message), (Paths{"file:///a%20b", "file:///c%0ad"}));
    EXPECT_EQ(urls_of_open_request(""), Paths{});
}

}  // namespace
}  // namespace startup
