// Grouping selected keyframes by the property rows of their layers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/selected_key_groups.hpp"
#include "eval_fixtures.hpp"

namespace document {
namespace {

using animation::Kind;
using render::testing::comp;
using render::testing::layer_of;
using render::testing::solid_layer;

// Holds the five values checked for each group, so a case can spell an expected group as one brace
// list and the results of group_selected_keys can be copied into the same shape.
struct Grouped {
    std::uint64_t layer;
    std::string path;
    std::vector<double> times;
    Kind kind;
    bool prop;
};

// A selected key is written as path, layer, time, and keys sharing both layer and path end up in
// one group. Groups come in the order of the selection, not of the layers: in the second case
// layer 2 is picked first and so stands before layer 1. Times are neither sorted nor made unique,
// so 2, 1, 2 comes back as it went in.
TEST(SelectedKeyGroups, GroupsFollowTheSelectionAndTheLayersRows) {
    model::Composition one = comp(1);
    one.layers.push_back(solid_layer(1));
    one.layers.push_back(solid_layer(2));
    // The camera gives a layer that exists but has no scale row, which the third case needs beside
    // the absent layer 9 and the unknown path.
    one.layers.push_back(layer_of(3, model::Camera{}));
    const model::Comps comps{one};
    const struct {
        const char* name;
        std::uint64_t comp;
        std::vector<SelectedKey> keys;
        std::vector<Grouped> groups;
    } cases[] = {
        {"repeats kept in selection order",
         1,
         {{"/transform/opacity", 1, 2}, {"/transform/opacity", 1, 1}, {"/transform/opacity", 1, 2}},
         {{1, "/transform/opacity", {2, 1, 2}, Kind::Number, true}}},
        {"two layers on one path, then a plain row",
         1,
         {{"/transform/position", 2, 0}, {"/transform/position", 1, 3}, {"/content/color", 1, 1}},
         {{2, "/transform/position", {0}, Kind::Vec3, true},
          {1, "/transform/position", {3}, Kind::Vec3, true},
          {1, "/content/color", {1}, Kind::Color, false}}},
        {"gone layers and paths that are no rows left out",
         1,
         {{"/transform/opacity", 9, 0}, {"/transform/scale", 3, 0}, {"/transform/nothing", 1, 0}},
         {}},
        {"unknown composition", 4, {{"/transform/opacity", 1, 0}}, {}},
    };
    for (const auto& c : cases) {
        std::vector<Grouped> got;
        for (const KeyGroup& g : group_selected_keys(comps, c.comp, c.keys))
            got.push_back({g.layer, g.path, g.times, g.kind, g.prop});
        // The loop below indexes both lists with one counter, so a difference in length has to
        // stop the test here.
        ASSERT_EQ(got.size(), c.groups.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].layer, c.groups[i].layer) << c.name << " " << i;
            EXPECT_EQ(got[i].path, c.groups[i].path) << c.name << " " << i;
            EXPECT_EQ(got[i].times, c.groups[i].times) << c.name << " " << i;
            EXPECT_EQ(got[i].kind, c.groups[i].kind) << c.name << " " << i;
            EXPECT_EQ(got[i].prop, c.groups[i].prop) << c.name << " " << i;
        }
    }
}

}  // namespace
}  // namespace document
