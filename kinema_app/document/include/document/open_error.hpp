#pragma once
// What the user is told when a project does not open: one of five kinds, each with its
// text.

#include <cstdint>
#include <string>

#include "document/package_error.hpp"

namespace document {

struct OpenError {
    enum class Kind : std::uint8_t { Damaged, Newer, OtherApp, TooLarge, Unreadable };
    Kind kind = Kind::Damaged;
    std::string text;  // Unreadable only: the I/O error's text
    bool operator==(const OpenError&) const = default;
};

// The kind a package error is shown as: an I/O error is unreadable with its text, another
// format word or kind word belongs to another app, a newer format needs a newer version,
// a broken limit is too large, and everything else is damaged. Damaged ones are first
// logged at info level as "a project was refused: {}" with the error's text.
OpenError project_error_kind(const PackageError& error);

// The kind as a log line names it: "Damaged", "Newer", "OtherApp", "TooLarge", or
// "Unreadable" with its text quoted in parentheses: Unreadable("No such file or directory").
std::string open_error_name(const OpenError& error);

// The text shown to the user, in the UI language in force.
std::string open_error_message(const OpenError& error);

}  // namespace document
