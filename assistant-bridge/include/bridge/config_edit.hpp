#pragma once
// The edits of the assistants' configuration texts, apart from any file.
//
// Codex ("config.toml"): the entry is the table `mcp_servers.<server name>` holding exactly
// `command`, `args = ["--mcp"]` and `tool_timeout_sec = 900`. Every line that does not
// belong to the entry is kept byte for byte, but for carriage returns before line feeds
// outside multi-line strings, which are dropped. A missing `mcp_servers` is made implicitly
// (no header of its own); an inline `mcp_servers` gets the entry as an inline table.
//
// Claude Desktop ("claude_desktop_config.json"): the entry is the member <server name> of
// the top-level member "mcpServers", written compactly as {"command":…,"args":["--mcp"]}.
// Every other member keeps its value text byte for byte; the two objects are laid out
// anew, two spaces per level, with a final line feed.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/registration.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace bridge {

// The new text; none when the text needs no change; or the reason it cannot be edited.
using ConfigEdit = tl::expected<std::optional<std::string>, std::string>;

// `present`: the file's text, none for a missing file. `entry` adds or replaces the entry;
// null removes it.
[[nodiscard]] ConfigEdit edit_codex_config(std::optional<std::string_view> present, std::string_view server_name,
                                           const ServerEntry* entry);
// The server's entry in an MCP client's "mcpServers": {"command": …, "args": ["--mcp"]}.
platform::json::Value mcp_server_value(const ServerEntry& entry);

[[nodiscard]] ConfigEdit edit_claude_config(std::optional<std::string_view> present, std::string_view server_name,
                                            const ServerEntry* entry);

// The members of one JSON object, in order: each key (decoded) with its value's text
// exactly as written, from its first character to its last.
using JsonMembers = std::vector<std::pair<std::string, std::string>>;

// Empty or white-space text reads as an object without members. A key given more than
// once keeps only its last member, in that member's place.
[[nodiscard]] tl::expected<JsonMembers, std::string> read_json_members(std::string_view text);

// "{}" without members; otherwise "{", one line per member indented by `indentation` + 2
// spaces ("key": value), the lines joined by "," and a line feed, then a line feed,
// `indentation` spaces and "}".
std::string write_json_members(const JsonMembers& members, int indentation);

}  // namespace bridge
