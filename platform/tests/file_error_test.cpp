/*
 * Checks that attaching a path to an error changes its displayed text and nothing else compared
 * here: the path follows in quotes, with quotes, backslashes and control characters escaped, while
 * the kind and the system code stay equal.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/file_error.hpp"

namespace {

using platform::FileError;

TEST(FileError, APathIsAttachedQuotedAndTheKindStays) {
    const struct {
        FileError error;
        const char* path;
        const char* text;
    } cases[] = {
        {FileError::system_error(ENOENT), "/a/.x7Qa2B.tmp", R"(No such file or directory at path "/a/.x7Qa2B.tmp")"},
        {FileError::refusal(FileError::Kind::TooManyTemporaries), "/my \"work\"\\\n\x01",
         R"(too many temporary files exist at path "/my \"work\"\\\n\u{1}")"},
        {FileError::other("damaged: bad part name A"), "/a/.x7Qa2B.tmp",
         R"(damaged: bad part name A at path "/a/.x7Qa2B.tmp")"},
    };
    for (const auto& c : cases) {
        // The path goes onto a copy, which leaves c.error untouched as the reference for the two
        // comparisons of kind and system.
        const FileError attached = FileError(c.error).with_path(c.path);
        EXPECT_EQ(attached.display(), c.text);
        EXPECT_EQ(attached.kind, c.error.kind);
        EXPECT_EQ(attached.system, c.error.system);
    }
}

}  // namespace
