#include "document/open_error.hpp"

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "document/log_target.hpp"
#include "platform/json_read.hpp"
#include "platform/log.hpp"
#include "platform/overloaded.hpp"
#include "platform/utf8.hpp"

namespace document {

namespace {

using Kind = OpenError::Kind;

// The texts by kind; the unreadable one is a pattern for the damaged text and the cause.
constexpr std::array<std::string_view, 5> kTexts = {
    "The project could not be opened.",
    "This project was saved by a newer version. Update the app to open it.",
    "This file belongs to another app.",
    "The project is too large to open.",
    "{} ({})",
};
static_assert(kTexts.size() == static_cast<std::size_t>(Kind::Unreadable) + 1);

std::string_view text_of(Kind kind) { return kTexts[static_cast<std::size_t>(kind)]; }

// The most bytes of a refused package's text that a log line holds.
constexpr std::size_t kMostLoggedBytes = 1000;

// A text made from a file's bytes, as a log line holds it: control characters escaped,
// and cut at a character boundary after kMostLoggedBytes bytes, marked with "…".
std::string loggable(std::string_view text) {
    if (text.size() <= kMostLoggedBytes) return platform::json::debug_escaped(text);
    std::size_t cut = kMostLoggedBytes;
    while (cut > 0 && platform::is_utf8_continuation(text[cut])) --cut;
    return platform::json::debug_escaped(text.substr(0, cut)) + "…";
}

OpenError refused(const PackageError& error) {
    platform::log::write(platform::log::Level::Info, kLogTarget,
                         fmt::format("a project was refused: {}", loggable(error.display())));
    return {Kind::Damaged, {}};
}

}  // namespace

OpenError project_error_kind(const PackageError& error) {
    return std::visit(platform::Overloaded{
                          [](const PackageError::Io& e) {
                              return OpenError{Kind::Unreadable, e.error.message};
                          },
                          [](const PackageError::WrongFormat&) {
                              return OpenError{Kind::OtherApp, {}};
                          },
                          [](const PackageError::TooNew&) {
                              return OpenError{Kind::Newer, {}};
                          },
                          [](const PackageError::Limit&) {
                              return OpenError{Kind::TooLarge, {}};
                          },
                          [&](const PackageError::NotAContainer&) { return refused(error); },
                          [&](const PackageError::Damaged&) { return refused(error); },
                          [&](const PackageError::Migration&) { return refused(error); },
                      },
                      error.variant());
}

std::string open_error_message(const OpenError& error) {
    if (error.kind == Kind::Unreadable) {
        return fmt::format(fmt::runtime(text_of(Kind::Unreadable)), text_of(Kind::Damaged), error.text);
    }
    return std::string(text_of(error.kind));
}

}  // namespace document
