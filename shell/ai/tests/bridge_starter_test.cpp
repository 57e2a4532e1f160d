// The real bridge behind the session: turning AI Connect on serves the socket in the data
// folder's private "ai" folder, an assistant that knows the secret is welcomed with the
// program's name and version, and turning it off takes the files away.

#include "shell/ai/bridge_starter.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bridge/local_socket.hpp"
#include "bridge/messages.hpp"
#include "fake_tool_host.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "test_app.hpp"

namespace shell::ai::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono_literals::operator""s;

// Looks at the entry itself, not at what a link points to. A missing file gives 0, which matches
// none of the modes expected below.
unsigned mode_of(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 0777u : 0u;
}

// A file that cannot be opened reads as an empty string.
std::string contents_of(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An assistant's end of one connection, closed when it goes.
struct Connection {
    // With the timeout a bridge that never answers fails the test after ten seconds instead of
    // hanging it.
    explicit Connection(int socket) : fd(socket) { bridge::set_receive_timeout(fd, 10s); }
    ~Connection() { ::close(fd); }
    // A copy would close the same descriptor a second time, by then perhaps in use for something
    // else.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    int fd;
};

// Runs the session against real files and sockets, all below a private folder of its own.
class RealBridge : public gui::testing::GuiTest {
protected:
    RealBridge() { shell::testing::test_app(); }

    fs::path ai_folder() const { return data.path() / "works.kinema.tests" / "ai"; }
    const Session& state() { return gui::App::peek(session); }

    // A short folder: the socket's path must stay under the system's limit.
    const platform::PrivateFolder data = platform::PrivateFolder::create("k", "/tmp").value();
    // Declared between the folder and the session: the variable is set before the session exists,
    // and as members go in reverse order the session is released while folder and variable are
    // still there.
    const platform::testing::ScopedEnv data_home{"XDG_DATA_HOME", data.path().c_str()};
    const gui::Entity<Session> session = start_session(app, std::make_shared<FakeHost>(), real_bridge_starter());
};

TEST_F(RealBridge, OnServesAPrivateSocketThatWelcomesTheProgramAndOffRemovesIt) {
    set_ai_connect(true, app);
    ASSERT_TRUE(ai_connect_is_on(app));
    const fs::path socket = ai_folder() / "ai.sock";
    const fs::path secret = ai_folder() / "secret";
    // Folder and files are open to their owner alone; group and others get no bits at all.
    EXPECT_EQ(mode_of(ai_folder()), 0700u);
    EXPECT_EQ(mode_of(socket), 0600u);
    EXPECT_EQ(mode_of(secret), 0600u);

    auto connected = bridge::connect_socket(socket);
    ASSERT_TRUE(connected) << connected.error().text;
    const Connection assistant(*connected);
    // The secret is read from the file the bridge wrote, the way an assistant would learn it.
    ASSERT_TRUE(bridge::send_client_message(
        assistant.fd, {bridge::ClientMessage::Hello{bridge::PROTOCOL_VERSION, contents_of(secret), "Claude"}}));
    auto welcome = bridge::read_server_message(assistant.fd);
    ASSERT_TRUE(welcome) << welcome.error().display();
    const bridge::ServerMessage::Welcome expected{"Kinema Works", app_identity().version};
    EXPECT_EQ(welcome->body, decltype(welcome->body)(expected));
    // The welcome comes over the socket, but the session hears of the client through its channel
    // on the app's loop. The loop has to run before the list can be checked.
    ASSERT_TRUE(app.run_until([&] { return !state().clients.empty(); }, 10s));
    EXPECT_EQ(state().clients.front().second, "Claude");

    set_ai_connect(false, app);
    EXPECT_FALSE(ai_connect_is_on(app));
    // The status of the entry itself is taken, so even a dangling link left at this path would
    // count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
    EXPECT_FALSE(fs::exists(secret));
    char byte = 0;
    // recv returns 0 when the other end has closed. A connection left open would run into the
    // receive timeout and return -1.
    EXPECT_EQ(::recv(assistant.fd, &byte, 1, 0), 0) << "the assistant's connection stays open";
}

TEST_F(RealBridge, TheSessionsReleaseStopsTheBridge) {
    // Starting a second session makes it the one set_ai_connect finds, while the fixture's stays
    // off. The optional lets the test release it midway.
    std::optional<gui::Entity<Session>> own = start_session(app, std::make_shared<FakeHost>(), real_bridge_starter());
    set_ai_connect(true, app);
    const fs::path socket = ai_folder() / "ai.sock";
    ASSERT_TRUE(fs::exists(fs::symlink_status(socket)));
    // The last strong reference goes here, so the session's destructor has to stop the server
    // without AI Connect being turned off first.
    own.reset();
    EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
    EXPECT_FALSE(fs::exists(ai_folder() / "secret"));
}

TEST_F(RealBridge, WithoutADataFolderTheStartFailsAndSaysSo) {
    auto started = start_bridge_in(std::nullopt, BridgeStart{app_identity(), kTools, [](bridge::BridgeEvent) {}});
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error(), "no data folder");
    // The start gave up before creating anything in the fixture's folder.
    EXPECT_TRUE(fs::is_empty(data.path()));
}

}  // namespace
}  // namespace shell::ai::testing
