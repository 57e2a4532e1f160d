/*
 * Walks a value depth first and appends it to one string: arrays and objects with entries are
 * spread over lines, while scalars and empty containers go through dump_to and stay on the line
 * they start.
 */
#include "platform/json_pretty.hpp"

#include "platform/json_writer.hpp"

namespace platform::json {

namespace {

void new_line(std::string& out, std::size_t level) {
    out += '\n';
    // Two spaces per level, so an entry at level 2 is indented by 4.
    out.append(2 * level, ' ');
}

void write_pretty(const Value& v, std::size_t level, std::string& out) {
    if (v.is_array() && !v.empty()) {
        out += '[';
        bool first = true;
        for (const auto& item : v.items()) {
            if (!first) out += ',';
            first = false;
            new_line(out, level + 1);
            write_pretty(item, level + 1, out);
        }
        // The closing bracket goes back to the level of the line that opened it.
        new_line(out, level);
        out += ']';
    } else if (v.is_object() && !v.empty()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : members(v)) {
            if (!first) out += ',';
            first = false;
            new_line(out, level + 1);
            append_quoted(out, key);
            out += ": ";
            write_pretty(item, level + 1, out);
        }
        new_line(out, level);
        out += '}';
    } else {
        dump_to(v, out);
    }
}

}  // namespace

std::string dump_pretty(const Value& value) {
    std::string out;
    write_pretty(value, 0, out);
    return out;
}

}  // namespace platform::json
