#pragma once
// One running copy of a program per user takes what later starts hand it. The first copy
// listens on a Unix stream socket in a folder only its user can enter; a later start
// connects, sends one framed message and waits for a one-byte acknowledgement. Both ends
// check that the other runs as the same user (SO_PEERCRED), both bound the message's size,
// and every wait has a deadline, so a wedged peer delays a start by at most that long.
// Which start listens is settled under a lock on "instance.lock" beside the socket, which
// the listening copy holds for as long as it listens: of starts at the same moment one
// listens and the others hand over to it.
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
#include <variant>

#include "platform/expected.hpp"

namespace platform {

struct [[nodiscard]] InstanceError {
    enum class Kind : std::uint8_t { NoFolder, PathTooLong, TooLarge, OtherUser, NoAnswer, Refused, System };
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
// $XDG_RUNTIME_DIR when that is a folder of this user with no rights for others; the folder
// is made with mode 0700 when missing and set back to 0700 when it allows more. Otherwise,
// or when that folder cannot be had or the path would not fit a socket address, in a folder
// made by mkdtemp in the temporary folder, whose path `note` (an absolute path) records for
// later starts, kept while it still names a folder of this user. Starts at the same moment
// take turns on the lock `note` + ".lock", so that they all end in the same folder.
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

    // Sets what takes the messages. Until then up to `kWaiting` of them wait, acknowledged,
    // and any more are refused; `receive` gets the waiting ones first, on the calling thread.
    void receive_with(Receive receive);
    static constexpr std::size_t kWaiting = 8;

    InstanceListener(InstanceListener&&) noexcept;
    InstanceListener& operator=(InstanceListener&&) = delete;
    // Stops the thread, removes the socket file (unless something else replaced it) and
    // lets the lock go.
    ~InstanceListener();

    struct State;
    explicit InstanceListener(std::unique_ptr<State> state);

private:
    std::unique_ptr<State> state_;
};

// The running copy took the message.
struct HandedOver {};

// Hands `message` to the copy listening on `socket`, or, when none does, listens there
// itself, taking over a socket file left behind. While another start holds the lock but
// does not answer yet, tries again until the timeout (`NoAnswer`).
[[nodiscard]] InstanceResult<std::variant<HandedOver, InstanceListener>> hand_over_or_listen(
    const std::filesystem::path& socket, std::string_view message, const InstanceLimits& limits = {});

}  // namespace platform
