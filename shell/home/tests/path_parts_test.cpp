/*
 * Runs path_parts over a table of paths and compares the folder, the folder's own name and the
 * file name it returns.
 */
#include "shell/home/path_parts.hpp"

#include <gtest/gtest.h>

namespace shell::home {
namespace {

TEST(PathPartsTest, SplitsByComponents) {
    // `folder_name` is the last component of `folder`, so it is empty for "/", for "." and when
    // there is no folder. Doubled slashes, inner dots and trailing separators vanish from the
    // results.
    const struct {
        std::string_view path;
        PathParts parts;
    } cases[] = {
        {"/Users/a/Intro.bkinema", {"/Users/a", "a", "Intro.bkinema"}},
        {"My Films//intro.bkinema/", {"My Films", "My Films", "intro.bkinema"}},
        {"/a/./b//c.png/.", {"/a/b", "b", "c.png"}},
        {"/top.bkinema", {"/", "", "top.bkinema"}},
        {"./here.bkinema", {".", "", "here.bkinema"}},
        {"Loose.bkinema", {"", "", "Loose.bkinema"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const PathParts parts = path_parts(c.path);
        EXPECT_EQ(parts.folder, c.parts.folder);
        EXPECT_EQ(parts.folder_name, c.parts.folder_name);
        EXPECT_EQ(parts.name, c.parts.name);
    }
}

}  // namespace
}  // namespace shell::home
