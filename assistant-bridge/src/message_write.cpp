/*
 * Writes client and server messages as JSON text and sends them as frames. An encode function
 * visits the message's variant with a writer struct, which appends to one shared string; begin
 * opens the object and adds its tag, the members follow, and the encode function adds the last
 * brace. The send functions encode first and then pass the finished body through the size check to
 * the socket. Member names and tags must match the tables in message_read.cpp.
 */
#include <variant>

#include "bridge/messages.hpp"
#include "platform/json_writer.hpp"
#include "platform/number_text.hpp"

namespace bridge {

namespace {

using platform::json::append_quoted;

// Each message is built whole before any byte is written, from a small buffer.
constexpr std::size_t kFirstRoom = 128;

// Appends `,"key":` (the comma left out before the first member).
void key(std::string& out, std::string_view name) {
    // The last character decides: after '{' this is the first member, and after any finished value
    // it is not, because no JSON value ends in '{'. The string must not be empty, so a brace has
    // to be written before the first call.
    if (out.back() != '{') out += ',';
    append_quoted(out, name);
    out += ':';
}

void string_member(std::string& out, std::string_view name, std::string_view text) {
    key(out, name);
    append_quoted(out, text);
}

// Takes 64 bits so that ids keep their full range; the 32-bit version widens without loss.
void integer_member(std::string& out, std::string_view name, std::uint64_t n) {
    key(out, name);
    platform::append_integer(out, static_cast<unsigned long long>(n));
}

// Leaves the object open. The matching brace is added by the encode functions, so a writer must
// not close it itself.
void begin(std::string& out, std::string_view tag) {
    out.reserve(kFirstRoom);
    out += '{';
    string_member(out, "type", tag);
}

// Writes a complete object with its own braces, unlike the message writers. Absent data and image
// are left out, not written as null.
void write_output(std::string& out, const ToolOutput& output) {
    out += '{';
    string_member(out, "text", output.text);
    if (output.data) {
        key(out, "data");
        platform::json::dump_to(*output.data, out);
    }
    if (output.image) {
        key(out, "image");
        out += '{';
        string_member(out, "mime", output.image->mime);
        string_member(out, "data", output.image->data);
        out += '}';
    }
    out += '}';
}

void write_error(std::string& out, const ToolError& error) {
    out += '{';
    string_member(out, "code", code_json_name(error.code));
    string_member(out, "message", error.message);
    out += '}';
}

// Holds a reference to the caller's string, which must outlive the visit. Each overload leaves the
// object open.
struct ClientWriter {
    std::string& out;
    void operator()(const ClientMessage::Hello& hello) const {
        begin(out, "hello");
        integer_member(out, "version", hello.version);
        string_member(out, "secret", hello.secret);
        string_member(out, "client", hello.client);
    }
    void operator()(const ClientMessage::Call& call) const {
        begin(out, "call");
        integer_member(out, "id", call.id);
        string_member(out, "tool", call.tool);
        key(out, "args");
        platform::json::dump_to(call.args, out);
    }
};

struct ServerWriter {
    std::string& out;
    void operator()(const ServerMessage::Welcome& welcome) const {
        begin(out, "welcome");
        string_member(out, "app", welcome.app);
        string_member(out, "version", welcome.version);
    }
    void operator()(const ServerMessage::Refused& refused) const {
        begin(out, "refused");
        string_member(out, "message", refused.message);
    }
    void operator()(const ServerMessage::Reply& reply) const {
        begin(out, "reply");
        integer_member(out, "id", reply.id);
        key(out, "result");
        // Gives for example {"type":"reply","id":7,"result":{"Ok":{"text":"hi"}}}. Of the three
        // closing braces, write_output adds the first, the end of this function the second and
        // encode_server_message the third.
        if (reply.result) {
            out += "{\"Ok\":";
            write_output(out, *reply.result);
        } else {
            out += "{\"Err\":";
            write_error(out, reply.result.error());
        }
        out += '}';
    }
};

// Refuses a message over the limit whole, before any byte of it is written.
FrameResult<void> send(int socket, const std::string& body, std::uint32_t limit) {
    // A body of exactly the limit still goes out.
    if (body.size() > limit) return tl::unexpected(FrameError::too_large(body.size()));
    return write_frame(socket, body);
}

}  // namespace

std::string encode_client_message(const ClientMessage& message) {
    std::string out;
    std::visit(ClientWriter{out}, message.body);
    out += '}';
    return out;
}

std::string encode_server_message(const ServerMessage& message) {
    std::string out;
    std::visit(ServerWriter{out}, message.body);
    out += '}';
    return out;
}

FrameResult<void> send_client_message(int socket, const ClientMessage& message) {
    return send(socket, encode_client_message(message), MAX_CLIENT_FRAME);
}

FrameResult<void> send_server_message(int socket, const ServerMessage& message) {
    return send(socket, encode_server_message(message), MAX_SERVER_FRAME);
}

}  // namespace bridge
