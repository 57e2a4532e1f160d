/*
 * Checks the conversion between file URLs and local paths in both directions. Reading a URL
 * accepts no host or localhost in any case, decodes percent escapes to raw bytes, and gives either
 * a path or an error whose text is compared. Writing escapes the bytes that would read differently
 * in a URL, so the last test feeds its output back to the reader and expects the same path.
 */
#include "platform/file_url.hpp"

#include <gtest/gtest.h>

#include <string>

#include "expected_matchers.hpp"

namespace platform {
namespace {

using platform::testing::FailsWith;

TEST(FileUrl, GivesThePathOfALocalFileUrl) {
    struct Row {
        const char* url;
        std::string path;
    };
    // A percent sign without two hex digits behind it stays as text, and decoding resumes right
    // after it: in "/%%41" the first % is kept and %41 becomes A.
    const Row rows[] = {
        {"file:///x", "/x"},
        {"file://localhost/x", "/x"},
        {"file://LocalHost/x", "/x"},
        {"file:///a%20b.png", "/a b.png"},
        {"file:///%c3%A9", "/\xc3\xa9"},
        {"file:///%FF", "/\xff"},  // not UTF-8, kept as the byte
        {"file:///100%", "/100%"},
        {"file:///a%2", "/a%2"},
        {"file:///a%zz%41", "/a%zzA"},
        {"file:///%%41", "/%A"},
        {"file:///a%2fb", "/a/b"},
    };
    for (const Row& r : rows) {
        const auto path = path_of_file_url(r.url);
        ASSERT_TRUE(path) << r.url << ": " << path.error().display();
        EXPECT_EQ(*path, r.path) << r.url;
    }
}

TEST(FileUrl, RefusesWhatNamesNoLocalPath) {
    struct Row {
        std::string url;
        const char* error;
    };
    // The explicit length of 11 keeps the raw NUL and the b behind it; built from the bare
    // literal, the string would end at "a".
    const Row rows[] = {
        {"file://host/x", "the file URL names another computer"},
        {"file://localhost.example/x", "the file URL names another computer"},
        {"file:///a%00b", "the file URL holds a NUL byte"},
        {std::string("file:///a\0b", 11), "the file URL holds a NUL byte"},
        {"https://example.com/x", "the URL is not a file URL"},
        {"FILE:///x", "the URL is not a file URL"},
        {"/plain/path", "the URL is not a file URL"},
        {"file://localhost", "the file URL names no path"},
    };
    for (const Row& r : rows) EXPECT_THAT(path_of_file_url(r.url), FailsWith(r.error)) << r.url;
}

TEST(FileUrl, EscapesEveryByteAPathCouldBeMisreadBy) {
    EXPECT_EQ(file_url_of_path("/a b/%41#?\n\xff~x.png"), "file:///a%20b/%2541%23%3f%0a%ff~x.png");
    // The "%00" in the second path is plain text: its % is written as %25, so reading gives the
    // three characters back instead of refusing a NUL.
    for (const std::string path : {"/home/a/b c", "/\xff\xfe/%00/x%2", "/a\nb/?#&"}) {
        EXPECT_EQ(path_of_file_url(file_url_of_path(path)), path) << path;
    }
}

}  // namespace
}  // namespace platform
