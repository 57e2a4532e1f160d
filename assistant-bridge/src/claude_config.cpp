// Claude Desktop's JSON file: the members of the top level and of "mcpServers" as written,
// the program's member replaced, and both objects laid out anew.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bridge/config_edit.hpp"
#include "config_lookup.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"
#include "platform/json_writer.hpp"
#include "platform/utf8.hpp"

namespace bridge {

namespace {

namespace json = platform::json;

constexpr std::string_view kServersKey = "mcpServers";

bool json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skip_space(std::string_view text, std::size_t at) {
    while (at < text.size() && json_space(text[at])) ++at;
    return at;
}

// Past the closing quote of the string that opens at `at`.
std::size_t string_end(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        // The character after a backslash is skipped, so the inner quote of "a\"b" does not end
        // the string.
        if (text[at] == '\\') ++at;
        else if (text[at] == '"') return at + 1;
    }
    return text.size();
}

// Past the last character of the value that starts at `at`, in text the parser accepted.
std::size_t value_end(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    if (text[at] == '"') return string_end(text, at);
    if (text[at] == '{' || text[at] == '[') {
        std::size_t depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                // Strings are passed over whole: a bracket inside one must not change the depth.
                at = string_end(text, at);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            // For {"a":[1]} the depth goes 1, 2, 1, 0, and the value ends past the last brace.
            // Counting both bracket kinds together is enough because the parser has already
            // matched them.
            if ((c == '}' || c == ']') && --depth == 0) return at + 1;
            ++at;
        }
        return text.size();
    }
    while (at < text.size() && !json_space(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
    // A number, true, false or null has no closing mark, so it ends at white space, a comma or a
    // closing bracket.
    return at;
}

// Only the last member of each key, in its own place.
JsonMembers last_of_each_key(JsonMembers all) {
    std::vector<bool> kept(all.size(), false);
    std::unordered_set<std::string_view> seen;
    // Going backwards, the first insertion of a key is its last occurrence: a:1, b:2, a:3 keeps
    // b:2 and a:3. `seen` holds views into the strings of `all`, so nothing may be moved out until
    // this loop is done.
    for (std::size_t i = all.size(); i-- > 0;) kept[i] = seen.insert(all[i].first).second;
    JsonMembers members;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (kept[i]) members.push_back(std::move(all[i]));
    }
    return members;
}

JsonMembers::iterator find_member(JsonMembers& members, std::string_view key) {
    return std::find_if(members.begin(), members.end(), [key](const auto& member) { return member.first == key; });
}

// The value of `key` set to `value`: in its place, or appended.
void set_member(JsonMembers& members, std::string_view key, std::string value) {
    if (auto found = find_member(members, key); found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(std::string(key), std::move(value));
    }
}

struct ClaudeConfig {
    JsonMembers top;
    JsonMembers servers;  // empty when there is no "mcpServers"
};

// Reads in two steps: the top level first, then the text of the "mcpServers" value by the same
// function. A missing "mcpServers" leaves `servers` empty, while one that is not an object, such
// as null, is an error, so an edit never overwrites it.
tl::expected<ClaudeConfig, std::string> read_claude_config(std::string_view text) {
    auto top = read_json_members(text);
    if (!top) return tl::unexpected("not valid JSON settings (" + top.error() + ")");
    ClaudeConfig config{*std::move(top), {}};
    if (auto found = find_member(config.top, kServersKey); found != config.top.end()) {
        auto servers = read_json_members(found->second);
        if (!servers) return tl::unexpected(json::debug_quoted(kServersKey) + " is not an object");
        config.servers = *std::move(servers);
    }
    return config;
}

}  // namespace

json::Value mcp_server_value(const ServerEntry& entry) {
    json::Value value = json::Value::object(2);
    value["command"] = platform::utf8_lossy(entry.command.native());
    value["args"] = json::Value::array({"--mcp"});
    return value;
}

tl::expected<JsonMembers, std::string> read_json_members(std::string_view text) {
    // Blank text counts as an object without members, so an absent or empty file can be given its
    // first entry.
    if (skip_space(text, 0) == text.size()) return JsonMembers{};
    auto tree = json::parse(text);
    if (!tree) return tl::unexpected(tree.error().display());
    if (!tree->is_object()) return tl::unexpected(json::invalid_type(*tree, "a JSON object", {}).message);
    // The parser checked the text, so the members are found by their brackets and quotes,
    // in the order the tree holds their keys.
    JsonMembers all;
    all.reserve(tree->size());
    // Just past the opening brace.
    std::size_t at = skip_space(text, 0) + 1;
    for (const json::Member& member : json::members(*tree)) {
        // In {"a": 1, "b": 2} the first round starts at 1, passes the key to 4 and the colon to 6,
        // and the value ends at 7. The next round begins at the comma there. Each round must
        // consume exactly one member, or the later keys would be paired with the wrong values.
        at = skip_space(text, at);
        if (at < text.size() && text[at] == ',') at = skip_space(text, at + 1);
        at = skip_space(text, string_end(text, at));
        at = skip_space(text, at + 1);  // past ':'
        const std::size_t end = value_end(text, at);
        // The key comes from the tree, the value straight from the text, so the spacing and number
        // formats inside a value survive the edit.
        all.emplace_back(std::string(member.first.view()), std::string(text.substr(at, end - at)));
        at = end;
    }
    // Duplicates go only now, since the walk above needs every member to keep its position.
    return last_of_each_key(std::move(all));
}

// Values are put in verbatim, so they must already be valid JSON. `indentation` is that of the
// line the object starts on: with 2, members stand at four spaces and the closing brace at two.
// The opening brace gets none because it follows the key.
std::string write_json_members(const JsonMembers& members, int indentation) {
    if (members.empty()) return "{}";
    const std::string indent(std::size_t(std::max(indentation, 0)), ' ');
    std::string out = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += ",\n";
        out += indent;
        out += "  ";
        json::append_quoted(out, members[i].first);
        out += ": ";
        out += members[i].second;
    }
    out += '\n';
    out += indent;
    out += '}';
    return out;
}

// Gives an error when the present text cannot be read, no text when there is nothing to remove,
// and otherwise the whole new file. A null `entry` means removal.
ConfigEdit edit_claude_config(std::optional<std::string_view> present, std::string_view server_name,
                              const ServerEntry* entry) {
    auto config = read_claude_config(present.value_or(std::string_view()));
    if (!config) return tl::unexpected(std::move(config.error()));
    JsonMembers& servers = config->servers;
    if (entry) {
        // An existing entry is replaced as a whole, along with any other members it had.
        set_member(servers, server_name, json::dump(mcp_server_value(*entry)));
    } else {
        // Keys are unique once read, so at most one member goes.
        const auto found = find_member(servers, server_name);
        if (found == servers.end()) return std::optional<std::string>();
        servers.erase(found);
    }
    // The servers were read out as a copy, so they must be written back into the top level before
    // it is laid out. Removing the last server leaves "mcpServers" as {}.
    set_member(config->top, kServersKey, write_json_members(servers, 2));
    return write_json_members(config->top, 0) + "\n";
}

// Only a file that cannot be read is an error; a missing entry, or one whose command is not a
// string, gives no command.
CommandLookup claude_command(std::string_view text, std::string_view server_name) {
    auto config = read_claude_config(text);
    if (!config) return tl::unexpected(std::move(config.error()));
    const auto found = find_member(config->servers, server_name);
    if (found == config->servers.end()) return std::optional<std::string>();
    const auto value = json::parse(found->second);
    if (!value || !value->is_object() || !(*value)["command"].is_string()) return std::optional<std::string>();
    return std::string((*value)["command"].str());
}

}  // namespace bridge
