#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "document/open_error.hpp"

using namespace document;
using platform::testing::CapturedLog;
using platform::testing::LogLine;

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
    CapturedLog::instance().take();
    for (const auto& r : rows) {
        EXPECT_EQ(open_error_message(project_error_kind(r.error)), r.message) << r.error.display();
        std::vector<LogLine> expected;
        if (!r.logged.empty()) expected.push_back({platform::log::Level::Info, "kinema_app::document", r.logged});
        EXPECT_EQ(CapturedLog::instance().take(), expected) << r.error.display();
    }
}
