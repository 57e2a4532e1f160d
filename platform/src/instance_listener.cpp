#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include "instance_wire.hpp"
#include "platform/scope_guard.hpp"
#include "platform/single_instance.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;
using Kind = InstanceError::Kind;

constexpr int kBacklog = 8;

tl::unexpected<InstanceError> failure(Kind kind, int error = 0) {
    return tl::make_unexpected(InstanceError{kind, error != 0 ? std::strerror(error) : std::string()});
}

// Whether something accepts connections on the socket file at `address`.
bool someone_listens(const sockaddr_un& address) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return true;  // cannot tell: leave the file alone
    const ScopeGuard close_fd([fd] { ::close(fd); });
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    return connected || errno == EAGAIN;
}

// Binds `fd` to `socket`, taking over a socket file that no one answers on.
InstanceResult<void> bind_taking_over(int fd, const fs::path& socket, const sockaddr_un& address) {
    const auto bind_once = [&] { return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address); };
    if (bind_once() == 0) return {};
    if (errno != EADDRINUSE) return failure(Kind::System, errno);
    struct stat st {};
    if (::lstat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return failure(Kind::System, EADDRINUSE);
    if (someone_listens(address)) return failure(Kind::Running);
    if (::unlink(socket.c_str()) != 0 && errno != ENOENT) return failure(Kind::System, errno);
    if (bind_once() != 0) return failure(errno == EADDRINUSE ? Kind::Running : Kind::System, errno);
    return {};
}

}  // namespace

struct InstanceListener::State {
    fs::path socket;
    Receive receive;
    InstanceLimits limits;
    int listen_fd = -1;
    std::array<int, 2> stop{-1, -1};  // the thread leaves once the read end turns readable
    dev_t device = 0;  // the socket file's identity, to remove only our own
    ino_t inode = 0;
    std::thread thread;

    ~State() {
        if (thread.joinable()) {
            const char wake = 0;
            (void)!::write(stop[1], &wake, 1);
            thread.join();
        }
        struct stat st {};
        if (listen_fd >= 0 && ::lstat(socket.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode) {
            ::unlink(socket.c_str());
        }
        for (const int fd : {listen_fd, stop[0], stop[1]}) {
            if (fd >= 0) ::close(fd);
        }
    }

    void run() {
        for (;;) {
            std::array<pollfd, 2> ready{pollfd{listen_fd, POLLIN, 0}, pollfd{stop[0], POLLIN, 0}};
            if (::poll(ready.data(), ready.size(), -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (ready[1].revents != 0) return;
            const int peer = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (peer < 0) continue;
            serve(peer);
            ::close(peer);
        }
    }

    void serve(int peer) {
        if (detail::peer_user(peer) != ::geteuid()) return;
        const detail::Deadline deadline = std::chrono::steady_clock::now() + limits.timeout;
        std::array<unsigned char, detail::kHeadSize> head{};
        if (!detail::read_exactly(peer, head.data(), head.size(), deadline)) return;
        if (std::memcmp(head.data(), detail::kMagic, sizeof detail::kMagic) != 0) return;
        std::size_t size = 0;
        for (int i = 4; i < 8; ++i) size = size << 8 | head[i];
        if (size > limits.max_message) return;
        std::string message(size, '\0');
        if (!detail::read_exactly(peer, message.data(), size, deadline)) return;
        if (receive(std::move(message))) (void)detail::send_all(peer, &detail::kAccepted, 1, deadline);
    }
};

InstanceListener::InstanceListener(std::unique_ptr<State> state) : state_(std::move(state)) {}
InstanceListener::InstanceListener(InstanceListener&&) noexcept = default;
InstanceListener::~InstanceListener() = default;

InstanceResult<InstanceListener> InstanceListener::listen(const fs::path& socket, Receive receive,
                                                          const InstanceLimits& limits) {
    const auto address = detail::socket_address(socket);
    if (!address) return tl::make_unexpected(address.error());
    auto state = std::make_unique<State>();
    state->socket = socket;
    state->receive = std::move(receive);
    state->limits = limits;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return failure(Kind::System, errno);
    if (auto bound = bind_taking_over(fd, socket, *address); !bound) {
        ::close(fd);
        return tl::make_unexpected(bound.error());
    }
    state->listen_fd = fd;
    struct stat st {};
    if (::lstat(socket.c_str(), &st) != 0) return failure(Kind::System, errno);
    state->device = st.st_dev;
    state->inode = st.st_ino;
    if (::listen(fd, kBacklog) != 0 || ::pipe2(state->stop.data(), O_CLOEXEC) != 0) return failure(Kind::System, errno);
    try {
        state->thread = std::thread([s = state.get()] { s->run(); });
    } catch (const std::system_error& e) {
        return failure(Kind::System, e.code().value());
    }
    return InstanceListener(std::move(state));
}

}  // namespace platform
