/*
 * Finds the path of a per-user instance socket and hands a message to the process listening there.
 * The path lies in the runtime folder when that is usable, otherwise in a private folder whose
 * name is kept in a note file, so that later starts find the same one. The hand-over connects,
 * checks the peer's user, sends one frame and waits for a one-byte answer, all under one deadline.
 * HandOver::NoInstance is a normal result, not an error.
 */
#include "platform/single_instance.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "instance_wire.hpp"
#include "platform/atomic_file.hpp"
#include "platform/private_folder.hpp"
#include "platform/regular_file.hpp"
#include "platform/scope_guard.hpp"
#include "platform/temporary_folder.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using detail::failure;
using Kind = InstanceError::Kind;

constexpr std::string_view kSocketName = "instance.sock";
constexpr std::uint64_t kNoteLimit = 4096;
constexpr auto kNoteLockWait = 2s;

// Strictly less, which leaves room for the terminating null: a 108-byte sun_path takes a path of
// at most 107 bytes.
bool fits_socket_address(const fs::path& socket) { return socket.native().size() < sizeof(sockaddr_un::sun_path); }

// Whether `folder` is a folder of this user, not a link, that no one else may enter or
// change; one of this user's with wider rights is set back to 0700.
bool make_private(const fs::path& folder) {
    // The checks and the change of rights go through one descriptor, so they concern the same
    // folder even if the path is renamed meanwhile. O_NOFOLLOW makes the open fail on a link.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const ScopeGuard close_fd([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) return false;
    // For example, 0755 & 077 is 055, so the rights are reset; 0700 gives 0 and is left alone.
    return (st.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0;
}

// $XDG_RUNTIME_DIR, while it is a folder of this user with no rights for others.
std::optional<fs::path> runtime_folder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || !fs::path(runtime).is_absolute()) return std::nullopt;
    struct stat st {};
    // Unlike make_private, this changes nothing: a runtime folder with wider rights is passed
    // over. lstat looks at a link itself, so a link is passed over too.
    if (::lstat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        return std::nullopt;
    }
    return fs::path(runtime);
}

// The folder a note names, while it is still a private folder of this user.
std::optional<fs::path> noted_folder(const fs::path& note) {
    const auto bytes = read_regular_file(note, kNoteLimit);
    if (!bytes) return std::nullopt;
    const fs::path folder(std::string(bytes->begin(), bytes->end()));
    // A note can outlive its folder; the open in make_private then fails and the caller makes a
    // new folder.
    if (!folder.is_absolute() || !make_private(folder)) return std::nullopt;
    return folder;
}

// The folder the note names, or a new one that the note then names.
InstanceResult<fs::path> noted_or_new_folder(std::string_view app_id, const fs::path& note) {
    if (!note.is_absolute()) return failure(Kind::NoFolder);
    std::error_code ignored;
    fs::create_directories(note.parent_path(), ignored);
    // Held from reading the note until the new one is stored, so two first starts at the same
    // moment end up with the same folder. Waiting is bounded by kNoteLockWait.
    const int lock = detail::lock_file(note.native() + ".lock", std::chrono::steady_clock::now() + kNoteLockWait);
    if (lock < 0) return failure(Kind::NoFolder, errno);
    const ScopeGuard unlock([lock] { ::close(lock); });
    if (auto folder = noted_folder(note)) return *folder;
    auto made = PrivateFolder::create(app_id, temporary_folder());
    if (!made) return failure(Kind::NoFolder);
    const std::string text = made->path().native();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // The note is stored before keep() is called, so a folder that no later start could find is
    // not reported as a success.
    if (!store_file_atomically(note, {bytes, text.size()})) return failure(Kind::NoFolder);
    return std::move(*made).keep();
}

}  // namespace

std::string InstanceError::display() const {
    const auto with_detail = [this](std::string text) { return detail.empty() ? text : text + ": " + detail; };
    switch (kind) {
        case Kind::NoFolder: return with_detail("no private folder for the instance socket");
        case Kind::PathTooLong: return "the instance socket's path is too long";
        case Kind::TooLarge: return "the message is larger than allowed";
        case Kind::OtherUser: return "the other end runs as another user";
        case Kind::NoAnswer: return "the running instance did not answer in time";
        case Kind::Refused: return "the running instance refused the message";
        case Kind::System: return with_detail("the instance socket failed");
    }
    return "the instance socket failed";
}

InstanceResult<fs::path> instance_socket_path(std::string_view app_id, const fs::path& note) {
    if (const auto runtime = runtime_folder()) {
        const fs::path folder = *runtime / app_id;
        fs::path socket = folder / kSocketName;
        // An existing folder is fine, as make_private then checks whose it is. A failure of any of
        // the three steps falls through to the noted folder instead of ending in an error.
        if (fits_socket_address(socket) && (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) &&
            make_private(folder)) {
            return socket;
        }
    }
    auto folder = noted_or_new_folder(app_id, note);
    if (!folder) return tl::make_unexpected(folder.error());
    fs::path socket = *folder / kSocketName;
    if (!fits_socket_address(socket)) return failure(Kind::PathTooLong);
    return socket;
}

InstanceResult<HandOver> hand_to_running_instance(const fs::path& socket, std::string_view message,
                                                  const InstanceLimits& limits) {
    // The length travels in four bytes, so 0xffffffff is the ceiling even when the limits allow
    // more.
    if (message.size() > limits.max_message || message.size() > 0xffffffffu) return failure(Kind::TooLarge);
    const auto address = detail::socket_address(socket);
    if (!address) return tl::make_unexpected(address.error());
    const detail::Deadline deadline = std::chrono::steady_clock::now() + limits.timeout;

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return failure(Kind::System, errno);
    const ScopeGuard close_fd([fd] { ::close(fd); });
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        // A full backlog (EAGAIN) means a listener that does not take connections.
        if (errno == ENOENT || errno == ECONNREFUSED || errno == ENOTDIR) return HandOver::NoInstance;
        return failure(errno == EAGAIN ? Kind::NoAnswer : Kind::System, errno == EAGAIN ? 0 : errno);
    }
    // Checked before sending, so the message does not reach another user's process.
    if (detail::peer_user(fd) != ::geteuid()) return failure(Kind::OtherUser);

    std::vector<char> frame(detail::kHeadSize + message.size());
    std::memcpy(frame.data(), detail::kMagic, sizeof detail::kMagic);
    // The length goes in bytes 4 to 7, highest byte first: a message of 258 bytes gives 0, 0, 1,
    // 2.
    for (int i = 0; i < 4; ++i) frame[4 + i] = static_cast<char>(message.size() >> (24 - 8 * i));
    std::memcpy(frame.data() + detail::kHeadSize, message.data(), message.size());
    if (!detail::send_all(fd, frame.data(), frame.size(), deadline)) return failure(Kind::NoAnswer);
    char answer = 0;
    if (!detail::read_exactly(fd, &answer, 1, deadline)) {
        // A read that fails with time left means the other end broke off without answering, which
        // counts as a refusal; otherwise the time ran out.
        return failure(std::chrono::steady_clock::now() < deadline ? Kind::Refused : Kind::NoAnswer);
    }
    if (answer != detail::kAccepted) return failure(Kind::Refused);
    return HandOver::Delivered;
}

}  // namespace platform
