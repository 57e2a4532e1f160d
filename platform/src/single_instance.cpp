#include "platform/single_instance.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
using Kind = InstanceError::Kind;

constexpr std::string_view kSocketName = "instance.sock";
constexpr std::uint64_t kNoteLimit = 4096;

tl::unexpected<InstanceError> failure(Kind kind, int error = 0) {
    return tl::make_unexpected(InstanceError{kind, error != 0 ? std::strerror(error) : std::string()});
}

// A folder of this user, not a link, that no one else may enter or change.
bool is_private_folder(const fs::path& folder) {
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// The folder a note names, while it is still private.
std::optional<fs::path> noted_folder(const fs::path& note) {
    const auto bytes = read_regular_file(note, kNoteLimit);
    if (!bytes) return std::nullopt;
    const fs::path folder(std::string(bytes->begin(), bytes->end()));
    if (!folder.is_absolute() || !is_private_folder(folder)) return std::nullopt;
    return folder;
}

InstanceResult<fs::path> socket_folder(std::string_view app_id, const fs::path& note) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && fs::path(runtime).is_absolute()) {
        const fs::path folder = fs::path(runtime) / app_id;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return failure(Kind::NoFolder, errno);
        if (!is_private_folder(folder)) return failure(Kind::NoFolder);
        return folder;
    }
    if (auto folder = noted_folder(note)) return *folder;
    auto made = PrivateFolder::create(app_id, temporary_folder());
    if (!made) return failure(Kind::NoFolder);
    std::error_code ignored;
    fs::create_directories(note.parent_path(), ignored);
    const std::string text = made->path().native();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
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
        case Kind::Running: return "another instance listens on the socket";
        case Kind::System: return with_detail("the instance socket failed");
    }
    return "the instance socket failed";
}

InstanceResult<fs::path> instance_socket_path(std::string_view app_id, const fs::path& note) {
    auto folder = socket_folder(app_id, note);
    if (!folder) return tl::make_unexpected(folder.error());
    fs::path socket = *folder / kSocketName;
    if (socket.native().size() >= sizeof(sockaddr_un::sun_path)) return failure(Kind::PathTooLong);
    return socket;
}

InstanceResult<HandOver> hand_to_running_instance(const fs::path& socket, std::string_view message,
                                                  const InstanceLimits& limits) {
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
    if (detail::peer_user(fd) != ::geteuid()) return failure(Kind::OtherUser);

    std::vector<char> frame(detail::kHeadSize + message.size());
    std::memcpy(frame.data(), detail::kMagic, sizeof detail::kMagic);
    for (int i = 0; i < 4; ++i) frame[4 + i] = static_cast<char>(message.size() >> (24 - 8 * i));
    std::memcpy(frame.data() + detail::kHeadSize, message.data(), message.size());
    if (!detail::send_all(fd, frame.data(), frame.size(), deadline)) return failure(Kind::NoAnswer);
    char answer = 0;
    if (!detail::read_exactly(fd, &answer, 1, deadline)) {
        return failure(std::chrono::steady_clock::now() < deadline ? Kind::Refused : Kind::NoAnswer);
    }
    if (answer != detail::kAccepted) return failure(Kind::Refused);
    return HandOver::Delivered;
}

}  // namespace platform
