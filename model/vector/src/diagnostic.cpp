/*
 * Builds the text of one record: the constructor puts down the name, each field() call appends to
 * the same string, and finish() closes the brace and moves the string out, so it comes last in the
 * chain.
 */
#include "model/diagnostic.hpp"

#include "platform/json_read.hpp"

namespace model {

DiagnosticRecord::DiagnosticRecord(std::string_view name, bool multiline) : out_(name), multiline_(multiline) {}

// The field count picks the opening " {" or a comma. In multi-line form each newline inside a
// value gets four more spaces, so a nested record's text shifts right one level each time it is
// embedded.
DiagnosticRecord& DiagnosticRecord::field(std::string_view name, std::string_view value) {
    out_ += fields_++ == 0 ? " {" : ",";
    out_ += multiline_ ? "\n    " : " ";
    out_ += name;
    out_ += ": ";
    for (char c : value) {
        out_ += c;
        if (c == '\n' && multiline_) out_ += "    ";
    }
    return *this;
}

std::string DiagnosticRecord::finish() {
    if (fields_ > 0) out_ += multiline_ ? ",\n}" : " }";
    return std::move(out_);
}

std::string diagnostic_quoted(std::string_view text) { return platform::json::debug_quoted(text); }

}  // namespace model
