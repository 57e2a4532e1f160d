/*
 * Builds readable text for records, one field at a time, and quotes strings for it. A record
 * starts as its bare name; the first field opens the brace and finish closes it, so a record
 * without fields stays a bare name.
 */
#include "model/diagnostic.hpp"

#include <fmt/format.h>

namespace model {

DiagnosticRecord::DiagnosticRecord(std::string_view name, bool multiline)
    : out_(name), multiline_(multiline) {}

DiagnosticRecord& DiagnosticRecord::field(std::string_view name, std::string_view value) {
    out_ += fields_++ == 0 ? " {" : ",";
    out_ += multiline_ ? "\n    " : " ";
    out_ += name;
    out_ += ": ";
    for (char c : value) {
        out_ += c;
        // Indents the lines of a nested value by one more level, so depth adds up as records are
        // placed inside each other.
        if (c == '\n' && multiline_) out_ += "    ";
    }
    return *this;
}

std::string DiagnosticRecord::finish() {
    if (fields_ > 0) out_ += multiline_ ? ",\n}" : " }";
    // Moves the text out, so finish is the last call on a record.
    return std::move(out_);
}

std::string diagnostic_quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace model
