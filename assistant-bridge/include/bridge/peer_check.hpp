#pragma once
// Who may use the bridge: a process of the same user running the same executable file as
// this one.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/expected.hpp"

namespace bridge {

// A file as the system knows it, whatever path leads to it: links, renames and a
// replaced or removed name do not change it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The program's own executable.
struct ExpectedPeer {
    std::string path;  // canonical where it resolves, else as the system reports it
    FileIdentity file;
};

// This process's executable, or the system's text when it cannot be found.
tl::expected<ExpectedPeer, std::string> expected_peer();

struct PeerError {
    enum class Kind : std::uint8_t { AnotherUser, AnotherProgram, CouldNotIdentify };
    Kind kind = Kind::CouldNotIdentify;
    std::string detail;  // CouldNotIdentify: the system's text, or "bad peer pid"

    // "the connection comes from another user", "… another program", or "the connecting
    // program could not be identified: {}".
    std::string display() const;
    bool operator==(const PeerError&) const = default;
};

// Nothing when the process at the other end of the connected socket runs as this
// process's effective user and executes the expected file.
std::optional<PeerError> identify_peer(int socket, const ExpectedPeer& expected);

// The identity of the file at `path`, links followed, or the system's text.
tl::expected<FileIdentity, std::string> file_identity(const std::string& path);

}  // namespace bridge
