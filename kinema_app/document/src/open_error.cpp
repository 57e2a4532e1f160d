/*
 * Turns a failure to open a project into an OpenError, and an OpenError into a name or a message
 * for the user. project_error_kind sorts the package errors into a few kinds; the other two
 * functions switch on that kind. Unreadable is the one kind given a text, the system's own reason,
 * and both the name and the message include it. The remaining details of a damaged project go to
 * the log and not into the result.
 */
#include "document/open_error.hpp"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "document/log_target.hpp"
#include "loggable.hpp"
#include "model/ui_strings.hpp"
#include "platform/json_read.hpp"
#include "platform/log.hpp"
#include "platform/overloaded.hpp"
#include "platform/utf8.hpp"

namespace document {

namespace {

using Kind = OpenError::Kind;
using model::UiRow;

// Shared by the three errors that count as damage. The error's wording passes through loggable
// first, as it may quote the file, so the log line is escaped and bounded in length.
OpenError refused(const PackageError& error) {
    platform::log::write(platform::log::Level::Info, kLogTarget,
                         fmt::format("a project was refused: {}", loggable(error.display())));
    return {Kind::Damaged, {}};
}

}  // namespace

OpenError project_error_kind(const PackageError& error) {
    // There is no catch-all handler, so a new alternative of PackageError does not compile until
    // it is given a kind here.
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

std::string open_error_name(const OpenError& error) {
    switch (error.kind) {
        case Kind::Damaged: return "Damaged";
        case Kind::Newer: return "Newer";
        case Kind::OtherApp: return "OtherApp";
        case Kind::TooLarge: return "TooLarge";
        // The reason is quoted and escaped here, whereas open_error_message puts it in as it is.
        case Kind::Unreadable: return fmt::format("Unreadable({})", platform::json::debug_quoted(error.text));
    }
    // Reached when the kind holds a value outside the enumerators; it is then treated as damage,
    // as in open_error_message.
    return "Damaged";
}

std::string open_error_message(const OpenError& error) {
    const model::UiStrings& texts = model::ui_strings();
    switch (error.kind) {
        case Kind::Damaged: return std::string(texts.text(UiRow::ProjectNotOpened));
        case Kind::Newer: return std::string(texts.text(UiRow::ProjectTooNew));
        case Kind::OtherApp: return std::string(texts.text(UiRow::OtherAppsFile));
        case Kind::TooLarge: return std::string(texts.text(UiRow::ProjectTooLarge));
        case Kind::Unreadable: return fmt::format("{} ({})", texts.text(UiRow::ProjectNotOpened), error.text);
    }
    return std::string(texts.text(UiRow::ProjectNotOpened));
}

}  // namespace document
