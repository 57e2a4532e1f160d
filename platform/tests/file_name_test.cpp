/*
 * Runs tables of paths and names through the two functions that cut out the last component and its
 * extension, with root, dot-only and slash-ended input among the rows.
 */
#include "platform/file_name.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FileName, LastComponentSkipsEmptyAndDotParts) {
    struct Case {
        std::string_view path, name;
    };
    // A "." part is skipped but ".." counts as a name: "films/intro.bkinema/./" steps back to the
    // file, "films/.." stops at "..".
    const Case cases[] = {
        {"/films/intro.bkinema", "intro.bkinema"},
        {"films//intro.bkinema//", "intro.bkinema"},
        {"films/intro.bkinema/./", "intro.bkinema"},
        {"intro", "intro"},
        {"/", ""},
        {"./", ""},
        {"", ""},
        {"films/..", ".."},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::last_component(c.path), c.name) << c.path;
}

TEST(FileName, ExtensionFollowsTheLastDotUnlessItLeads) {
    struct Case {
        std::string_view name, extension;
    };
    const Case cases[] = {
        {"intro.bkinema", "bkinema"}, {"a.tar.gz", "gz"}, {".hidden", ""}, {"..", ""}, {"note.", ""}, {"plain", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::name_extension(c.name), c.extension) << c.name;
}

}  // namespace
