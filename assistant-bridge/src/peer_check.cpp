/*
 * Decides whether the process at the other end of a Unix socket is the same program, run by the
 * same user. expected_peer records this process's own executable once, and identify_peer compares
 * each connection with it by device and inode, through file_identity. Paths are not compared,
 * because a path can come to name another file while the old one still runs.
 */
#include "bridge/peer_check.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/real_path.hpp"
#include "socket_address.hpp"

namespace bridge {

namespace {

constexpr const char* kOwnExecutable = "/proc/self/exe";

PeerError unidentified(std::string detail) { return {PeerError::Kind::CouldNotIdentify, std::move(detail)}; }

}  // namespace

// stat follows links, so a path under /proc gives the executable itself. Both numbers are kept
// because an inode number is unique only within its device.
tl::expected<FileIdentity, std::string> file_identity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return tl::unexpected(system_text(errno));
    return FileIdentity{info.st_dev, info.st_ino};
}

tl::expected<ExpectedPeer, std::string> expected_peer() {
    std::error_code error;
    const auto reported = std::filesystem::read_symlink(kOwnExecutable, error);
    if (error) return tl::unexpected(error.message());
    // The identity is taken through the /proc link, not from the path in reported: after an update
    // that path may name a new file, while the link still leads to the running one.
    auto file = file_identity(kOwnExecutable);
    if (!file) return tl::unexpected(std::move(file.error()));
    return ExpectedPeer{platform::canonical_or_unchanged(reported).native(), *file};
}

std::string PeerError::display() const {
    switch (kind) {
        case Kind::AnotherUser: return "the connection comes from another user";
        case Kind::AnotherProgram: return "the connection comes from another program";
        case Kind::CouldNotIdentify: break;
    }
    return "the connecting program could not be identified: " + detail;
}

// An empty result means the peer is accepted; every failure to find out yields an error.
std::optional<PeerError> identify_peer(int socket, const ExpectedPeer& expected) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return unidentified(system_text(errno));
    if (peer.uid != ::geteuid()) return PeerError{PeerError::Kind::AnotherUser, {}};
    // A pid of 0 passes this test, but there is no /proc/0/exe, so the lookup below fails and the
    // peer counts as unidentified.
    if (peer.pid < 0) return unidentified("bad peer pid");
    // The executable's name cannot be compared: it reads "(deleted)" once the file was
    // replaced. The file it names can.
    auto file = file_identity("/proc/" + std::to_string(peer.pid) + "/exe");
    if (!file) return unidentified(std::move(file.error()));
    if (*file != expected.file) return PeerError{PeerError::Kind::AnotherProgram, {}};
    return std::nullopt;
}

}  // namespace bridge
