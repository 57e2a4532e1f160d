/*
 * Turns a package error into one line of text, chosen by the kind it holds.
 */
#include "document/package_error.hpp"

#include <fmt/format.h>

#include "platform/overloaded.hpp"

namespace document {

std::string PackageError::display() const {
    // An I/O error gives its own message unprefixed, and the other kinds add their details to a
    // fixed phrase. A new kind needs its own case here, or the visit does not compile.
    return std::visit(
        platform::Overloaded{
            [](const Io& e) { return e.error.message; },
            [](const NotAContainer&) { return std::string("not a project file"); },
            [](const WrongFormat& e) { return fmt::format("a project file of {}, not {}", e.found, e.expected); },
            [](const TooNew& e) { return fmt::format("needs a newer version (format {})", e.needs); },
            [](const Damaged& e) { return fmt::format("damaged: {}", e.text); },
            [](const Limit& e) { return fmt::format("over a limit: {}", e.text); },
            [](const Migration& e) { return fmt::format("could not upgrade from format {}: {}", e.from, e.message); },
        },
        variant_);
}

}  // namespace document
