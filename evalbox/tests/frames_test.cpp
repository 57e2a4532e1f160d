/*
 * Tests of read_request on frames built by hand and fed through a pipe, covering bad headers, bad
 * payloads, the size and nesting limits, and several frames in a row. Most cases go through
 * read_one, which reduces a read to a short string, so that successes and failures fit in one
 * table.
 */
#include "evalbox/frames.hpp"

#include <gtest/gtest.h>

#include <string>

#include "expected_matchers.hpp"
#include "pipe_fixture.hpp"

using platform::testing::Succeeded;

using namespace evalbox;
using evalbox::testing::FedPipe;
using evalbox::testing::frame;
using evalbox::testing::header;

namespace {

// The outcome of reading one request from `bytes`: the kind's index, or the error.
std::string read_one(std::string bytes) {
    // Declared before the stream so that the descriptor is still open for as long as the stream
    // exists.
    FedPipe pipe(std::move(bytes));
    InputStream in(pipe.fd());
    auto r = read_request(in);
    // The index follows the request variant: 0 is hello, 1 evaluate, 2 shutdown.
    if (r) return "kind " + std::to_string(r->index());
    return r.error().display();
}

// A shutdown request nested `levels` deep: 3 gives "x":[[]], two arrays inside the object, and 1
// gives a plain 0.
std::string nested(int levels) {
    // The request object is the first level.
    std::string inner;
    for (int i = 1; i < levels; ++i) inner += "[";
    for (int i = 1; i < levels; ++i) inner += "]";
    return R"({"type":"shutdown","x":)" + (levels > 1 ? inner : std::string("0")) + "}";
}

TEST(Frames, HeaderAndPayloadFailures) {
    // 28 bytes long, which the expected columns rest on: a directly following "{}" fails at column
    // 29, and " x" at column 30. It also falls short of the 40 bytes one header announces.
    const std::string hello = R"({"type":"hello","version":1})";
    struct Row {
        std::string bytes;
        std::string outcome;
    } rows[] = {
        {frame(hello), "kind 0"},
        {frame(" \t\r\n" + hello + "\n "), "kind 0"},
        {frame(hello + " x"), "a bad expression message: trailing characters at line 1 column 30"},
        {frame(hello + "{}"), "a bad expression message: trailing characters at line 1 column 29"},
        {frame(""), "a bad expression message: EOF while parsing a value at line 1 column 0"},
        {frame("\"\xff\""), "a bad expression message: invalid unicode code point at line 1 column 2"},
        {frame(hello, "EXP2"), "the expression helper spoke an unknown protocol"},
        // The magic is tested before the length.
        {header(0x2000001, "EXP2"), "the expression helper spoke an unknown protocol"},
        {header(0x2000001), "an expression message is too large"},
        {header(0xFFFFFFFF), "an expression message is too large"},
        {std::string("EXP1\x05"), "failed to fill whole buffer"},
        {header(40) + hello, "failed to fill whole buffer"},
        {"", "failed to fill whole buffer"},
        {frame(nested(127)), "kind 2"},
    };
    for (const auto& row : rows) EXPECT_EQ(read_one(row.bytes), row.outcome) << row.bytes;
    // One level more than the deepest accepted request. Only the start of the message is compared,
    // leaving out the position.
    EXPECT_EQ(read_one(frame(nested(128))).rfind("a bad expression message: recursion limit exceeded", 0), 0u);
}

TEST(Frames, BytesBeyondOneFrameStayBuffered) {
    // Three frames in one write, the middle one larger than the read buffer.
    std::string big = R"({"type":"shutdown","pad":")" + std::string(20000, 'x') + R"("})";
    FedPipe pipe(frame(R"({"type":"hello","version":1})") + frame(big) + frame(R"(["evaluate",[]])"));
    InputStream in(pipe.fd());
    // The same stream has to serve all three reads, since bytes it took in beyond one frame can't
    // be read from the pipe again.
    for (std::size_t kind : {0u, 2u, 1u}) {
        auto r = read_request(in);
        ASSERT_THAT(r, Succeeded());
        EXPECT_EQ(r->index(), kind);
    }
    // The writer has closed its end, so a fourth read fails instead of waiting.
    EXPECT_FALSE(read_request(in));
}

TEST(Frames, AnnouncedLimitIsAccepted) {
    // Exactly 0x2000000 bytes of white space around a request.
    std::string payload(kMaxFrame, ' ');
    const std::string request = R"({"type":"shutdown"})";
    // Overwrites 19 spaces with 19 characters, keeping the length exactly at the limit.
    payload.replace(0, request.size(), request);
    EXPECT_EQ(read_one(frame(payload)), "kind 2");
}

}  // namespace
