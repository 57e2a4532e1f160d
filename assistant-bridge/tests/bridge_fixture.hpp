#pragma once
// A bridge server running in a private folder, the events it reported, and assistants
// connecting to it over the real socket.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/bridge_server.hpp"
#include "bridge/local_socket.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "platform/private_folder.hpp"

namespace bridge::testing {

inline constexpr ToolSpec kTools[] = {{"list_layers"}, {"add_layer"}, {"render_frame"}};
inline const ServerMessage::Welcome kIdentity{"Kinema Works", "1.2.1"};
inline constexpr std::string_view kTryAgain = "AI Connect was turned off or restarted. Try again.";

// The address of the socket file at `path` (which must fit), made before a fork.
inline sockaddr_un socket_address_of(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// A close-on-exec socket bound to `address` and, when `listening`, listening; -1 when that
// fails. Safe after a fork.
inline int bound_socket(const sockaddr_un& address, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Every event the server reported, in order; calls are answered by `on_call` on the
// server's thread.
class EventLog {
public:
    std::function<void(AssistantCall&)> on_call;

    EventSink sink() {
        return [this](BridgeEvent event) {
            if (auto* call = std::get_if<AssistantCall>(&event); call != nullptr && on_call) on_call(*call);
            {
                const std::lock_guard lock(mutex_);
                events_.push_back(std::move(event));
            }
            changed_.notify_all();
        };
    }

    // Waits (up to 10 seconds) until `count` events arrived; a copy of them all.
    std::vector<BridgeEvent> wait_for(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return events_.size() >= count; });
        return events_;
    }
    std::vector<BridgeEvent> now() {
        const std::lock_guard lock(mutex_);
        return events_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<BridgeEvent> events_;
};

// One assistant's end of a connection, closed when it goes. Reads give up after 10 seconds.
class Assistant {
public:
    explicit Assistant(const std::filesystem::path& socket) {
        auto connected = connect_socket(socket);
        if (!connected) {
            ADD_FAILURE() << connected.error().text;
            return;
        }
        fd_ = *connected;
        set_receive_timeout(fd_, std::chrono::seconds(10));
    }
    // Takes over `fd`, a socket that carries what the server sent to someone else.
    explicit Assistant(int fd) : fd_(fd) { set_receive_timeout(fd_, std::chrono::seconds(10)); }
    ~Assistant() {
        if (fd_ >= 0) ::close(fd_);
    }
    Assistant(const Assistant&) = delete;
    Assistant& operator=(const Assistant&) = delete;

    int fd() const { return fd_; }
    void send(const ClientMessage& message) { ASSERT_TRUE(send_client_message(fd_, message)); }
    void hello(std::string secret, std::string client = "Claude", std::uint32_t version = PROTOCOL_VERSION) {
        send({ClientMessage::Hello{version, std::move(secret), std::move(client)}});
    }
    void call(std::uint64_t id, std::string tool, platform::json::Value args = {}) {
        send({ClientMessage::Call{id, std::move(tool), std::move(args)}});
    }
    FrameResult<ServerMessage> read() { return read_server_message(fd_); }
    // The next message's refusal text, or what came instead.
    std::string refusal() {
        auto message = read();
        if (!message) return "(error) " + message.error().display();
        const auto* refused = std::get_if<ServerMessage::Refused>(&message->body);
        return refused != nullptr ? refused->message : "(another message)";
    }
    // The reply to the next call: its id and its result.
    ServerMessage::Reply reply() {
        auto message = read();
        if (!message) {
            ADD_FAILURE() << message.error().display();
            return {};
        }
        const auto* reply = std::get_if<ServerMessage::Reply>(&message->body);
        if (reply == nullptr) ADD_FAILURE() << "not a reply";
        return reply != nullptr ? *reply : ServerMessage::Reply{};
    }
    // Whether the server ended the stream.
    bool ended() {
        char byte;
        return ::recv(fd_, &byte, 1, 0) == 0;
    }

private:
    int fd_ = -1;
};

// A server started in a private folder that reports to `events_`.
class BridgeServerTest : public ::testing::Test {
protected:
    platform::PrivateFolder data_ = *platform::PrivateFolder::create("bridge-server");
    BridgePaths paths_ = bridge_paths(data_.path());
    EventLog events_;
    std::shared_ptr<BridgeServer> server_;

    void SetUp() override { server_ = start(); }

    std::shared_ptr<BridgeServer> start(std::optional<ExpectedPeer> expected = std::nullopt) {
        if (!expected) expected = *expected_peer();
        auto started = start_bridge(paths_, *expected, kIdentity, kTools, events_.sink());
        EXPECT_THAT(started, platform::testing::Succeeded());
        return started ? *started : nullptr;
    }
    std::string secret() const { return platform::testing::text_of(paths_.secret); }

    // A connection past its greeting, its Connected event seen.
    std::unique_ptr<Assistant> connected(std::size_t events_before = 0) {
        auto assistant = std::make_unique<Assistant>(paths_.socket);
        assistant->hello(secret());
        auto welcome = assistant->read();
        EXPECT_THAT(welcome, platform::testing::Succeeded());
        events_.wait_for(events_before + 1);
        return assistant;
    }
};

}  // namespace bridge::testing
