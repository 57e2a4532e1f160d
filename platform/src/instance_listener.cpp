#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "instance_wire.hpp"
#include "platform/single_instance.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;
using detail::failure;
using Kind = InstanceError::Kind;

constexpr std::string_view kLockName = "instance.lock";
constexpr int kBacklog = 8;
constexpr std::chrono::milliseconds kRetry{10};

}  // namespace

struct InstanceListener::State {
    fs::path socket;
    InstanceLimits limits;
    int lock = -1;  // held for the listener's life
    int listen_fd = -1;
    std::array<int, 2> stop{-1, -1};  // the thread leaves once the read end turns readable
    dev_t device = 0;  // the socket file's identity, to remove only our own
    ino_t inode = 0;
    std::mutex mutex;  // guards `receive` and `waiting`
    Receive receive;
    std::vector<std::string> waiting;  // taken before there was a receiver
    std::thread thread;

    ~State() {
        // The file goes first, so that a start from now on waits for the lock instead of
        // connecting to a listener that no longer takes anything.
        struct stat st {};
        if (listen_fd >= 0 && ::lstat(socket.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode) {
            ::unlink(socket.c_str());
        }
        if (thread.joinable()) {
            const char wake = 0;
            (void)!::write(stop[1], &wake, 1);
            thread.join();
        }
        for (const int fd : {listen_fd, stop[0], stop[1], lock}) {
            if (fd >= 0) ::close(fd);
        }
    }

    // Binds and listens on the socket, in place of a file left there: the lock makes this
    // start the only one that may.
    InstanceResult<void> bind_and_listen() {
        const auto address = detail::socket_address(socket);
        if (!address) return tl::make_unexpected(address.error());
        listen_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listen_fd < 0) return failure(Kind::System, errno);
        if (::unlink(socket.c_str()) != 0 && errno != ENOENT) return failure(Kind::System, errno);
        if (::bind(listen_fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
            return failure(Kind::System, errno);
        }
        struct stat st {};
        if (::listen(listen_fd, kBacklog) != 0 || ::lstat(socket.c_str(), &st) != 0) {
            const int error = errno;
            ::unlink(socket.c_str());
            return failure(Kind::System, error);
        }
        device = st.st_dev;
        inode = st.st_ino;
        if (::pipe2(stop.data(), O_CLOEXEC) != 0) return failure(Kind::System, errno);
        try {
            thread = std::thread([this] { run(); });
        } catch (const std::system_error& e) {
            return failure(Kind::System, e.code().value());
        }
        return {};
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
        if (take(std::move(message))) (void)detail::send_all(peer, &detail::kAccepted, 1, deadline);
    }

    bool take(std::string message) {
        const std::lock_guard hold(mutex);
        if (receive) return receive(std::move(message));
        if (waiting.size() >= kWaiting) return false;
        waiting.push_back(std::move(message));
        return true;
    }
};

InstanceListener::InstanceListener(std::unique_ptr<State> state) : state_(std::move(state)) {}
InstanceListener::InstanceListener(InstanceListener&&) noexcept = default;
InstanceListener::~InstanceListener() = default;

void InstanceListener::receive_with(Receive receive) {
    const std::lock_guard hold(state_->mutex);
    for (std::string& message : state_->waiting) (void)receive(std::move(message));
    state_->waiting.clear();
    state_->receive = std::move(receive);
}

InstanceResult<std::variant<HandedOver, InstanceListener>> hand_over_or_listen(const fs::path& socket,
                                                                               std::string_view message,
                                                                               const InstanceLimits& limits) {
    const auto start = std::chrono::steady_clock::now();
    const detail::Deadline deadline = start + limits.timeout;
    const fs::path lock_path = socket.parent_path() / kLockName;
    for (;;) {
        const int lock = detail::lock_file(lock_path, start);
        if (lock < 0 && errno != EWOULDBLOCK) return failure(Kind::System, errno);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const auto handed = hand_to_running_instance(socket, message, {limits.max_message, std::max(left, kRetry)});
        if (handed && *handed == HandOver::Delivered) {
            if (lock >= 0) ::close(lock);
            return HandedOver{};
        }
        if (lock >= 0) {
            // Whatever the socket holds now is left over: the lock's holder listens.
            auto state = std::make_unique<InstanceListener::State>();
            state->socket = socket;
            state->limits = limits;
            state->lock = lock;
            if (auto listening = state->bind_and_listen(); !listening) return tl::make_unexpected(listening.error());
            return InstanceListener(std::move(state));
        }
        // A copy that is just stopping drops what it had not taken; try again until its lock goes.
        const bool stopping = !handed && (handed.error().kind == InstanceError::Kind::Refused ||
                                          handed.error().kind == InstanceError::Kind::NoAnswer);
        if (!handed && !stopping) return tl::make_unexpected(handed.error());
        // Another start holds the lock and does not listen yet, or is stopping.
        if (std::chrono::steady_clock::now() >= deadline) return failure(Kind::NoAnswer);
        std::this_thread::sleep_for(kRetry);
    }
}

}  // namespace platform
