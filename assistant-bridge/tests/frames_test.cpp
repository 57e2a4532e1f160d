/*
 * Checks the framing of messages over a connected pair of sockets: a length of four bytes, then
 * the body. One end is written with write_frame, or with raw bytes when a frame must be broken or
 * cut short, and the other is read with read_frame under a size limit. Large bodies are written
 * from a second thread, because a write can block until the other end reads.
 */
#include "bridge/frames.hpp"

#include <sys/socket.h>
#include <sys/time.h>

#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge/local_socket.hpp"
#include "expected_matchers.hpp"
#include "socket_pair.hpp"

namespace bridge {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using testing::header;
using testing::pending;
using testing::put;
using testing::SocketPair;

// The expected string needs its explicit length of 10 (4 + 2 + 4), as it would otherwise end at
// the first zero byte.
TEST(WriteFrame, PutsTheBigEndianLengthBeforeTheBody) {
    SocketPair pair;
    ASSERT_THAT(write_frame(pair.ours, "ab"), Succeeded());
    ASSERT_THAT(write_frame(pair.ours, ""), Succeeded());
    EXPECT_EQ(pending(pair.theirs), std::string("\0\0\0\2ab\0\0\0\0", 10));

    // 66051 bytes: the length bytes 0, 1, 2, 3 all differ, so a mix-up of their order on one side
    // would show.
    const std::string body(0x01'02'03, 'x');
    std::thread writer([&] { EXPECT_THAT(write_frame(pair.ours, body), Succeeded()); });
    auto read = read_frame(pair.theirs, MAX_SERVER_FRAME);
    writer.join();
    ASSERT_THAT(read, Succeeded());
    EXPECT_EQ(*read, body);
}

// Writing to a closed socket raises SIGPIPE by default, which would end the test process.
TEST(WriteFrame, ReportsAPeerThatHasGoneInsteadOfDying) {
    SocketPair pair;
    pair.close_theirs();
    EXPECT_THAT(write_frame(pair.ours, "{}"), FailsWith("Broken pipe"));
}

TEST(ReadFrame, TakesABodyOfExactlyTheLimitAndRefusesOneByteMoreFromItsHeader) {
    SocketPair pair;
    const std::string body(MAX_CLIENT_FRAME, 'a');
    std::thread writer([&] {
        put(pair.ours, header(MAX_CLIENT_FRAME));
        put(pair.ours, body);
        // Only three bytes follow the header, so a reader that tried to take the body would wait
        // for more.
        put(pair.ours, header(MAX_CLIENT_FRAME + 1) + "abc");
    });
    auto at_limit = read_frame(pair.theirs, MAX_CLIENT_FRAME);
    ASSERT_THAT(at_limit, Succeeded());
    EXPECT_EQ(*at_limit, body);
    // Joined before the second read, so that "abc" has been sent when pending() looks for it.
    writer.join();

    auto over = read_frame(pair.theirs, MAX_CLIENT_FRAME);
    EXPECT_THAT(over, FailsWith("frame of 262145 bytes is over the limit"));
    EXPECT_EQ(over.error(), FrameError::too_large(MAX_CLIENT_FRAME + 1));
    EXPECT_EQ(pending(pair.theirs), "abc") << "no byte of the body is read";
}

// Only an end before the first header byte counts as closed; after that it is an I/O error.
TEST(ReadFrame, TellsACloseBetweenFramesFromOneInsideAFrame) {
    struct Case {
        const char* name;
        std::string sent;
        FrameError expected;
    };
    const Case cases[] = {
        {"nothing", "", FrameError::closed()},
        {"two header bytes", std::string("\0\0", 2), FrameError::io("unexpected end of file")},
        {"short body", header(5) + "ab", FrameError::io("unexpected end of file")},
        {"short body past the first piece", header(200'000) + std::string(70'000, 'x'),
         FrameError::io("unexpected end of file")},
    };
    for (const auto& c : cases) {
        SocketPair pair;
        std::thread writer([&] {
            put(pair.ours, c.sent);
            pair.close_ours();
        });
        auto read = read_frame(pair.theirs, MAX_SERVER_FRAME);
        writer.join();
        ASSERT_FALSE(read.has_value()) << c.name;
        EXPECT_EQ(read.error(), c.expected) << c.name;
    }
    EXPECT_EQ(FrameError::closed().display(), "connection closed");
}

// A length of zero gives an empty string, not the error for a closed connection.
TEST(ReadFrame, AnEmptyFrameIsAFrame) {
    SocketPair pair;
    put(pair.ours, header(0) + header(1) + "x");
    EXPECT_EQ(read_frame(pair.theirs, MAX_CLIENT_FRAME), std::string());
    EXPECT_EQ(read_frame(pair.theirs, MAX_CLIENT_FRAME), "x");
}

// One header byte arrives, then nothing for 10 ms.
TEST(ReadFrame, AReceiveTimeOutIsASystemError) {
    SocketPair pair;
    const timeval wait{0, 10'000};
    ASSERT_EQ(::setsockopt(pair.theirs, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait), 0);
    put(pair.ours, std::string(1, '\0'));
    auto read = read_frame(pair.theirs, MAX_CLIENT_FRAME);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().kind, FrameError::Kind::Io);
    EXPECT_EQ(read.error().display(), "Resource temporarily unavailable");
}

// A greeting's deadline must not cut short the wait for a later reply.
TEST(ReadFrame, ADeadlineLeavesTheSocketsOwnTimeOutAsItWas) {
    using namespace std::chrono_literals;
    // Zero means no time-out for SO_RCVTIMEO. Both a read that succeeds and one that passes its
    // deadline must put the old value back.
    for (const std::chrono::microseconds own : {0us, 3'000'000us}) {
        SocketPair pair;
        set_receive_timeout(pair.theirs, own);
        put(pair.ours, header(2) + "hi");
        EXPECT_EQ(read_frame(pair.theirs, MAX_CLIENT_FRAME, std::chrono::steady_clock::now() + 10s), "hi");
        EXPECT_EQ(receive_timeout(pair.theirs), own);
        (void)read_frame(pair.theirs, MAX_CLIENT_FRAME, std::chrono::steady_clock::now() + 1ms);  // times out
        EXPECT_EQ(receive_timeout(pair.theirs), own);
    }
}

}  // namespace
}  // namespace bridge
