#pragma once
// One running copy of a program per user takes what later starts hand it. The first copy
// listens on a Unix stream socket in a folder only its user can enter; a later start
// connects, sends one framed message and waits for a one-byte acknowledgement. Both ends
// check that the other runs as the same user (SO_PEERCRED), both bound the message's size,
// and every wait has a deadline, so a wedged peer delays a start by at most that long.
//
// On the wire: "KIR1", the payload's length as 4 bytes big-endian, the payload; the answer
// is the byte 'K' once the receiver took the message. A refused message gets no answer.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace platform {

struct [[nodiscard]] InstanceError {
    enum class Kind : std::uint8_t { NoFolder, PathTooLong, TooLarge, OtherUser, NoAnswer, Refused, Running, System };
    Kind kind = Kind::System;
    std::string detail;  // the system's description, where there is one
    std::string display() const;
};

template <class T>
using InstanceResult = tl::expected<T, InstanceError>;

struct InstanceLimits {
    std::size_t max_message = std::size_t(1) << 20;
    // For one exchange as a whole: connecting, sending and the acknowledgement, or reading.
    std::chrono::milliseconds timeout{2000};
};

// The socket of the program named `app_id` ("instance.sock"), in the folder `app_id` of
// $XDG_RUNTIME_DIR, made with mode 0700 when missing. Without $XDG_RUNTIME_DIR, in a folder
// made by mkdtemp in the temporary folder, whose path `note` records for later starts
// (kept while it still names a folder of this user that no one else may enter). The folder
// must be a folder of this user with no rights for others; the path must fit a socket
// address.
[[nodiscard]] InstanceResult<std::filesystem::path> instance_socket_path(std::string_view app_id,
                                                                         const std::filesystem::path& note);

enum class HandOver : std::uint8_t {
    Delivered,  // the running copy acknowledged the message
    NoInstance,  // no socket, or a socket no one listens on
};

// Sends `message` to the copy listening on `socket`.
[[nodiscard]] InstanceResult<HandOver> hand_to_running_instance(const std::filesystem::path& socket,
                                                                std::string_view message,
                                                                const InstanceLimits& limits = {});

// The receiving side: a thread that takes one connection at a time.
class InstanceListener {
public:
    // Runs on the listener's thread for each message from a peer of this user; false
    // refuses the message (no acknowledgement).
    using Receive = std::function<bool(std::string message)>;

    // Listens on `socket`. A socket file no one answers on is taken over; one with a live
    // listener behind it is `Running`.
    [[nodiscard]] static InstanceResult<InstanceListener> listen(const std::filesystem::path& socket, Receive receive,
                                                                 const InstanceLimits& limits = {});

    InstanceListener(InstanceListener&&) noexcept;
    InstanceListener& operator=(InstanceListener&&) = delete;
    // Stops the thread and removes the socket file, unless another listener replaced it.
    ~InstanceListener();

    struct State;

private:
    explicit InstanceListener(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace platform
