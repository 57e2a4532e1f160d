/*
 * Checks that client and server messages turn into exact JSON and back, that malformed JSON is
 * refused with exact texts, and that frames cross a socket only within their size limits. The
 * codec tests walk tables of cases through the encoder, the decoder or both; the stream tests send
 * through one end of a socket pair and read from the other. Expected errors hold a line and
 * column, so editing a case's JSON can also move its expected column.
 */
#include "bridge/messages.hpp"

#include <limits>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "socket_pair.hpp"

namespace bridge {
namespace {

namespace json = platform::json;
using json::Value;
using platform::testing::FailsWith;
using platform::testing::Succeeded;
using testing::header;
using testing::pending;
using testing::put;
using testing::SocketPair;
using Hello = ClientMessage::Hello;
using Call = ClientMessage::Call;
using Welcome = ServerMessage::Welcome;
using Refused = ServerMessage::Refused;
using Reply = ServerMessage::Reply;

// `depth` levels of arrays, the outermost counted as the first.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// "z" is pushed twice with "a" between. The encoded text is expected to hold all three in that
// order, so a push must append and not replace an earlier member of the same name.
Value args_object() {
    Value args = Value::object();
    (void)args.push_member("z", 1);
    (void)args.push_member("a", Value::array({-2, 0.1, "é/\x7f"}));
    (void)args.push_member("z", nullptr);
    return args;
}

TEST(ClientMessageCodec, WritesCompactJsonInTableOrderAndReadsItBack) {
    struct Case {
        ClientMessage message;
        std::string json;
    };
    const Case cases[] = {
        {{Hello{1, "ab12", "Zoë Éclair"}}, R"({"type":"hello","version":1,"secret":"ab12","client":"Zoë Éclair"})"},
        {{Hello{4294967295u, "", "q\"\\\b\f\n\r\t\x01\x1f"}},
         R"({"type":"hello","version":4294967295,"secret":"","client":"q\"\\\b\f\n\r\t\u0001\u001f"})"},
        {{Call{18446744073709551615u, "list_layers", Value()}},
         R"({"type":"call","id":18446744073709551615,"tool":"list_layers","args":null})"},
        {{Call{7, "add_layer", args_object()}},
         "{\"type\":\"call\",\"id\":7,\"tool\":\"add_layer\",\"args\":{\"z\":1,\"a\":[-2,0.1,\"é/"
         "\x7f\"],\"z\":null}}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode_client_message(c.message), c.json);
        auto back = decode_client_message(c.json);
        ASSERT_THAT(back, Succeeded()) << c.json;
        EXPECT_EQ(*back, c.message) << c.json;
    }
    // JSON has no infinity, so null is written in its place. The case stands outside the table
    // because it cannot round-trip: the text holds only a null to read back.
    const ClientMessage infinite{Call{1, "t", Value::array({Value(std::numeric_limits<double>::infinity())})}};
    EXPECT_EQ(encode_client_message(infinite), R"({"type":"call","id":1,"tool":"t","args":[null]})");
}

TEST(ClientMessageCodec, ReadsMembersInAnyOrderAndArgumentsOfAnyKind) {
    struct Case {
        std::string json;
        ClientMessage expected;
    };
    // "type" may come last, so the decoder cannot count on seeing it first. A missing "args" reads
    // as an empty Value. The nested case is the deepest one accepted: the message object and its
    // 127 arrays make 128 levels.
    const Case cases[] = {
        {R"({"client":"c","secret":"s","version":1,"type":"hello"})", {Hello{1, "s", "c"}}},
        {" \n{\"type\":\"call\",\"id\":3,\"tool\":\"t\"}\r\n\t ", {Call{3, "t", Value()}}},
        {R"({"type":"call","id":3,"tool":"t","args":[1,"x"]})", {Call{3, "t", Value::array({1, "x"})}}},
        {R"({"type":"call","id":0,"tool":"t","args":)" + nested(127) + "}", {Call{0, "t", *json::parse(nested(127))}}},
    };
    for (const auto& c : cases) {
        auto read = decode_client_message(c.json);
        ASSERT_THAT(read, Succeeded()) << c.json;
        EXPECT_EQ(*read, c.expected) << c.json;
    }
}

TEST(ClientMessageCodec, RefusesWithTheDecodersTexts) {
    struct Case {
        std::string json;
        std::string error;
    };
    // One array more than the accepted 127 makes 129 levels with the message object. The text
    // before the arrays is 40 bytes, so column 168 is 40 + 128, the last opening bracket.
    const std::string too_deep = R"({"type":"call","id":0,"tool":"t","args":)" + nested(128) + "}";
    // Syntax errors give the column where reading stopped: the raw \xff is byte 39 of its line.
    // Wrong types and missing, unknown or duplicate members give the end of the object, as in the
    // case with version 1.0, which is 56 bytes long. 1e0 is a float even though its value is
    // whole, and 18446744073709551616, one above the u64 range, becomes a float before it is
    // refused.
    const Case cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {R"({"version":1})", "missing field `type` at line 1 column 13"},
        {R"({"type":"hello","type":"hello"})", "duplicate field `type` at line 1 column 31"},
        {R"({"type":"bye"})", "unknown variant `bye`, expected `hello` or `call` at line 1 column 14"},
        {"[]", "missing field `type` at line 1 column 2"},
        {"7", "invalid type: integer `7`, expected internally tagged enum ClientMessage at line 1 column 1"},
        {R"({"type":"hello","version":1,"secret":"s","client":"c","extra":0})",
         "unknown field `extra`, expected one of `version`, `secret`, `client` at line 1 column 64"},
        {R"({"type":"call","id":1,"tool":"t","args":{},"x":0})",
         "unknown field `x`, expected one of `id`, `tool`, `args` at line 1 column 49"},
        {R"({"type":"hello","version":1,"client":"c"})", "missing field `secret` at line 1 column 41"},
        {R"({"type":"hello","version":1,"secret":"s","client":"c","client":"d"})",
         "duplicate field `client` at line 1 column 67"},
        {R"({"type":"hello","version":1.0,"secret":"s","client":"c"})",
         "invalid type: floating point `1.0`, expected u32 at line 1 column 56"},
        {R"({"type":"hello","version":1e0,"secret":"s","client":"c"})",
         "invalid type: floating point `1.0`, expected u32 at line 1 column 56"},
        {R"({"type":"hello","version":"1","secret":"s","client":"c"})",
         "invalid type: string \"1\", expected u32 at line 1 column 56"},
        {R"({"type":"hello","version":-1,"secret":"s","client":"c"})",
         "invalid value: integer `-1`, expected u32 at line 1 column 55"},
        {R"({"type":"hello","version":4294967296,"secret":"s","client":"c"})",
         "invalid value: integer `4294967296`, expected u32 at line 1 column 63"},
        {R"({"type":"call","id":18446744073709551616,"tool":"t"})",
         "invalid type: floating point `18446744073709552000.0`, expected u64 at line 1 column 52"},
        {R"({"type":"hello","version":1,"secret":5,"client":"c"})",
         "invalid type: integer `5`, expected a string at line 1 column 52"},
        {"{\"type\":\"hello\",\"version\":1,\"secret\":\"s\",\"client\":\"c\"}\nx",
         "trailing characters at line 2 column 1"},
        {"{\"type\":\"hello\",\"version\":1,\"secret\":\"s\",\"client\":\"a\nb\"}",
         "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 53"},
        {too_deep, "recursion limit exceeded at line 1 column 168"},
        {"{\"type\":\"hello\",\"version\":1,\"secret\":\"\xff\",\"client\":\"c\"}",
         "invalid unicode code point at line 1 column 39"},
        {R"({"type":"hello","version":1,"secret":"\ud800","client":"c"})",
         "lone leading surrogate in hex escape at line 1 column 45"},
    };
    for (const auto& c : cases) EXPECT_THAT(decode_client_message(c.json), FailsWith(c.error)) << c.json;
}

ToolOutput full_output() {
    // The data starts as an empty object because the next line reaches through the optional, which
    // must hold a value by then.
    ToolOutput output{"done", Value::object(), Image{"image/png", "iVBORw0K"}};
    (void)output.data->push_member("layers", Value::array({1, 2}));
    return output;
}

TEST(ServerMessageCodec, WritesCompactJsonInTableOrderAndReadsItBack) {
    struct Case {
        ServerMessage message;
        std::string json;
    };
    // An output is wrapped in "Ok" and a failure in "Err". Absent data and image are left out of
    // the text, not written as null.
    const Case cases[] = {
        {{Welcome{"Kinema Works", "1.2.1"}}, R"({"type":"welcome","app":"Kinema Works","version":"1.2.1"})"},
        {{Refused{"AI Connect is off."}}, R"({"type":"refused","message":"AI Connect is off."})"},
        {{Reply{5, ToolOutput{"ok", std::nullopt, std::nullopt}}},
         R"({"type":"reply","id":5,"result":{"Ok":{"text":"ok"}}})"},
        {{Reply{6, full_output()}},
         R"({"type":"reply","id":6,"result":{"Ok":{"text":"done","data":{"layers":[1,2]},"image":{"mime":"image/png","data":"iVBORw0K"}}}})"},
        {{Reply{7, tool_failure(ToolErrorCode::NoDocument, "Open a document.")}},
         R"({"type":"reply","id":7,"result":{"Err":{"code":"no_document","message":"Open a document."}}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode_server_message(c.message), c.json);
        EXPECT_EQ(decode_server_message(c.json), c.message) << c.json;
    }
}

// Extra members are passed over beside "type", inside "Ok", inside "Err" and inside the image. A
// client message with an extra member is refused, so the two directions cannot share one policy.
TEST(ServerMessageCodec, IgnoresUnknownMembersAndReadsNullAsAbsent) {
    struct Case {
        std::string json;
        ServerMessage expected;
    };
    const Case cases[] = {
        {R"({"version":"2","extra":[{}],"type":"welcome","app":"K"})", {Welcome{"K", "2"}}},
        {R"({"type":"reply","result":{"Ok":{"text":"t","data":null,"image":null,"more":1}},"id":1,"x":0})",
         {Reply{1, ToolOutput{"t", std::nullopt, std::nullopt}}}},
        {R"({"type":"reply","id":2,"result":{"Ok":{"text":"t","image":{"data":"d","mime":"m","x":0}}}})",
         {Reply{2, ToolOutput{"t", std::nullopt, Image{"m", "d"}}}}},
        {R"({"type":"reply","id":3,"result":{"Err":{"message":"m","code":"not_found","x":null}}})",
         {Reply{3, tool_failure(ToolErrorCode::NotFound, "m")}}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_server_message(c.json), c.expected) << c.json;
}

TEST(ServerMessageCodec, RefusesWithTheDecodersTexts) {
    struct Case {
        std::string json;
        std::string error;
    };
    // A result is an object with exactly one key, "Ok" or "Err", so both together are refused, and
    // so is null. Leniency about extra members does not reach variants: an unknown code such as
    // "gone" refuses the whole message.
    const Case cases[] = {
        {R"({"type":"hello"})",
         "unknown variant `hello`, expected one of `welcome`, `refused`, `reply` at line 1 column 16"},
        {R"({"type":"welcome","app":"K"})", "missing field `version` at line 1 column 28"},
        {R"({"type":"reply","id":1,"result":{"Ok":{"data":1}}})", "missing field `text` at line 1 column 50"},
        {R"({"type":"reply","id":1,"result":{"Err":{"code":"gone","message":"m"}}})",
         "unknown variant `gone`, expected one of `denied`, `expired`, `busy`, `off`, `no_document`, "
         "`invalid_arguments`, `unknown_tool`, `not_found`, `rate_limited`, `too_large`, `cancelled`, `failed` "
         "at line 1 column 70"},
        {R"({"type":"reply","id":1,"result":{"Maybe":{}}})",
         "unknown variant `Maybe`, expected `Ok` or `Err` at line 1 column 45"},
        {R"({"type":"reply","id":1,"result":{"Ok":{"text":"a"},"Err":{}}})",
         "invalid value: map, expected map with a single key at line 1 column 61"},
        {R"({"type":"reply","id":1,"result":{"Ok":{"text":"a","image":{"mime":"m"}}}})",
         "missing field `data` at line 1 column 73"},
        {R"({"type":"reply","id":1,"result":null})",
         "invalid type: unit value, expected string or map at line 1 column 37"},
    };
    for (const auto& c : cases) EXPECT_THAT(decode_server_message(c.json), FailsWith(c.error)) << c.json;
}

// A reply whose JSON is exactly `size` bytes long.
ServerMessage reply_of_size(std::size_t size) {
    // The reply with empty text takes 51 bytes and each 'a' adds one, as it needs no escape:
    // 8388609 bytes take 8388558 letters. A size below 51 would wrap the unsigned subtraction.
    const std::size_t frame = encode_server_message({Reply{1, ToolOutput{}}}).size();
    return {Reply{1, ToolOutput{std::string(size - frame, 'a'), std::nullopt, std::nullopt}}};
}

TEST(MessageStream, RefusesAMessageOverItsLimitWithNothingWritten) {
    SocketPair pair;
    const auto over = send_server_message(pair.ours, reply_of_size(MAX_SERVER_FRAME + 1));
    EXPECT_THAT(over, FailsWith("frame of 8388609 bytes is over the limit"));
    // 43 bytes without text leave 262102 letters for a frame of 262145. That is far below the
    // server's limit, so the refusal comes from the smaller client limit.
    const std::size_t call_frame = encode_client_message({Call{1, "t", ""}}).size();
    const ClientMessage call{Call{1, "t", std::string(MAX_CLIENT_FRAME + 1 - call_frame, 'a')}};
    EXPECT_THAT(send_client_message(pair.ours, call), FailsWith("frame of 262145 bytes is over the limit"));
    // Not even a header may have gone out, or the reader would take the next message's bytes for
    // this one's payload.
    EXPECT_EQ(pending(pair.theirs), "");

    const ServerMessage at_limit = reply_of_size(MAX_SERVER_FRAME);
    // A frame of 8388608 bytes need not fit in the socket's buffer, so the send may block until
    // the other end reads, and one thread doing both could hang. The join precedes the ASSERT
    // because a failed one returns at once, and destroying a joinable thread ends the program.
    std::thread writer([&] { EXPECT_THAT(send_server_message(pair.ours, at_limit), Succeeded()); });
    auto read = read_server_message(pair.theirs);
    writer.join();
    ASSERT_THAT(read, Succeeded());
    EXPECT_EQ(*read, at_limit);
}

TEST(MessageStream, ReadsMessagesAndTellsMalformedFramesApart) {
    SocketPair pair;
    ASSERT_THAT(send_client_message(pair.ours, {Hello{1, "s", "c"}}), Succeeded());
    // A length of 0 is a complete frame, whose empty payload the decoder then refuses. The stream
    // stays in step, so the next header is read correctly.
    put(pair.ours, header(0));
    EXPECT_EQ(read_client_message(pair.theirs), (ClientMessage{Hello{1, "s", "c"}}));
    EXPECT_THAT(read_client_message(pair.theirs),
                FailsWith("malformed frame: EOF while parsing a value at line 1 column 0"));

    // Only the header is sent, so the refusal has to come from the announced length, without
    // waiting for a payload.
    put(pair.ours, header(MAX_CLIENT_FRAME + 1));
    EXPECT_THAT(read_client_message(pair.theirs), FailsWith("frame of 262145 bytes is over the limit"));

    // No payload followed the refused header, so the close falls between two frames and reads as
    // closed, not as a frame cut short.
    pair.close_ours();
    auto closed = read_server_message(pair.theirs);
    ASSERT_FALSE(closed.has_value());
    EXPECT_EQ(closed.error(), FrameError::closed());
}

}  // namespace
}  // namespace bridge
