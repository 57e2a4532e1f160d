/*
 * Runs guides_by_section over a table of small lists and compares the ids of the result, which is
 * enough to show both order and completeness.
 */
#include "shell/learn/guides_by_section.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell::learn {
namespace {

Guide in(std::string id, std::optional<std::string> section) {
    Guide guide;
    guide.id = std::move(id);
    guide.section = std::move(section);
    return guide;
}

std::vector<std::string> ids_of(const std::vector<Guide>& guides) {
    std::vector<std::string> ids;
    for (const Guide& guide : guides) ids.push_back(guide.id);
    return ids;
}

TEST(GuidesBySectionTest, UnsectionedGuidesLeadThenSectionsByTheirFirstGuide) {
    // In the first case A and D have no section and lead; X is first seen at B and Y at C, so E
    // moves ahead of C to join B.
    const struct {
        std::vector<Guide> guides;
        std::vector<std::string> ids;
    } cases[] = {
        {{in("A", std::nullopt), in("B", "X"), in("C", "Y"), in("D", std::nullopt), in("E", "X")},
         {"A", "D", "B", "E", "C"}},
        {{in("t1", "Text"), in("s1", "Shapes"), in("u1", std::nullopt), in("t2", "Text")}, {"u1", "t1", "t2", "s1"}},
        // A section named "" is a section, not the lack of one.
        {{in("e", ""), in("n", std::nullopt)}, {"n", "e"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // The cases have no names, so a failure is told apart by its expected ids.
        SCOPED_TRACE(::testing::PrintToString(c.ids));
        EXPECT_EQ(ids_of(guides_by_section(c.guides)), c.ids);
    }
}

}  // namespace
}  // namespace shell::learn
