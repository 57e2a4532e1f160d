/*
 * Turns a Value tree into compact JSON text, with no spaces or line breaks. The tree is walked
 * depth first and every part is appended to one string, so a nested value needs no temporary of
 * its own. Strings and object keys go through the same escaping, while numbers are handed to the
 * shared number formatters. Nesting in the value becomes recursion in the code, so stack use grows
 * with depth.
 */
#include <cmath>

#include "platform/hex.hpp"
#include "platform/json.hpp"
#include "platform/number_text.hpp"
#include "platform/utf8.hpp"

namespace platform::json {

namespace {

// Printable ASCII other than the quote and the backslash: copied as it stands.
constexpr bool plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

}  // namespace

// A byte that starts no well-formed UTF-8 sequence is written as U+FFFD, so that what
// is written can always be parsed again.
void append_quoted(std::string& out, std::string_view s) {
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        // Plain bytes are gathered into a run and appended in one go; only the byte that ends a
        // run is looked at singly. For `ab"c` the run `ab` is copied, then the quote is escaped,
        // then the run `c` ends the loop.
        std::size_t run = i;
        while (run < s.size() && plain(static_cast<unsigned char>(s[run]))) ++run;
        out.append(s.data() + i, run - i);
        if (run == s.size()) break;
        i = run;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kLowerHexDigits[c >> 4];
                    out += kLowerHexDigits[c & 0xF];
                } else if (const std::size_t n = utf8_sequence_length(s, i); n == 0) {
                    append_utf8(out, 0xFFFD);
                } else {
                    out.append(s.data() + i, n);
                    // The `++i` below covers the last byte of the sequence. A malformed byte skips
                    // this step, so only that one byte is replaced and scanning resumes right
                    // after it.
                    i += n - 1;
                }
        }
        ++i;
    }
    out += '"';
}

// Appends to `out` without clearing it, which is what lets the recursive calls build one text.
void dump_to(const Value& v, std::string& out) {
    using T = Value::Type;
    switch (v.type()) {
        case T::Null: out += "null"; return;
        case T::Boolean: out += v.get<bool>() ? "true" : "false"; return;
        case T::Unsigned: append_integer(out, static_cast<unsigned long long>(v.get<std::uint64_t>())); return;
        case T::Signed: append_integer(out, static_cast<long long>(v.get<std::int64_t>())); return;
        case T::Float: {
            double d = v.get<double>();
            if (std::isfinite(d)) {
                append_json_number(out, d);
            } else {
                // JSON has no spelling for NaN or the infinities, so they become null and don't
                // read back as numbers.
                out += "null";
            }
            return;
        }
        case T::String: append_quoted(out, v.str()); return;
        case T::Array: {
            out += '[';
            bool first = true;
            for (const auto& item : v.items()) {
                if (!first) out += ',';
                first = false;
                dump_to(item, out);
            }
            out += ']';
            return;
        }
        case T::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : members(v)) {
                if (!first) out += ',';
                first = false;
                append_quoted(out, key);
                out += ':';
                dump_to(item, out);
            }
            out += '}';
            return;
        }
    }
}

std::string dump(const Value& value) {
    std::string out;
    dump_to(value, out);
    return out;
}

}  // namespace platform::json
