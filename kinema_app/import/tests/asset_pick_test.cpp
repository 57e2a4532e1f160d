/*
 * Tests next_asset_in_set, which walks a span of assets and yields those whose id is in a set. The
 * helper calls it until nothing comes, for the order and the choice; the second test looks at a
 * single call, at the copy it yields and at where the span then stands.
 */
#include "import/asset_pick.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace importing {
namespace {

model::Asset asset(std::uint64_t id, std::string name) {
    model::Asset a;
    a.id = id;
    a.name = std::move(name);
    return a;
}

// The names of every asset yielded until none is left; the rest must then be empty.
std::vector<std::string> picked(const std::vector<model::Asset>& assets, const AssetIds& ids) {
    // The call shortens this span as it goes, which is what brings the loop to an end.
    std::span<const model::Asset> rest(assets);
    std::vector<std::string> names;
    while (const auto next = next_asset_in_set(rest, ids)) names.push_back(next->name);
    EXPECT_TRUE(rest.empty());
    return names;
}

// The list decides the order and the set only the choice: ids 9, 3, 2 yield c, b, z.
TEST(AssetPick, YieldsTheAssetsInTheSetInListOrder) {
    const std::vector<model::Asset> assets{asset(3, "c"), asset(1, "a"), asset(2, "b"), asset(1, "a again"),
                                           asset(9, "z")};
    const struct {
        const char* what;
        AssetIds ids;
        std::vector<std::string> names;
    } cases[] = {
        {"the list's order, not the set's", {9, 3, 2}, {"c", "b", "z"}},
        {"two assets with one id", {1}, {"a", "a again"}},
        {"ids no asset has", {5, 2, 77}, {"b"}},
        {"only ids no asset has", {5}, {}},
        {"an empty set", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(picked(assets, c.ids), c.names);
    }
    EXPECT_EQ(picked({}, {1}), std::vector<std::string>{});
}

TEST(AssetPick, StopsRightAfterTheAssetItYieldsWithAWholeCopy) {
    // Fields beyond id and name are filled so that a copy that loses one of them fails the
    // comparison.
    model::Asset full = asset(2, "sky");
    full.kind = model::AssetKind::Video;
    full.path = "/m/sky.mov";
    full.embedded = model::Embedded{"video/quicktime", std::make_shared<const model::Bytes>(model::Bytes{1, 2, 3})};
    full.width = 640;
    full.height = 360;
    full.duration = 2.5;
    full.extra.entries.emplace("kept", platform::json::Value("value"));
    const std::vector<model::Asset> assets{asset(1, "a"), full, asset(3, "c")};

    std::span<const model::Asset> rest(assets);
    const auto next = next_asset_in_set(rest, {2});
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, full);
    // Index 1 was yielded, so two assets are used up and the one with id 3 is still to come.
    EXPECT_EQ(rest.data(), assets.data() + 2);
}

}  // namespace
}  // namespace importing
