// Whether a path lies inside a folder, name by name.

#include "platform/path_within.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PathWithin, ComparesWholeNamesAndIgnoresATrailingSlash) {
    const struct {
        const char* path;
        const char* folder;
        bool within;
    } cases[] = {
        {"/a/b/c", "/a/b", true}, {"/a/b/c", "/a/b/", true}, {"/a/b", "/a/b", true},
        {"/a/bc", "/a/b", false}, {"/a", "/a/b", false},     {"a/b", "/a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(lies_within(c.path, c.folder), c.within) << c.path << " in " << c.folder;
}

}  // namespace
}  // namespace platform
