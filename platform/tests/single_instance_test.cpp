/*
 * Checks that one process listens on a Unix socket while later starts hand it their message and
 * end. The fixture gives each test its own folder and socket path; an inbox collects what the
 * listener's thread receives, a raw peer sends malformed frames, and forked children play other
 * processes, reporting by exit code. The second fixture checks where the socket is put: in the
 * runtime folder if that is private, otherwise in a temporary folder whose path is kept in a note
 * file.
 */
#include "platform/single_instance.hpp"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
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
    // The callable keeps a pointer to this inbox, so the inbox must live as long as it can be
    // called. Its return value is the answer to the sender: with `accept` false the message is
    // still recorded, but the sender is told it was refused.
    InstanceListener::Receive receiver(bool accept = true) {
        return [this, accept](std::string message) {
            const std::lock_guard lock(mutex_);
            messages_.push_back(std::move(message));
            arrived_.notify_all();
            return accept;
        };
    }
    // Returns all messages so far, once there are `count` or after five seconds. A timeout is not
    // reported: the caller sees it as a shorter list, and an extra message as a longer one.
    std::vector<std::string> wait_for(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, 5s, [&] { return messages_.size() >= count; });
        return messages_;
    }

private:
    // Guards `messages_`, which the listener's thread fills while the test's thread reads it.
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
        // A failed connection is only noted, for the caller to check.
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawPeer() { ::close(fd); }
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE would
    // end the whole test process.
    void send(std::string_view bytes) const {
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
    // The answer's first byte, or none once the listener closed without one.
    std::optional<char> answer() const {
        // Waits without a timeout of its own, until the listener answers or closes. A close reads
        // as 0 and an error as -1, and both give no answer.
        char c = 0;
        return ::recv(fd, &c, 1, 0) == 1 ? std::optional<char>(c) : std::nullopt;
    }
    bool connected = false;
};

// The start of a frame: four fixed bytes, then the size as four bytes, highest first. A size of 65
// gives 0, 0, 0, 65 after "KIR1". The size need not match what follows, which lets a test announce
// more than it sends.
std::string head(std::uint32_t size) {
    std::string h = "KIR1";
    for (int i = 0; i < 4; ++i) h += static_cast<char>(size >> (24 - 8 * i));
    return h;
}

// A socket file left behind by a copy that died.
void leave_stale_socket(const fs::path& socket) {
    // Binding creates the socket file and closing does not remove it, so the path stays with
    // nobody listening behind it.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
}

// The exit codes of `count` forked children, released together, each running `body(i)`;
// -1 for one that did not exit normally.
std::vector<int> exit_codes_of_racing_children(int count, const std::function<int(int)>& body) {
    // The children block reading this pipe, to which nothing is written. The read ends only when
    // no write end is open any more, so the parent's close after the last fork frees them all at
    // once.
    int gate[2];
    // The empty list makes the callers' checks of the codes fail.
    if (::pipe(gate) != 0) return {};
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        // A child has to close its own copy of the write end, or the reads would never end. It
        // leaves through `_exit`, so it never runs the parent's test code or the fixture's
        // destructor, which would remove the folder the others still use.
        if (child == 0) {
            ::close(gate[1]);
            char go = 0;
            (void)!::read(gate[0], &go, 1);  // returns once the parent closed its end
            ::_exit(body(i));
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    std::vector<int> codes;
    for (const pid_t child : children) {
        int status = 0;
        // A failed fork left -1 in the list, and `waitpid` would take that as any child, so it is
        // ruled out first. The codes stay in the order of the starts, whichever child ends first.
        const bool exited = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status);
        codes.push_back(exited ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

std::string listed(const std::vector<int>& codes) {
    std::string text;
    for (const int code : codes) text += std::to_string(code) + " ";
    return text;
}

class SingleInstance : public ::testing::Test {
protected:
    // This start, when it became the listener.
    std::optional<InstanceListener> listen(const InstanceLimits& limits = {}) {
        // Gives nothing both when the start failed and when it handed its empty message to another
        // listener, so a test needs only one check.
        auto start = hand_over_or_listen(socket_, "", limits);
        if (!start || !std::holds_alternative<InstanceListener>(*start)) return std::nullopt;
        return std::move(std::get<InstanceListener>(*start));
    }

    // Declared first, as the socket path is built from it; it is destroyed last and takes the
    // files with it.
    PrivateFolder folder_ = PrivateFolder::create("single-instance").value();
    fs::path socket_ = folder_ / "instance.sock";
    Inbox inbox_;
    // Small limits, so that tests that run into the timeout or the largest size stay short.
    InstanceLimits quick_{.max_message = 64, .timeout = 300ms};
};

TEST_F(SingleInstance, ASecondProcessHandsItsMessageToTheFirst) {
    auto listener = listen();
    ASSERT_TRUE(listener);
    listener->receive_with(inbox_.receiver());
    // Sent from a real second process. The line break and the percent sign have to arrive
    // unchanged.
    const int child = testing::exit_code_of_child([&] {
        const auto handed = hand_over_or_listen(socket_, "file:///a\nfile:///b%20c");
        return handed && std::holds_alternative<HandedOver>(*handed) ? 0 : 1;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(inbox_.wait_for(1), std::vector<std::string>{"file:///a\nfile:///b%20c"});
}

TEST_F(SingleInstance, WithoutAListenerTheStartTakesTheSocketOverAndGivesItBackAtItsEnd) {
    // Finding nobody is a result of its own and not an error, with or without a file at the path.
    EXPECT_EQ(hand_to_running_instance(socket_, "x"), HandOver::NoInstance) << "no socket file";
    leave_stale_socket(socket_);
    ASSERT_TRUE(fs::exists(socket_));
    EXPECT_EQ(hand_to_running_instance(socket_, "x"), HandOver::NoInstance) << "a stale socket file";

    // The second round shows that the path can be taken again after a listener has ended.
    for (const char* round : {"first", "after the first ended"}) {
        {
            auto listener = listen();
            ASSERT_TRUE(listener) << round;
            listener->receive_with(inbox_.receiver());
            EXPECT_EQ(hand_to_running_instance(socket_, round), HandOver::Delivered);
            const auto second = hand_over_or_listen(socket_, "still");
            ASSERT_THAT(second, Succeeded());
            EXPECT_TRUE(std::holds_alternative<HandedOver>(*second)) << round << ": a second start hands over";
        }
        EXPECT_FALSE(fs::exists(socket_)) << round << ": the listener removes its socket file";
    }
    // The inbox outlives both listeners, so it holds two messages from each round, in the order
    // sent.
    EXPECT_EQ(inbox_.wait_for(4), (std::vector<std::string>{"first", "still", "after the first ended", "still"}));
}

TEST_F(SingleInstance, OfStartsAtTheSameMomentOneListensAndTheOthersHandOverToIt) {
    // The stale file makes the starts compete to replace it as well as to listen.
    leave_stale_socket(socket_);
    constexpr int kStarts = 6;
    // Exit codes: 0 handed over, 1 listened and got the other five messages, 2 failed, 3 listened
    // but missed some.
    const auto codes = exit_codes_of_racing_children(kStarts, [&](int i) {
        auto start = hand_over_or_listen(socket_, "start " + std::to_string(i));
        if (!start) return 2;
        if (std::holds_alternative<HandedOver>(*start)) return 0;
        Inbox inbox;  // the listener stays until every other start's message arrived
        std::get<InstanceListener>(*start).receive_with(inbox.receiver());
        return inbox.wait_for(kStarts - 1).size() == kStarts - 1 ? 1 : 3;
    });
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 1) << "exit codes: " << listed(codes);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), kStarts - 1) << "exit codes: " << listed(codes);
    // The listening child destroyed its listener when the body returned, before `_exit`, so its
    // socket file is gone.
    EXPECT_FALSE(fs::exists(socket_));
}

TEST_F(SingleInstance, MessagesBeforeTheReceiverWaitAndArriveFirstInOrder) {
    auto listener = listen(quick_);
    ASSERT_TRUE(listener);
    std::vector<std::string> sent;
    // With no receiver set, a message counts as delivered once it is queued. The queue holds
    // `kWaiting` of them, and the next is refused at once instead of waiting for room.
    for (std::size_t i = 0; i < InstanceListener::kWaiting; ++i) {
        sent.push_back("early " + std::to_string(i));
        EXPECT_EQ(hand_to_running_instance(socket_, sent.back(), quick_), HandOver::Delivered) << i;
    }
    EXPECT_THAT(hand_to_running_instance(socket_, "one too many", quick_),
                FailsWith("the running instance refused the message"));
    // From here the queued messages go to the receiver, and the one sent next must not overtake
    // them.
    listener->receive_with(inbox_.receiver());
    EXPECT_EQ(hand_to_running_instance(socket_, "later", quick_), HandOver::Delivered);
    sent.emplace_back("later");
    EXPECT_EQ(inbox_.wait_for(sent.size()), sent);
}

TEST_F(SingleInstance, AStartThatHoldsTheLockWithoutListeningDelaysAnotherOnlyUntilTheTimeout) {
    // Stands in for a start that took the lock and got stuck. A `flock` lock belongs to the open
    // file and not to the process, so it also holds back a start made in this same process.
    const int lock = ::open((folder_ / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    EXPECT_THAT(hand_over_or_listen(socket_, "x", quick_), FailsWith("the running instance did not answer in time"));
    EXPECT_FALSE(fs::exists(socket_)) << "the socket belongs to the lock's holder";
    ::close(lock);
    EXPECT_TRUE(listen(quick_)) << "the lock let go";
}

TEST_F(SingleInstance, BrokenMessagesAreRefusedAndTheNextOneStillArrives) {
    auto listener = listen(quick_);
    ASSERT_TRUE(listener);
    listener->receive_with(inbox_.receiver());
    struct Row {
        const char* what;
        std::string bytes;
    };
    // The limit is 64, so 65 is the smallest size refused. The second row announces 4 GiB and
    // sends none of it. "KIR2" is followed by a valid size and body, so only the first four bytes
    // are wrong. The two rows left open can end only by the listener's timeout.
    const Row rows[] = {
        {"larger than allowed", head(65) + std::string(65, 'x')}, {"a length of 4 GiB", head(0xffffffffu)},
        {"another magic", "KIR2" + head(1).substr(4) + "x"},      {"cut short, then closed", head(10) + "abc"},
        {"a head and nothing more, left open", head(5)},          {"nothing at all, left open", ""},
    };
    for (const Row& row : rows) {
        const RawPeer peer(socket_);
        ASSERT_TRUE(peer.connected) << row.what;
        peer.send(row.bytes);
        // Ends only the sending side: the listener sees the end after 3 of the 10 bytes announced,
        // while this side can still read an answer.
        if (row.what == std::string_view("cut short, then closed")) ::shutdown(peer.fd, SHUT_WR);
        EXPECT_EQ(peer.answer(), std::nullopt) << row.what;
    }
    // Exactly the largest size allowed, sent to the listener that just dropped six bad
    // connections.
    EXPECT_EQ(hand_to_running_instance(socket_, std::string(64, 'k'), quick_), HandOver::Delivered);
    EXPECT_EQ(inbox_.wait_for(1), std::vector<std::string>{std::string(64, 'k')}) << "nothing broken was delivered";
    // One byte more fails with an error about the size, not with the listener's refusal.
    EXPECT_THAT(hand_to_running_instance(socket_, std::string(65, 'k'), quick_),
                FailsWith("the message is larger than allowed"));
}

TEST_F(SingleInstance, AReceiverThatRefusesOrAListenerThatNeverAnswersFailTheHandOver) {
    {
        auto listener = listen(quick_);
        ASSERT_TRUE(listener);
        listener->receive_with(inbox_.receiver(false));
        EXPECT_THAT(hand_to_running_instance(socket_, "x", quick_),
                    FailsWith("the running instance refused the message"));
    }
    // Listening, never accepting: the connection waits in the backlog.
    const int wedged = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket_.c_str());
    // Binding needs a free path; the listener above removed its file when its block ended.
    ASSERT_EQ(::bind(wedged, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The kernel completes a connection before anyone accepts it, so the sender does connect, and
    // its timeout has to cover the wait for the answer.
    ASSERT_EQ(::listen(wedged, 1), 0);
    EXPECT_THAT(hand_to_running_instance(socket_, "x", quick_),
                FailsWith("the running instance did not answer in time"));
    ::close(wedged);
}

TEST_F(SingleInstance, APeerOfAnotherUserIsRefusedBothWays) {
    ::chmod(folder_.path().c_str(), 0711);
    // The folder may now be crossed by others, and the socket is opened to everyone below. File
    // permissions then no longer stop the other user, and only the check of the peer's user can
    // refuse.
    auto listener = listen();
    ASSERT_TRUE(listener);
    listener->receive_with(inbox_.receiver());
    ::chmod(socket_.c_str(), 0777);
    // Exit codes: 1 the sender did not notice the other user, 2 no connection, 3 an unexpected
    // send error, 4 the listener answered. 0 means both sides refused.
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
    // The refused peer must leave the listener working for its own user, and its "x" must not be
    // in the inbox.
    EXPECT_EQ(hand_to_running_instance(socket_, "mine"), HandOver::Delivered);
    EXPECT_EQ(inbox_.wait_for(1), std::vector<std::string>{"mine"});
}

// Where the socket goes, with a temporary folder of the test's own.
class SocketFolder : public SingleInstance {
protected:
    SocketFolder() { fs::create_directory(temporary_); }
    // The folder the note names, when the socket is in it.
    bool in_noted_folder(const fs::path& socket) const {
        // Expects <temporary folder>/works.kinema.test-<suffix>/instance.sock, and a note whose
        // text is exactly that folder's path.
        return socket.parent_path().parent_path() == temporary_ &&
               socket.parent_path().filename().native().starts_with("works.kinema.test-") &&
               testing::text_of(note_) == socket.parent_path().native();
    }

    fs::path temporary_ = folder_ / "tmp";
    // Set for the whole test, so that folders made as temporary ones land where the test can count
    // them. It needs `temporary_` and is therefore declared after it.
    testing::ScopedEnv tmpdir_{"TMPDIR", temporary_.c_str()};
    // The "data" folder is not created here, so writing the note has to create it.
    fs::path note_ = folder_ / "data" / "instance-folder";
};

TEST_F(SocketFolder, TheRuntimeFolderIsUsedOnlyWhenItAndTheFolderInItArePrivate) {
    enum class Expect { RuntimeFolder, NotedFolder };
    struct Row {
        const char* what;
        std::function<fs::path(const fs::path& runtime)> make;  // the value of $XDG_RUNTIME_DIR
        Expect expect;
    };
    // The mode is set by chmod after creation, because the umask would alter a mode given when
    // creating.
    const auto with_mode = [](mode_t mode) {
        return [mode](const fs::path& runtime) {
            fs::create_directories(runtime);
            ::chmod(runtime.c_str(), mode);
            return runtime;
        };
    };
    // Each row builds one state of the runtime folder and returns the path to put in the variable.
    // In the row too deep for an address, 100 letters and the 32 characters of
    // "/works.kinema.test/instance.sock" already exceed the 108 bytes Linux has for a socket path.
    const Row rows[] = {
        {"private", with_mode(0700), Expect::RuntimeFolder},
        {"private, our folder in it open to others",
         [](const fs::path& runtime) {
             // Our own folder with too wide a mode does not rule out the runtime folder: it is
             // used, and the check below expects it to be private again.
             fs::create_directories(runtime / "works.kinema.test");
             ::chmod(runtime.c_str(), 0700);
             ::chmod((runtime / "works.kinema.test").c_str(), 0755);
             return runtime;
         },
         Expect::RuntimeFolder},
        {"private, a file in place of our folder",
         [](const fs::path& runtime) {
             fs::create_directory(runtime);
             ::chmod(runtime.c_str(), 0700);
             std::ofstream(runtime / "works.kinema.test") << "x";
             return runtime;
         },
         Expect::NotedFolder},
        {"open to the group and others", with_mode(0755), Expect::NotedFolder},
        {"missing", [](const fs::path& runtime) { return runtime; }, Expect::NotedFolder},
        {"too deep for a socket address",
         [&](const fs::path& runtime) { return with_mode(0700)(runtime / std::string(100, 'r')); },
         Expect::NotedFolder},
        {"a link to a private folder",
         [&](const fs::path& runtime) {
             // The target would pass by itself, so the link is what rules it out.
             fs::create_directory_symlink(with_mode(0700)(runtime.native() + "-target"), runtime);
             return runtime;
         },
         Expect::NotedFolder},
        {"another user's",
         [&](const fs::path& runtime) {
             with_mode(0700)(runtime);
             // Only root can give a folder away. The empty path tells the loop to skip, and as
             // this is the last row, no other row is lost.
             return ::chown(runtime.c_str(), 65534, 65534) == 0 ? runtime : fs::path();
         },
         Expect::NotedFolder},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const fs::path runtime = row.make(folder_ / ("runtime-" + std::to_string(i)));
        if (runtime.empty()) GTEST_SKIP() << row.what << ": giving a folder away needs root";
        const testing::ScopedEnv env("XDG_RUNTIME_DIR", runtime.c_str());
        const auto socket = instance_socket_path("works.kinema.test", note_);
        ASSERT_THAT(socket, Succeeded()) << row.what;
        // Wherever the socket goes, its folder has to be 0700 by the time the path is returned.
        EXPECT_EQ(fs::status(socket->parent_path()).permissions(), fs::perms::owner_all) << row.what;
        if (row.expect == Expect::RuntimeFolder) {
            EXPECT_EQ(*socket, runtime / "works.kinema.test" / "instance.sock") << row.what;
        } else {
            EXPECT_TRUE(in_noted_folder(*socket)) << row.what << ": " << *socket;
        }
    }
}

TEST_F(SocketFolder, WithoutARuntimeFolderTheNotedFolderIsKeptWhileItIsOurs) {
    // Null stands for the variable not being set, so the temporary folder and the note are used.
    const testing::ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    const auto first = instance_socket_path("works.kinema.test", note_);
    ASSERT_THAT(first, Succeeded());
    EXPECT_TRUE(in_noted_folder(*first)) << *first;
    EXPECT_EQ(fs::status(first->parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(instance_socket_path("works.kinema.test", note_), *first) << "a later start finds it through the note";

    ::chmod(first->parent_path().c_str(), 0755);
    EXPECT_EQ(instance_socket_path("works.kinema.test", note_), *first) << "a folder of ours is made private again";
    EXPECT_EQ(fs::status(first->parent_path()).permissions(), fs::perms::owner_all);

    // Only the folder goes; the note still names it, and the next call has to notice that.
    fs::remove(first->parent_path());
    const auto replaced = instance_socket_path("works.kinema.test", note_);
    ASSERT_THAT(replaced, Succeeded());
    EXPECT_NE(*replaced, *first) << "a folder gone is replaced";
    EXPECT_TRUE(in_noted_folder(*replaced)) << *replaced;

    // The name alone has 120 characters, more than a socket address holds, so no folder could make
    // it fit.
    EXPECT_THAT(instance_socket_path(std::string(120, 'n'), folder_ / "data" / "long-note"),
                FailsWith("the instance socket's path is too long"));
}

TEST_F(SocketFolder, StartsAtTheSameMomentAllEndInTheFolderOfOne) {
    const testing::ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    // The first round ends by removing the folder but not the note, which sets up the second.
    for (const char* note_state : {"no note", "a note naming a folder gone"}) {
        constexpr int kStarts = 4;
        const auto codes = exit_codes_of_racing_children(kStarts, [&](int i) {
            const auto socket = instance_socket_path("works.kinema.test", note_);
            if (!socket) return 1;
            // Written to a file, as an exit code cannot carry a path. The temporary stream is
            // closed within this statement, so the text is out before `_exit`.
            std::ofstream(folder_ / ("seen-" + std::to_string(i))) << socket->native();
            return 0;
        });
        EXPECT_EQ(codes, std::vector<int>(kStarts, 0)) << note_state;
        const std::string first = testing::text_of(folder_ / "seen-0");
        for (int i = 1; i < kStarts; ++i) {
            EXPECT_EQ(testing::text_of(folder_ / ("seen-" + std::to_string(i))), first)
                << note_state << ", start " << i;
        }
        // Four starts may race to make a folder, but just one may remain: a start that loses has
        // to leave none of its own behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(temporary_), fs::directory_iterator()), 1)
            << note_state << ": no folder left over";
        EXPECT_TRUE(in_noted_folder(first)) << note_state;
        fs::remove_all(fs::path(first).parent_path());
    }
}

}  // namespace
}  // namespace platform
