/*
 * Follows a PackageError through project_error_kind() and open_error_message() and checks both
 * results: the message for the user and the line that reaches the log. The message stays general
 * where a file is damaged, and the detail goes to the log instead. The captured log is one shared
 * instance, so each test empties it before its first case and again after each one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "document/open_error.hpp"

using namespace document;
using platform::testing::CapturedLog;
using platform::testing::LogLine;

// Refusals with a clear cause, such as another app's file, a newer version or too many entries,
// leave no log line. An unknown container, damage and a failed migration share one general
// message, so the log is where they differ.
TEST(OpenError, ShowsEachPackageErrorAsItsKindAndLogsTheDamagedOnes) {
    struct Row {
        PackageError error;
        std::string message;
        std::string logged;  // empty: nothing
    };
    const Row rows[] = {
        {PackageError::Io{platform::FileError::system_error(ENOENT)},
         "The project could not be opened. (No such file or directory)", ""},
        {PackageError::NotAContainer{}, "The project could not be opened.",
         "a project was refused: not a project file"},
        {PackageError::WrongFormat{"other", "kinema"}, "This file belongs to another app.", ""},
        {PackageError::TooNew{2}, "This project was saved by a newer version. Update the app to open it.", ""},
        {damaged("no manifest"), "The project could not be opened.", "a project was refused: damaged: no manifest"},
        {over_limit("200001 entries"), "The project is too large to open.", ""},
        {PackageError::Migration{1, "gone"}, "The project could not be opened.",
         "a project was refused: could not upgrade from format 1: gone"},
    };
    // Throws away whatever earlier tests logged; otherwise the first case would be compared with
    // their lines as well.
    CapturedLog::instance().take();
    for (const auto& r : rows) {
        // Has to run before the log is taken, because making the message is what writes the line.
        EXPECT_EQ(open_error_message(project_error_kind(r.error)), r.message) << r.error.display();
        // Stays empty for a case that logs nothing, so an unexpected line fails just as an absent
        // one does.
        std::vector<LogLine> expected;
        if (!r.logged.empty()) expected.push_back({platform::log::Level::Info, "kinema_app::document", r.logged});
        EXPECT_EQ(CapturedLog::instance().take(), expected) << r.error.display();
    }
}

// The text comes from the file: a log line holds it escaped and cut.
TEST(OpenError, LogsARefusedTextEscapedAndCut) {
    // The limit of 1000 bytes counts the 9 of the prefix, so 991 letters fit exactly and 992 lose
    // one and gain an ellipsis, which is added beyond the limit.
    const std::string cut_x = std::string(1000 - 9, 'x');  // after "damaged: "
    std::string cut_e;
    // With the prefix this makes 9 + 990 = 999 bytes. One more character would end at 1001, so the
    // cut falls back to 999 rather than split it.
    for (int i = 0; i < 495; ++i) cut_e += "é";  // 990 bytes: byte 1000 continues a character
    std::string e;
    for (int i = 0; i < 1000; ++i) e += "é";
    const struct {
        std::string text;
        std::string logged;
    } rows[] = {
        {"entry \"a\nb\x7f\x01\"", R"(damaged: entry \"a\nb\u{7f}\u{1}\")"},
        {std::string(991, 'x'), "damaged: " + cut_x},
        {std::string(992, 'x'), "damaged: " + cut_x + "…"},
        {e, "damaged: " + cut_e + "…"},
    };
    CapturedLog::instance().take();
    for (const auto& r : rows) {
        EXPECT_EQ(open_error_message(project_error_kind(damaged(r.text))), "The project could not be opened.");
        const std::vector<LogLine> expected{
            {platform::log::Level::Info, "kinema_app::document", "a project was refused: " + r.logged}};
        EXPECT_EQ(CapturedLog::instance().take(), expected) << r.text;
    }
}
