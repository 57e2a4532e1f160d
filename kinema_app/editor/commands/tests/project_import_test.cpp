// What copied layers draw from, and appending one project's records to another.

#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/project_import.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/copy.hpp"

namespace editor::commands {
namespace {

using testing::comp;
using testing::layer_of;
using testing::project_of;

// The largest id there is: adding even 1 wraps round to 0.
constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();

// Layer ids need to be unique only within one composition, so the projects below reuse 1 and 2 in
// each.
model::Composition comp_holding(std::uint64_t id, std::vector<model::Layer> layers) {
    model::Composition c = comp(id);
    for (model::Layer& layer : layers) c.layers.push_back(std::move(layer));
    return c;
}

model::Asset file(std::uint64_t id) {
    model::Asset asset;
    asset.id = id;
    return asset;
}

// Keeps the project's order, so comparing the result checks the order of the records as well as
// which ones are present.
std::vector<std::uint64_t> comp_ids(const model::Project& p) {
    std::vector<std::uint64_t> ids;
    for (const model::Composition& c : p.comps) ids.push_back(c.id);
    return ids;
}

std::vector<std::uint64_t> asset_ids(const model::Project& p) {
    std::vector<std::uint64_t> ids;
    for (const model::Asset& a : p.assets) ids.push_back(a.id);
    return ids;
}

// Composition 2 shows file 8 and nests 3 (which nests 2 again and 9, which is gone);
// composition 4 shows file 7.
model::Project nesting_project() {
    model::Project p = project_of({comp_holding(2, {layer_of(1, model::content::Image{8}),
                                                    layer_of(2, model::content::Precomp{3})}),
                                   comp_holding(3, {layer_of(1, model::content::Precomp{2}),
                                                    layer_of(2, model::content::Precomp{9})}),
                                   comp_holding(4, {layer_of(1, model::content::Image{7})})});
    // No composition shows file 10. Gathering has to leave it out, while a merge carries it over
    // like the rest.
    p.assets = {file(7), file(8), file(10)};
    return p;
}

TEST(GatherLayerDependencies, FollowsNestedCompositionsOnceInProjectOrder) {
    // In the loop case the walk goes from 3 to 2 and back to 3, where it must stop, and it passes
    // over the missing 9. The result lists 2 before 3, as the project does, although 3 was reached
    // first. In the last case file 8 is met before 7 but listed after it.
    struct Case {
        const char* name;
        std::vector<model::Layer> layers;
        std::vector<std::uint64_t> comps;
        std::vector<std::uint64_t> assets;
    };
    const Case cases[] = {
        {"a solid needs nothing", {testing::solid_layer(1)}, {}, {}},
        {"a loop and a gone composition", {layer_of(1, model::content::Precomp{3})}, {2, 3}, {8}},
        {"files in project order", {layer_of(1, model::content::Image{8}), layer_of(2, model::content::Precomp{4})},
         {4}, {7, 8}},
    };
    const model::Project p = nesting_project();
    for (const Case& c : cases) {
        const model::Project needed = gather_layer_dependencies(p, c.layers);
        EXPECT_EQ(comp_ids(needed), c.comps) << c.name;
        EXPECT_EQ(asset_ids(needed), c.assets) << c.name;
        // The gathered project is a set of records to append, so it names no main composition.
        EXPECT_FALSE(needed.main) << c.name;
    }
}

TEST(MergeImportedProject, MovesIdsPastTheTargetsAndTheReferencesFollow) {
    model::Project target = project_of({comp(1), comp(5)});
    target.assets = {file(3)};
    model::Project imported = nesting_project();
    // Gives a copied layer a link to its sibling, to show below that such links are not shifted
    // along with composition and file ids.
    model::mut(model::mut(imported.comps, 0).layers, 0).parent = 2;
    const auto offsets = merge_imported_project(target, model::clone_project(imported));
    ASSERT_TRUE(offsets);
    // Each offset is the target's highest id plus one: 5 + 1 for compositions and 3 + 1 for files.
    // Compositions 2, 3 and 4 thus become 8, 9 and 10, and files 7, 8 and 10 become 11, 12 and 14.
    EXPECT_EQ(offsets->comps, 6u);
    EXPECT_EQ(offsets->assets, 4u);
    EXPECT_EQ(comp_ids(target), (std::vector<std::uint64_t>{1, 5, 8, 9, 10}));
    EXPECT_EQ(asset_ids(target), (std::vector<std::uint64_t>{3, 11, 12, 14}));
    // The target had two compositions, so index 2 is the first appended one, formerly composition
    // 2.
    const model::Layers& inner = target.comps[2].layers;
    EXPECT_EQ(std::get<model::content::Image>(inner[0].content).asset, 12u);
    EXPECT_EQ(std::get<model::content::Precomp>(inner[1].content).comp, 9u);
    // Layer ids and links between layers stay as they were.
    EXPECT_EQ(inner[0].id, 1u);
    EXPECT_EQ(inner[0].parent, std::optional<std::uint64_t>{2});
    // The reference to the missing composition 9 is shifted too, to 9 + 6 = 15, and still matches
    // nothing. Left at 9 it would suddenly point at the composition that was 3 and is now 9.
    EXPECT_EQ(std::get<model::content::Precomp>(target.comps[3].layers[1].content).comp, 15u);
}

TEST(MergeImportedProject, RefusesIdsThatWouldWrapAndLeavesTheTargetAlone) {
    // In the first two cases the offset itself cannot be formed, since the highest id plus one
    // wraps, even when nothing of that kind is imported. In the next two an imported id plus the
    // offset wraps. In the last, composition 1 would fit as 1 + 2 = 3, but the id it refers to
    // would not.
    struct Case {
        const char* name;
        model::Project target;
        model::Project imported;
    };
    model::Project last_file;
    last_file.assets = {file(kLast)};
    model::Project far_file;
    far_file.assets = {file(kLast)};
    Case cases[] = {
        {"the target holds the last composition id", project_of({comp(kLast)}), project_of({comp(1)})},
        {"the target holds the last file id", model::clone_project(last_file), project_of({comp(1)})},
        {"an imported composition id wraps", project_of({comp(2)}), project_of({comp(kLast - 1)})},
        {"an imported file id wraps", project_of({comp(1)}), model::clone_project(far_file)},
        {"a nested reference wraps", project_of({comp(1)}),
         project_of({comp_holding(1, {layer_of(1, model::content::Precomp{kLast})})})},
    };
    for (Case& c : cases) {
        // The merge works on the target in place, so the state to compare with has to be copied
        // beforehand.
        const model::Project before = model::clone_project(c.target);
        const auto offsets = merge_imported_project(c.target, model::clone_project(c.imported));
        // Asserted and not just expected, because reading `error()` from a successful result is
        // not valid.
        ASSERT_FALSE(offsets) << c.name;
        EXPECT_EQ(offsets.error(), animation::Refusal::Invalid) << c.name;
        EXPECT_EQ(comp_ids(c.target), comp_ids(before)) << c.name;
        EXPECT_EQ(asset_ids(c.target), asset_ids(before)) << c.name;
    }
}

}  // namespace
}  // namespace editor::commands
