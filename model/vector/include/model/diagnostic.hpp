#pragma once
// The diagnostic text form of records, for logs and failure reports (never read back):
// `Name { field: value, ... }`, or one field a line in the multi-line form.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace model {

// The name of code `v` among `names`, or "?" for a code past them (for diagnostic texts).
template <class E>
constexpr std::string_view name_or_unknown(std::span<const std::string_view> names, E v) {
    const auto i = static_cast<std::size_t>(v);
    return i < names.size() ? names[i] : std::string_view("?");
}

class DiagnosticRecord {
public:
    DiagnosticRecord(std::string_view name, bool multiline);

    // `value` is already in diagnostic form; a nested record's later lines are indented.
    DiagnosticRecord& field(std::string_view name, std::string_view value);
    std::string finish();

private:
    std::string out_;
    bool multiline_;
    std::size_t fields_ = 0;
};

// A text between double quotes, with quotes, backslashes and control characters escaped.
std::string diagnostic_quoted(std::string_view text);

}  // namespace model
