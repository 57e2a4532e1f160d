/*
 * Checks group_guides on a list that mixes two sections with guides that have none.
 */
#include "shell/learn/guide.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell::learn {
namespace {

Guide in(std::optional<std::string> section) {
    Guide guide;
    guide.section = std::move(section);
    return guide;
}

TEST(GuideTest, UngroupedGuidesLeadThenSectionsByTheirFirstGuide) {
    const std::vector<Guide> guides{in("Text"), in(std::nullopt), in("Shapes"),
                                    in("Text"), in(std::nullopt), in("Shapes")};
    const std::vector<GuideGroup> groups = group_guides(guides);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].section, std::nullopt);
    // Groups hold positions in the input list. The first guide without a section stands at 1,
    // after "Text" at 0, yet its group leads.
    EXPECT_EQ(groups[0].guides, (std::vector<std::size_t>{1, 4}));
    EXPECT_EQ(groups[1].section, "Text");
    EXPECT_EQ(groups[1].guides, (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(groups[2].section, "Shapes");
    EXPECT_EQ(groups[2].guides, (std::vector<std::size_t>{2, 5}));
    // An empty list gives no groups, not even one for guides without a section.
    EXPECT_TRUE(group_guides({}).empty());
}

}  // namespace
}  // namespace shell::learn
