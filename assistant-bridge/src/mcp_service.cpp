/*
 * Serves one MCP session over a pair of descriptors, from the opening handshake to the end of the
 * input. The loop reads a line, the session parses it and either answers at once or passes a tool
 * call to the server, whose answer is written later, perhaps from another thread. The session
 * moves one way through its three stages, and tool requests are accepted only in the last. All
 * output goes through one writer, whose lock keeps lines whole, so answers may leave in another
 * order than their requests came.
 */
#include "bridge/mcp_service.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "bridge/mcp_server.hpp"
#include "json_rpc.hpp"
#include "line_io.hpp"
#include "platform/overloaded.hpp"

namespace bridge {
namespace {

namespace json = platform::json;

// Newest first: a client asking for another revision gets the newest.
constexpr std::array<std::string_view, 4> kProtocolRevisions{"2025-11-25", "2025-06-18", "2025-03-26", "2024-11-05"};

// A known revision is returned as asked: "2024-11-05" gets "2024-11-05". One that is absent or no
// string falls through to the newest. The view points into the table, so it outlives the request.
std::string_view negotiated_revision(const json::Value& requested) {
    for (std::string_view revision : kProtocolRevisions) {
        if (requested.is_string() && requested.str() == revision) return revision;
    }
    return kProtocolRevisions.front();
}

class Session {
public:
    Session(McpServer& server, LineWriter& output) : server_(server), output_(output) {}

    bool serving() const { return stage_ == Stage::Serving; }

    // False when the message broke the start of the session.
    bool receive(LineReader::Next next) {
        if (std::holds_alternative<LineReader::TooLong>(next)) {
            // The line was dropped unread, so its id is unknown and the answer carries null.
            output_.write(rpc::error_line(nullptr, rpc::kInvalidRequest, "Message too long"));
            return serving();
        }
        // The caller must have handled the end of the input already: `std::get` throws on `End`.
        const auto& line = std::get<LineReader::Line>(next);
        return std::visit(platform::Overloaded{
                              [&](const rpc::Invalid& invalid) {
                                  output_.write(rpc::error_line(invalid.id, invalid.code, invalid.message));
                                  return serving();
                              },
                              [](const rpc::Response&) { return true; },
                              [&](const rpc::Notification& note) { return notified(note); },
                              [&](rpc::Request&& request) { return requested(std::move(request)); },
                          },
                          rpc::read_message(line.text));
    }

private:
    enum class Stage { AwaitingInitialize, AwaitingInitialized, Serving };

    bool notified(const rpc::Notification& note) {
        // While serving, notifications are accepted and have no effect. Before that, only
        // "notifications/initialized" straight after "initialize" is allowed; another one ends the
        // session without an answer, as notifications get none.
        if (serving()) return true;
        if (stage_ != Stage::AwaitingInitialized || note.method != "notifications/initialized") return false;
        stage_ = Stage::Serving;
        return true;
    }

    bool requested(rpc::Request&& request) {
        // Answered at each stage, even before "initialize", and without changing the stage.
        if (request.method == "ping") {
            output_.write(rpc::result_line(request.id, json::Value::object()));
            return true;
        }
        if (stage_ == Stage::AwaitingInitialize && request.method == "initialize") {
            initialize(std::move(request));
            return true;
        }
        // A second "initialize" while serving gets the error and the session goes on; a request
        // out of turn during the handshake gets the same error and ends it.
        if (!serving() || request.method == "initialize") {
            output_.write(rpc::error_line(request.id, rpc::kInvalidRequest, "Invalid Request"));
            return serving();
        }
        if (request.method == "tools/list") {
            output_.write(rpc::result_line(request.id, server_.list_tools()));
        } else if (request.method == "tools/call") {
            call(std::move(request));
        } else {
            output_.write(rpc::error_line(request.id, rpc::kMethodNotFound, request.method));
        }
        return true;
    }

    void initialize(rpc::Request&& request) {
        const json::Value& params = request.params;
        // Kept for the label of later tool calls. Only this member is moved out, so the protocol
        // version can still be read from `params` below.
        if (params["clientInfo"].is_object()) client_info_ = std::move(request.params["clientInfo"]);
        json::Value result = json::Value::object(4);
        result["protocolVersion"] = negotiated_revision(params["protocolVersion"]);
        const json::Value info = server_.get_info();
        for (const json::Member& member : json::members(info)) result[member.first] = member.second;
        output_.write(rpc::result_line(request.id, std::move(result)));
        stage_ = Stage::AwaitingInitialized;
    }

    // A null "arguments" counts as none.
    void call(rpc::Request&& request) {
        const json::Value& params = request.params;
        const json::Value& name = params["name"];
        const json::Value& given = params["arguments"];
        if (!params.is_object() || !name.is_string() || !(given.is_null() || given.is_object())) {
            output_.write(rpc::error_line(request.id, rpc::kInvalidParams, "Invalid params"));
            return;
        }
        json::Value arguments;
        // Moved through `request`, as `given` is const. `name` refers to another member and stays
        // valid for the call below.
        if (given.is_object()) arguments = std::move(request.params["arguments"]);
        // The answer holds the writer, not the session, and its own copy of the id, since it may
        // run after this request is gone.
        LineWriter* output = &output_;
        server_.call_tool(name.str(), std::move(arguments), client_label(client_info_),
                          [output, id = std::move(request.id)](json::Value result) {
                              output->write(rpc::result_line(id, std::move(result)));
                          });
    }

    McpServer& server_;
    LineWriter& output_;
    Stage stage_ = Stage::AwaitingInitialize;
    json::Value client_info_;  // null until the client sent it
};

}  // namespace

int serve_mcp(int input, int output, McpServer& server, std::size_t max_line) {
    LineReader reader(input, max_line);
    LineWriter writer(output);
    Session session(server, writer);
    for (;;) {
        LineReader::Next next = reader.next();
        if (std::holds_alternative<LineReader::End>(next)) break;
        if (!session.receive(std::move(next))) break;
    }
    // The answers of calls still running go out before the writer goes.
    server.stop();
    // Input that ends before the handshake is complete gives 1, like a message that broke it. Once
    // serving, only the end of the input leaves the loop, and the result is 0.
    return session.serving() ? 0 : 1;
}

}  // namespace bridge
