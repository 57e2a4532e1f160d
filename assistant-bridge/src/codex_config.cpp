// Codex's TOML file: toml++ reads it, and the edit cuts and inserts whole statements found
// by the layout scanner, so that everything else stays as written.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "bridge/config_edit.hpp"
#include "config_lookup.hpp"
#include "platform/utf8.hpp"
#include "toml_layout.hpp"

namespace bridge {

namespace {

using toml_layout::KeyPath;
using toml_layout::Layout;
using toml_layout::Span;
using toml_layout::Statement;

constexpr std::string_view kServersKey = "mcp_servers";
// A text that the layout scanner cannot follow, or an edit that would not read back.
constexpr std::string_view kNotEditable = "the settings could not be edited safely";

// The deepest keys may nest tables: the parser nests a table per key segment and frees them
// recursively, so deeper keys could run the stack out.
constexpr std::size_t kMostKeySegments = 128;

bool is_bare_key_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Where the string opening at `at` (a quote) ends, past its closing quote; the text's end when
// it does not close.
std::size_t string_end(std::string_view text, std::size_t at) {
    const char quote = text[at];
    const bool multiline = text.substr(at, 3) == std::string(3, quote);
    const std::string_view close = multiline ? text.substr(at, 3) : text.substr(at, 1);
    for (std::size_t i = at + close.size(); i < text.size(); ++i) {
        if (quote == '"' && text[i] == '\\') {
            ++i;
        } else if (!multiline && text[i] == '\n') {
            return i;
        } else if (text.substr(i, close.size()) == close) {
            return i + close.size();
        }
    }
    return text.size();
}

// How deep the text's keys nest tables, found without parsing it: the dotted segments of a
// key (bare words or strings), on top of its table header's and of the inline tables and
// arrays it stands in. Numbers, dates and text count no deeper than the key they belong to.
std::size_t deepest_key_nesting(std::string_view text) {
    std::size_t deepest = 0, chain = 0, key_chain = 0, header = 0, open_sum = 0;
    std::vector<std::size_t> open;  // the key chain at each open inline table or array
    bool after_segment = false, after_dot = false, line_start = true, in_header = false;
    const auto segment = [&] {
        chain = after_dot ? chain + 1 : 1;
        deepest = std::max(deepest, header + open_sum + chain);
        after_segment = true;
        after_dot = false;
        line_start = false;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = string_end(text, i);
            segment();
            continue;
        }
        if (is_bare_key_char(c)) {
            while (i < text.size() && is_bare_key_char(text[i])) ++i;
            segment();
            continue;
        }
        ++i;
        if (c == ' ' || c == '\t') continue;
        if (c == '.' && after_segment) {
            after_segment = false;
            after_dot = true;
            continue;
        }
        if (c == '[' && line_start && open.empty()) {
            in_header = true;
            header = 0;
        } else if (c == ']' && in_header) {
            in_header = false;
            header = chain;
        } else if (c == '=') {
            key_chain = chain;
        } else if (c == '{' || c == '[') {
            open.push_back(key_chain);
            open_sum += key_chain;
            key_chain = 0;
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open_sum -= open.back();
            open.pop_back();
        } else if (c == '#') {
            i = std::min(text.find('\n', i), text.size());
        }
        line_start = c == '\n' || (line_start && c == '\r');
        if (c == '\n') key_chain = 0;
        after_segment = after_dot = false;
        chain = 0;
    }
    return deepest;
}

tl::expected<toml::table, std::string> parse_settings(std::string_view text) {
    if (deepest_key_nesting(text) > kMostKeySegments) {
        return tl::unexpected("not valid TOML settings (keys nested deeper than " + std::to_string(kMostKeySegments) +
                              " levels)");
    }
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        const toml::source_position at = error.source().begin;
        return tl::unexpected("not valid TOML settings (" + std::string(error.description()) + " at line " +
                              std::to_string(at.line) + " column " + std::to_string(at.column) + ")");
    }
}

bool starts_with(const KeyPath& path, const KeyPath& prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// Whether `table` followed by `key` starts with `prefix`, without joining them.
bool joined_starts_with(const KeyPath& table, const KeyPath& key, const KeyPath& prefix) {
    if (table.size() + key.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const std::string& part = i < table.size() ? table[i] : key[i - table.size()];
        if (part != prefix[i]) return false;
    }
    return true;
}

bool is_header(const Statement& s) { return s.kind == Statement::Kind::Table || s.kind == Statement::Kind::ArrayTable; }

std::string command_text(const ServerEntry& entry) {
    return toml_layout::string_text(platform::utf8_lossy(entry.command.native()));
}

std::string entry_table(std::string_view name, const ServerEntry& entry) {
    return "[" + toml_layout::key_text(kServersKey) + "." + toml_layout::key_text(name) +
           "]\ncommand = " + command_text(entry) + "\nargs = [\"--mcp\"]\ntool_timeout_sec = 900\n";
}

std::string entry_inline(std::string_view name, const ServerEntry& entry) {
    return toml_layout::key_text(name) + " = { command = " + command_text(entry) +
           ", args = [\"--mcp\"], tool_timeout_sec = 900 }";
}

// A span of the old text replaced by `text`; an insertion `set_apart` starts on a line of
// its own after an empty line.
struct Cut {
    Span span;
    std::string text;
    bool set_apart = false;
};

// The kept text, carriage returns before line feeds dropped outside multi-line strings.
void append_kept(std::string& out, std::string_view text, Span span, const std::vector<Span>& strings) {
    auto string = std::lower_bound(strings.begin(), strings.end(), span.begin,
                                   [](const Span& s, std::size_t at) { return s.end <= at; });
    for (std::size_t at = span.begin; at < span.end; ++at) {
        while (string != strings.end() && string->end <= at) ++string;
        const bool in_string = string != strings.end() && string->begin <= at;
        if (!in_string && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
        out += text[at];
    }
}

std::string apply(std::string_view text, std::vector<Cut> cuts, const Layout& layout) {
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.span.begin < b.span.begin; });
    std::string out;
    out.reserve(text.size() + 256);
    std::size_t at = 0;
    for (const Cut& cut : cuts) {
        append_kept(out, text, {at, cut.span.begin}, layout.multiline_strings);
        if (cut.set_apart && !out.empty()) {
            if (out.back() != '\n') out += '\n';
            if (out.size() < 2 || out[out.size() - 2] != '\n') out += '\n';
        }
        out += cut.text;
        at = cut.span.end;
    }
    append_kept(out, text, {at, text.size()}, layout.multiline_strings);
    return out;
}

// Past the last key-value of the section that the header at `header` opens; past the
// header when it holds none.
std::size_t section_end(const std::vector<Statement>& statements, std::size_t header) {
    std::size_t end = statements[header].lines.end;
    for (std::size_t i = header + 1; i < statements.size() && !is_header(statements[i]); ++i) {
        if (statements[i].kind == Statement::Kind::KeyValue) end = statements[i].lines.end;
    }
    return end;
}

// Where the empty lines just before statement `i` begin.
std::size_t after_blank_lines_before(const std::vector<Statement>& statements, std::size_t i) {
    while (i > 0 && statements[i - 1].kind == Statement::Kind::Blank) --i;
    return statements[i].lines.begin;
}

// `mcp_servers` as tables and dotted keys: every statement of the entry goes; a new entry
// takes the place of its first table, or follows the last table of `mcp_servers`, or ends
// the text.
std::vector<Cut> table_cuts(std::string_view text, const Layout& layout, std::string_view name,
                            const ServerEntry* entry) {
    const KeyPath servers{std::string(kServersKey)};
    const KeyPath entry_key{std::string(kServersKey), std::string(name)};
    const std::vector<Statement>& statements = layout.statements;
    std::vector<Cut> cuts;
    bool replaced = false;
    std::size_t after_servers = text.size();
    bool servers_seen = false;
    KeyPath table;
    bool in_entry = false;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const Statement& s = statements[i];
        if (is_header(s)) {
            table = s.key;
            in_entry = starts_with(table, entry_key);
            if (in_entry) {
                const std::size_t end = section_end(statements, i);
                if (entry && !replaced) {
                    cuts.push_back({{s.lines.begin, end}, entry_table(name, *entry)});
                    replaced = true;
                } else {
                    cuts.push_back({{after_blank_lines_before(statements, i), end}, {}});
                }
            }
            if (starts_with(table, servers)) {
                after_servers = section_end(statements, i);
                servers_seen = true;
            }
        } else if (s.kind == Statement::Kind::KeyValue && !in_entry && joined_starts_with(table, s.key, entry_key)) {
            cuts.push_back({s.lines, {}});
        }
    }
    if (entry && !replaced) {
        const std::size_t at = servers_seen ? after_servers : text.size();
        cuts.push_back({{at, at}, entry_table(name, *entry), true});
    }
    return cuts;
}

// An inline `mcp_servers`: its members are written again around the entry, which takes the
// place of its first member or comes last.
tl::expected<std::vector<Cut>, std::string> inline_cuts(std::string_view text, const Layout& layout,
                                                        std::string_view name, const ServerEntry* entry) {
    const KeyPath servers{std::string(kServersKey)};
    const auto statement = std::find_if(layout.statements.begin(), layout.statements.end(), [&](const Statement& s) {
        return is_header(s) || (s.kind == Statement::Kind::KeyValue && s.key == servers);
    });
    if (statement == layout.statements.end() || statement->kind != Statement::Kind::KeyValue) {
        return tl::unexpected(std::string(kNotEditable));
    }
    const auto members = toml_layout::inline_members(text, statement->value.begin);
    if (!members) return tl::unexpected(std::string(kNotEditable));
    std::vector<std::string> kept;
    bool replaced = false;
    for (const toml_layout::InlineMember& member : *members) {
        if (!member.key.empty() && member.key.front() == name) {
            if (entry && !replaced) kept.push_back(entry_inline(name, *entry));
            replaced = true;
        } else {
            kept.emplace_back(text.substr(member.text.begin, member.text.end - member.text.begin));
        }
    }
    if (entry && !replaced) kept.push_back(entry_inline(name, *entry));
    std::string value = "{}";
    if (!kept.empty()) {
        value = "{ ";
        for (std::size_t i = 0; i < kept.size(); ++i) value += (i > 0 ? ", " : "") + kept[i];
        value += " }";
    }
    return std::vector<Cut>{{statement->value, std::move(value)}};
}

// Whether the edited text reads as the edit meant: the entry's command in place, or no
// entry.
bool reads_back(std::string_view edited, std::string_view name, const ServerEntry* entry) {
    const auto settings = parse_settings(edited);
    if (!settings) return false;
    const toml::node_view<const toml::node> found = (*settings)[kServersKey][name];
    if (!entry) return !found;
    return found.is_table() && found["command"].value<std::string>() == platform::utf8_lossy(entry->command.native());
}

}  // namespace

ConfigEdit edit_codex_config(std::optional<std::string_view> present, std::string_view server_name,
                             const ServerEntry* entry) {
    const std::string_view text = present.value_or(std::string_view());
    const auto settings = parse_settings(text);
    if (!settings) return tl::unexpected(settings.error());
    const toml::node* servers = settings->get(kServersKey);
    if (!servers && !entry) return std::optional<std::string>();
    if (servers && !servers->is_table()) return tl::unexpected(std::string("\"mcp_servers\" is not a table"));
    if (!entry && !servers->as_table()->contains(server_name)) return std::optional<std::string>();

    const auto layout = toml_layout::scan(text);
    if (!layout) return tl::unexpected(std::string(kNotEditable));
    std::vector<Cut> cuts;
    if (servers && servers->as_table()->is_inline()) {
        auto made = inline_cuts(text, *layout, server_name, entry);
        if (!made) return tl::unexpected(std::move(made.error()));
        cuts = *std::move(made);
    } else {
        cuts = table_cuts(text, *layout, server_name, entry);
    }
    std::string edited = apply(text, std::move(cuts), *layout);
    // The scanner follows the text without checking it; an edit it got wrong is never kept.
    if (!reads_back(edited, server_name, entry)) {
        return tl::unexpected(std::string(kNotEditable));
    }
    return edited;
}

CommandLookup codex_command(std::string_view text, std::string_view server_name) {
    const auto settings = parse_settings(text);
    if (!settings) return tl::unexpected(settings.error());
    return (*settings)[kServersKey][server_name]["command"].value<std::string>();
}

}  // namespace bridge
