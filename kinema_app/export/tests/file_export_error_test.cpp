// File errors as the export shows them: what went wrong, without the paths they name.
#include "export/file_export_error.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace exports {
namespace {

using platform::FileError;

// The comparison is exact, so a path left in the text would fail the cases that carry one. Texts
// for system errors are taken from the standard library because their wording differs between
// platforms, while refusals have fixed wording and a message given to other() comes through
// unchanged.
TEST(FileExportError, ShowsWhatWentWrongWithoutThePath) {
    const struct {
        FileError error;
        std::string want;
    } cases[] = {
        {FileError::system_error(EACCES).with_path("/out/.k3J9aQ.tmp"),
         std::error_code(EACCES, std::generic_category()).message()},
        {FileError::system_error(ENOSPC), std::error_code(ENOSPC, std::generic_category()).message()},
        {FileError::refusal(FileError::Kind::TooManyTemporaries).with_path("/out"), "too many temporary files exist"},
        {FileError::refusal(FileError::Kind::TargetIsFolder), "the target is a folder"},
        {FileError::refusal(FileError::Kind::ReadOnly), "the file is read-only"},
        {FileError::other("the picture could not be encoded"), "the picture could not be encoded"},
    };
    // The full display of the error is printed only when a case fails, to tell which one it was.
    for (const auto& c : cases) EXPECT_EQ(file_export_error(c.error).text, c.want) << c.error.display();
}

}  // namespace
}  // namespace exports
