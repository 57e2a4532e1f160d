#include "platform/single_instance.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::FailsWith;
using testing::Succeeded;

// What a listener received, waited for across its thread.
class Inbox {
public:
    InstanceListener::Receive receiver(bool accept = true) {
        return [this, accept](std::string message) {
            const std::lock_guard lock(mutex_);
            messages_.push_back(std::move(message));
            arrived_.notify_all();
            return accept;
        };
    }
    std::vector<std::string> wait_for(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, 5s, [&] { return messages_.size() >= count; });
        return messages_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> messages_;
};

// A connection that writes raw bytes, as a broken or hostile sender would.
struct RawPeer {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    explicit RawPeer(const fs::path& socket) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket.c_str());
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawPeer() { ::close(fd); }
    void send(std::string_view bytes) const {
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
    // The answer's first byte, or none once the listener closed without one.
    std::optional<char> answer() const {
        char c = 0;
        return ::recv(fd, &c, 1, 0) == 1 ? std::optional<char>(c) : std::nullopt;
    }
    bool connected = false;
};

std::string head(std::uint32_t size) {
    std::string h = "KIR1";
    for (int i = 0; i < 4; ++i) h += static_cast<char>(size >> (24 - 8 * i));
    return h;
}

class SingleInstance : public ::testing::Test {
protected:
    PrivateFolder folder_ = PrivateFolder::create("single-instance").value();
    fs::path socket_ = folder_ / "instance.sock";
    Inbox inbox_;
    InstanceLimits quick_{.max_message = 64, .timeout = 300ms};
};

TEST_F(SingleInstance, ASecondProcessHandsItsMessageToTheFirst) {
    auto listener = InstanceListener::listen(socket_, inbox_.receiver());
    ASSERT_THAT(listener, Succeeded());
    const int child = testing::exit_code_of_child([&] {
        const auto handed = hand_to_running_instance(socket_, "file:///a\nfile:///b%20c");
        return handed == HandOver::Delivered ? 0 : 1;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(inbox_.wait_for(1), std::vector<std::string>{"file:///a\nfile:///b%20c"});
}

TEST_F(SingleInstance, WithoutAListenerTheStartGoesOnAndTakesTheSocketOver) {
    EXPECT_EQ(hand_to_running_instance(socket_, "x"), HandOver::NoInstance) << "no socket file";
    {
        // A socket file left behind by a copy that died.
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket_.c_str());
        ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(stale);
    }
    ASSERT_TRUE(fs::exists(socket_));
    EXPECT_EQ(hand_to_running_instance(socket_, "x"), HandOver::NoInstance) << "a stale socket file";

    {
        auto listener = InstanceListener::listen(socket_, inbox_.receiver());
        ASSERT_THAT(listener, Succeeded());
        EXPECT_EQ(hand_to_running_instance(socket_, "after"), HandOver::Delivered);
        EXPECT_THAT(InstanceListener::listen(socket_, inbox_.receiver()),
                    FailsWith("another instance listens on the socket"));
        EXPECT_EQ(hand_to_running_instance(socket_, "still"), HandOver::Delivered)
            << "the refused listener took nothing";
        EXPECT_EQ(inbox_.wait_for(2), (std::vector<std::string>{"after", "still"}));
    }
    EXPECT_FALSE(fs::exists(socket_)) << "the listener removes its socket file";
}

TEST_F(SingleInstance, BrokenMessagesAreRefusedAndTheNextOneStillArrives) {
    auto listener = InstanceListener::listen(socket_, inbox_.receiver(), quick_);
    ASSERT_THAT(listener, Succeeded());
    struct Row {
        const char* what;
        std::string bytes;
    };
    const Row rows[] = {
        {"larger than allowed", head(65) + std::string(65, 'x')}, {"a length of 4 GiB", head(0xffffffffu)},
        {"another magic", "KIR2" + head(1).substr(4) + "x"},      {"cut short, then closed", head(10) + "abc"},
        {"a head and nothing more, left open", head(5)},          {"nothing at all, left open", ""},
    };
    for (const Row& row : rows) {
        const RawPeer peer(socket_);
        ASSERT_TRUE(peer.connected) << row.what;
        peer.send(row.bytes);
        if (row.what == std::string_view("cut short, then closed")) ::shutdown(peer.fd, SHUT_WR);
        EXPECT_EQ(peer.answer(), std::nullopt) << row.what;
    }
    EXPECT_EQ(hand_to_running_instance(socket_, std::string(64, 'k'), quick_), HandOver::Delivered);
    EXPECT_EQ(inbox_.wait_for(1), std::vector<std::string>{std::string(64, 'k')}) << "nothing broken was delivered";
    EXPECT_THAT(hand_to_running_instance(socket_, std::string(65, 'k'), quick_),
                FailsWith("the message is larger than allowed"));
}

TEST_F(SingleInstance, AReceiverThatRefusesOrAListenerThatNeverAnswersFailTheHandOver) {
    {
        auto listener = InstanceListener::listen(socket_, inbox_.receiver(false), quick_);
        ASSERT_THAT(listener, Succeeded());
        EXPECT_THAT(hand_to_running_instance(socket_, "x", quick_),
                    FailsWith("the running instance refused the message"));
    }
    // Listening, never accepting: the connection waits in the backlog.
    const int wedged = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket_.c_str());
    ASSERT_EQ(::bind(wedged, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(wedged, 1), 0);
    EXPECT_THAT(hand_to_running_instance(socket_, "x", quick_),
                FailsWith("the running instance did not answer in time"));
    ::close(wedged);
}

TEST_F(SingleInstance, APeerOfAnotherUserIsRefusedBothWays) {
    ::chmod(folder_.path().c_str(), 0711);
    auto listener = InstanceListener::listen(socket_, inbox_.receiver());
    ASSERT_THAT(listener, Succeeded());
    ::chmod(socket_.c_str(), 0777);
    const int child = testing::exit_code_as_nobody([&] {
        const auto handed = hand_to_running_instance(socket_, "x");
        if (handed || handed.error().kind != InstanceError::Kind::OtherUser) return 1;
        const RawPeer peer(socket_);  // past the sender's own check
        if (!peer.connected) return 2;
        const std::string frame = head(1) + "x";
        if (::send(peer.fd, frame.data(), frame.size(), MSG_NOSIGNAL) != ssize_t(frame.size())) {
            return errno == EPIPE || errno == ECONNRESET ? 0 : 3;  // dropped before the frame arrived
        }
        return peer.answer() ? 4 : 0;
    });
    if (child == testing::kCouldNotSwitch) GTEST_SKIP() << "switching users needs root";
    EXPECT_EQ(child, 0);
    EXPECT_EQ(hand_to_running_instance(socket_, "mine"), HandOver::Delivered);
    EXPECT_EQ(inbox_.wait_for(1), std::vector<std::string>{"mine"});
}

TEST_F(SingleInstance, TheSocketLivesInAPrivateFolderNamedAfterTheApplication) {
    const fs::path note = folder_ / "data" / "instance-folder";
    {
        const testing::ScopedEnv runtime("XDG_RUNTIME_DIR", folder_.path().c_str());
        const auto socket = instance_socket_path("works.kinema.test", note);
        ASSERT_THAT(socket, Succeeded());
        EXPECT_EQ(*socket, folder_ / "works.kinema.test" / "instance.sock");
        EXPECT_EQ(fs::status(socket->parent_path()).permissions(), fs::perms::owner_all);
        EXPECT_FALSE(fs::exists(note));

        ::chmod(socket->parent_path().c_str(), 0755);
        EXPECT_THAT(instance_socket_path("works.kinema.test", note),
                    FailsWith("no private folder for the instance socket"));
        EXPECT_THAT(instance_socket_path(std::string(120, 'n'), note),
                    FailsWith("the instance socket's path is too long"));
    }
    const testing::ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    const auto first = instance_socket_path("works.kinema.test", note);
    ASSERT_THAT(first, Succeeded());
    const fs::path fallback = first->parent_path();
    EXPECT_TRUE(fallback.filename().native().starts_with("works.kinema.test-"));
    EXPECT_EQ(fs::status(fallback).permissions(), fs::perms::owner_all);
    EXPECT_EQ(instance_socket_path("works.kinema.test", note), *first) << "a later start finds it through the note";

    ::chmod(fallback.c_str(), 0755);
    const auto replaced = instance_socket_path("works.kinema.test", note);
    ASSERT_THAT(replaced, Succeeded());
    EXPECT_NE(replaced->parent_path(), fallback) << "a folder others may enter is not used";
    std::error_code ignored;
    fs::remove_all(fallback, ignored);
    fs::remove_all(replaced->parent_path(), ignored);
}

}  // namespace
}  // namespace platform
