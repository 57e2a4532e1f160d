#pragma once
// A bridge server running in a private folder, the events it reported, and assistants
// connecting to it over the real socket.

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/bridge_server.hpp"
#include "bridge/local_socket.hpp"
#include "platform/private_folder.hpp"

namespace bridge::testing {

inline constexpr ToolSpec kTools[] = {{"list_layers"}, {"add_layer"}, {"render_frame"}};
inline const ServerMessage::Welcome kIdentity{"Kinema Works", "1.2.1"};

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
        const timeval limit{10, 0};
        (void)::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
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

}  // namespace bridge::testing
