/*
 * Turns the JSON body of one frame into a typed client or server message, or into an error text.
 * Control runs from read_client_message or read_server_message through read_message, which takes a
 * frame from the socket, to decode, which parses the text and passes the tree to read_client or
 * read_server. Those pick a variant by its tag and read its fields through the constant shape
 * tables above them. The tables are the wire format: each entry ties a member name to the field it
 * fills. They must agree with what the encoders in message_write.cpp produce.
 */
#include <array>
#include <string>

#include "bridge/messages.hpp"
#include "platform/json_read.hpp"

namespace bridge {

namespace {

namespace json = platform::json;
using json::Absence;
using json::Field;
using json::Forms;
using json::Read;
using json::ReadError;
using json::ReadStatus;
using json::ReadStyle;
using json::RecordShape;
using json::UnknownKeys;
using json::Value;
using Hello = ClientMessage::Hello;
using Call = ClientMessage::Call;
using Welcome = ServerMessage::Welcome;
using Refused = ServerMessage::Refused;
using Reply = ServerMessage::Reply;

// The error is plain text here; read_message later wraps it in a FrameError.
template <class M>
using Decoded = tl::expected<M, std::string>;

// The message object itself is the first level.
constexpr json::ParseLimits kLimits{.max_depth = 128};

// One style serves every read: variant_of and the tag readers pass it in, and the field readers
// hand on the one they are given, so wording cannot differ between nested levels.
const ReadStyle kStyle{};

// Fills the table from code_json_name, the function the writer also calls, so a code is read under
// the name it is sent with. The position in the array is the enumerator's value, so ToolErrorCode
// must run from 0 to kToolErrorCodes - 1 without gaps. It is built once, on first use, and holds
// views, so the names must live as long as the program.
const std::array<std::string_view, kToolErrorCodes>& code_names() {
    static const auto names = [] {
        std::array<std::string_view, kToolErrorCodes> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = code_json_name(static_cast<ToolErrorCode>(i));
        return out;
    }();
    return names;
}

// Both members are plain strings to this code: nothing here checks the type named by mime or
// decodes data.
constexpr Field<Image> kImageFields[] = {
    {"mime", Absence::Required, json::into<&Image::mime, json::read_string>},
    {"data", Absence::Required, json::into<&Image::data, json::read_string>},
};
constexpr RecordShape<Image> kImage{"struct Image", Forms::ObjectOrArray, kImageFields};

// Only text is required. The writer leaves out data and image when the output has none, so both
// must be allowed to be absent here.
constexpr Field<ToolOutput> kOutputFields[] = {
    {"text", Absence::Required, json::into<&ToolOutput::text, json::read_string>},
    {"data", Absence::Empty,
     [](const Value& v, ToolOutput& out, const ReadStyle&) -> ReadStatus {
         // Copies the JSON value whatever its type, so a tool may return an object, a list or a
         // bare number.
         out.data = v;
         return {};
     }},
    {"image", Absence::Empty,
     [](const Value& v, ToolOutput& out, const ReadStyle& style) {
         // The nested record is read with its own shape first, and store then receives either the
         // image or the fault, so a bad image fails the whole output.
         return json::store(out.image, json::read_whole(v, kImage, style));
     }},
};
constexpr RecordShape<ToolOutput> kOutput{"struct ToolOutput", Forms::ObjectOrArray, kOutputFields};

constexpr Field<ToolError> kErrorFields[] = {
    {"code", Absence::Required,
     [](const Value& v, ToolError& out, const ReadStyle& style) {
         // The name is looked up in code_names, so an enumerator added to ToolErrorCode is
         // readable as soon as kToolErrorCodes and code_json_name cover it.
         return json::store(out.code, json::read_enum<ToolErrorCode>(v, code_names(), style));
     }},
    {"message", Absence::Required, json::into<&ToolError::message, json::read_string>},
};
constexpr RecordShape<ToolError> kError{"struct ToolError", Forms::ObjectOrArray, kErrorFields};

// "Ok" with an output or "Err" with an error, as an object of that one member.
ReadStatus read_result(const Value& v, Reply& out, const ReadStyle& style) {
    static constexpr std::string_view kVariants[] = {"Ok", "Err"};
    // A bare string such as "Ok" names a variant but carries no body. The name is still looked up
    // first, so an unknown one gets the lookup's own error and a known one is told that its
    // content is absent.
    if (v.is_string()) {
        auto named = json::read_variant_index(v, kVariants, style);
        if (!named) return tl::unexpected(std::move(named.error()));
        return tl::unexpected(ReadError{"invalid type: unit variant, expected newtype variant"});
    }
    if (!v.is_object()) return tl::unexpected(json::invalid_type(v, "string or map", style));
    // Both {} and {"Ok":…,"Err":…} end here. The check must come before front(), which needs at
    // least one member.
    if (v.size() != 1) return tl::unexpected(json::invalid_value(v, "map with a single key", style));
    const auto& [name, body] = json::members(v).front();
    // The member's name is wrapped in a Value so that the same lookup, and the same error, serves
    // the string form and the object form.
    auto variant = json::read_variant_index(Value(name.view()), kVariants, style);
    if (!variant) return tl::unexpected(std::move(variant.error()));
    if (*variant == 0) {
        auto output = json::read_whole(body, kOutput, style);
        if (!output) return tl::unexpected(std::move(output.error()));
        out.result = std::move(*output);
        return {};
    }
    auto error = json::read_whole(body, kError, style);
    if (!error) return tl::unexpected(std::move(error.error()));
    // An "Err" body that reads well is a success of this function: the tool's error goes into
    // out.result, while the returned status tells only of faults in the message.
    out.result = tl::unexpected(std::move(*error));
    return {};
}

// The version must fit in 32 bits here, although the writer's integer helper takes 64.
constexpr Field<Hello> kHelloFields[] = {
    {"version", Absence::Required, json::into<&Hello::version, json::read_u32>},
    {"secret", Absence::Required, json::into<&Hello::secret, json::read_string>},
    {"client", Absence::Required, json::into<&Hello::client, json::read_string>},
};
// Client messages refuse members they do not know; the server shapes below leave that setting at
// its default. A new field in Hello or Call is therefore rejected by a server that lacks it in its
// table.
constexpr RecordShape<Hello> kHello{"struct variant ClientMessage::Hello", Forms::ObjectOrArray, kHelloFields, nullptr,
                                    UnknownKeys::Refuse};

// args is copied as it stands, with no check that it is an object; its meaning is left to the
// tool.
constexpr Field<Call> kCallFields[] = {
    {"id", Absence::Required, json::into<&Call::id, json::read_u64>},
    {"tool", Absence::Required, json::into<&Call::tool, json::read_string>},
    {"args", Absence::Default,
     [](const Value& v, Call& out, const ReadStyle&) -> ReadStatus {
         out.args = v;
         return {};
     }},
};
constexpr RecordShape<Call> kCall{"struct variant ClientMessage::Call", Forms::ObjectOrArray, kCallFields, nullptr,
                                  UnknownKeys::Refuse};

constexpr Field<Welcome> kWelcomeFields[] = {
    {"app", Absence::Required, json::into<&Welcome::app, json::read_string>},
    {"version", Absence::Required, json::into<&Welcome::version, json::read_string>},
};
constexpr RecordShape<Welcome> kWelcome{"struct variant ServerMessage::Welcome", Forms::ObjectOrArray, kWelcomeFields};

constexpr Field<Refused> kRefusedFields[] = {
    {"message", Absence::Required, json::into<&Refused::message, json::read_string>},
};
constexpr RecordShape<Refused> kRefused{"struct variant ServerMessage::Refused", Forms::ObjectOrArray, kRefusedFields};

constexpr Field<Reply> kReplyFields[] = {
    {"id", Absence::Required, json::into<&Reply::id, json::read_u64>},
    {"result", Absence::Required, read_result},
};
constexpr RecordShape<Reply> kReply{"struct variant ServerMessage::Reply", Forms::ObjectOrArray, kReplyFields};

// A tagged variant's body, read into the message.
template <class M, class R>
Read<M> variant_of(const Value& v, const RecordShape<R>& shape) {
    // Uses the tagged form of read_whole because v still holds the "type" member next to the
    // fields.
    auto body = json::read_tagged_whole(v, shape, kStyle);
    if (!body) return tl::unexpected(std::move(body.error()));
    return M{std::move(*body)};
}

Read<ClientMessage> read_client(const Value& v) {
    static constexpr std::string_view kTags[] = {"hello", "call"};
    auto tag = json::read_tag(v, kTags, "internally tagged enum ClientMessage", kStyle);
    if (!tag) return tl::unexpected(std::move(tag.error()));
    // The index follows the order of kTags, so the two must be changed together: 0 is "hello", 1
    // is "call".
    return *tag == 0 ? variant_of<ClientMessage>(v, kHello) : variant_of<ClientMessage>(v, kCall);
}

Read<ServerMessage> read_server(const Value& v) {
    static constexpr std::string_view kTags[] = {"welcome", "refused", "reply"};
    auto tag = json::read_tag(v, kTags, "internally tagged enum ServerMessage", kStyle);
    if (!tag) return tl::unexpected(std::move(tag.error()));
    switch (*tag) {
        case 0: return variant_of<ServerMessage>(v, kWelcome);
        case 1: return variant_of<ServerMessage>(v, kRefused);
        // Only index 2, "reply", is left for the default. A fourth tag would need a case of its
        // own, or it would be read as a reply.
        default: return variant_of<ServerMessage>(v, kReply);
    }
}

// Where the decoder stands once the message's value has been read whole: just past its
// last byte. A fault in the fields is told there.
std::string at_value_end(std::string_view body) {
    std::size_t end = body.size();
    while (end > 0 &&
           (body[end - 1] == ' ' || body[end - 1] == '\t' || body[end - 1] == '\n' || body[end - 1] == '\r')) {
        --end;
    }
    std::size_t line = 1, line_start = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (body[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    return " at line " + std::to_string(line) + " column " + std::to_string(end - line_start);
}

template <class M>
Decoded<M> decode(std::string_view body, Read<M> (*read)(const Value&)) {
    auto tree = json::parse(body, kLimits);
    // A syntax error is returned in the parser's own words. Only a fault in the fields gets the
    // position added, since read sees a tree and no text.
    if (!tree) return tl::unexpected(tree.error().display());
    auto message = read(*tree);
    if (!message) return tl::unexpected(std::move(message.error().message) + at_value_end(body));
    // The move is needed to take the message out of the local result without copying it.
    return std::move(*message);
}

template <class M>
FrameResult<M> read_message(int socket, std::uint32_t limit, Decoded<M> (*decode_body)(std::string_view),
                            ReadDeadline deadline = std::nullopt) {
    auto body = read_frame(socket, limit, deadline);
    // Frame errors pass through unchanged, so a caller can tell a failed read from a frame that
    // arrived but held a bad message, which becomes malformed below.
    if (!body) return tl::unexpected(std::move(body.error()));
    auto message = decode_body(*body);
    if (!message) return tl::unexpected(FrameError::malformed(std::move(message.error())));
    return std::move(*message);
}

}  // namespace

tl::expected<ClientMessage, std::string> decode_client_message(std::string_view body) {
    return decode(body, read_client);
}

tl::expected<ServerMessage, std::string> decode_server_message(std::string_view body) {
    return decode(body, read_server);
}

FrameResult<ClientMessage> read_client_message(int socket, ReadDeadline deadline) {
    // MAX_CLIENT_FRAME is also the limit send_client_message keeps, so both ends agree on the
    // largest body.
    return read_message(socket, MAX_CLIENT_FRAME, decode_client_message, deadline);
}

FrameResult<ServerMessage> read_server_message(int socket, ReadDeadline deadline) {
    return read_message(socket, MAX_SERVER_FRAME, decode_server_message, deadline);
}

}  // namespace bridge
