#include <gtest/gtest.h>

#include "model/scene/placement.hpp"
#include "scene_fixtures.hpp"

namespace {

using namespace model::scene;
using model::Angle;
using model::Vec2;
using model::vector::Affine;
using model::vector::Point;

void expect_maps(const Affine& m, Point from, Point to) {
    const Point got = model::vector::apply(m, from);
    EXPECT_NEAR(got.x, to.x, 1e-12);
    EXPECT_NEAR(got.y, to.y, 1e-12);
}

Affine move(double x, double y) { return {1, 0, 0, 1, x, y}; }

TEST(ScenePlacement, PlacesTheAnchorAtThePositionTurnedAndScaledAboutIt) {
    Transform t;
    t.anchor = Vec2{5, 5};
    t.position = Vec2{100, 50};
    t.scale = Vec2{2, 3};
    t.rotation = Angle{90};
    const Affine m = local_placement(t, 0);
    expect_maps(m, {5, 5}, {100, 50});
    expect_maps(m, {6, 5}, {100, 52});  // x doubled, then turned to point down
    expect_maps(m, {5, 6}, {97, 50});  // y tripled, then turned to point left
}

TEST(ScenePlacement, FollowsParentsSampledAtTheirOwnLayerTime) {
    Comp comp;
    Layer parent = scene_test::layer(1);
    parent.start = 1;
    parent.transform.position = scene_test::ramp(Vec2{0, 0}, Vec2{100, 100});
    parent.transform.rotation = Angle{90};
    parent.transform.opacity = 0.0;  // opacity is not inherited by the placement
    Layer child = scene_test::layer(2);
    child.parent = LayerId{1};
    child.start = 0;
    child.transform.position = scene_test::ramp(Vec2{10, 0}, Vec2{20, 0});
    comp.layers = {parent, child};

    // Composition time 2: the parent at its layer time 1, the child at 2 (held at its last key).
    expect_maps(layer_placement(comp, comp.layers[1], 2), {0, 0}, {100, 120});
    // A layer with `start` 2 shows at composition time 2 its values at layer time 0.
    comp.layers[1].start = 2;
    comp.layers[0].start = 2;
    expect_maps(layer_placement(comp, comp.layers[1], 2), {0, 0}, {0, 10});
}

TEST(ScenePlacement, ParentChainsEnd) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> layers;  // id, parent
        double want_x;  // every layer moves by 1, so the x of the origin counts the chain
    };
    std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> long_chain;
    for (std::uint64_t id = 1; id <= 70; ++id) long_chain.push_back({id, id + 1});
    const Case cases[] = {
        {"no parent", {{1, std::nullopt}}, 1},
        {"missing parent", {{1, 9}}, 1},
        {"own parent", {{1, 1}}, 1},
        {"cycle of two", {{1, 2}, {2, 1}}, 2},
        {"cycle of three", {{1, 2}, {2, 3}, {3, 2}}, 3},
        {"first of a repeated id", {{1, 2}, {2, std::nullopt}, {2, 3}, {3, std::nullopt}}, 2},
        {"64 parents at most", long_chain, 65},
    };
    for (const Case& c : cases) {
        Comp comp;
        for (const auto& [id, parent] : c.layers) {
            Layer l = scene_test::layer(id);
            l.transform.position = Vec2{1, 0};
            if (parent) l.parent = LayerId{*parent};
            comp.layers.push_back(l);
        }
        EXPECT_EQ(layer_placement(comp, comp.layers[0], 0), move(c.want_x, 0)) << c.name;
        const LayerIndex index(comp);
        EXPECT_EQ(layer_placement(comp, index, comp.layers[0], 0), move(c.want_x, 0)) << c.name;
    }

    // A parent that is its child's own child stops after the first repeated identifier.
    Comp comp;
    Layer a = scene_test::layer(1), b = scene_test::layer(2);
    a.parent = LayerId{2};
    b.parent = LayerId{1};
    a.transform.scale = Vec2{2, 2};
    b.transform.position = Vec2{10, 0};
    comp.layers = {a, b};
    EXPECT_EQ(layer_placement(comp, comp.layers[0], 0), (Affine{2, 0, 0, 2, 10, 0}));
}

}  // namespace
