/*
 * Checks moving layers into a new composition, and the search that keeps compositions from showing
 * themselves. A composition is shown through a layer whose content holds its id; precompose()
 * creates such a layer, and comp_reaches() follows them from one composition to the next.
 * comp_loop_refusal() answers for a pair of host and shown composition whether that link would
 * close a loop. The projects are built by small helpers, so a refused call can be compared with a
 * newly built, equal project.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "document/ops/comp_reaches.hpp"
#include "document/ops/precompose.hpp"
#include "model/new_layer.hpp"

namespace document {
namespace {

using animation::Refusal;
using Ids = std::vector<std::uint64_t>;

// The id also goes into the name and position, so no two layers compare equal apart from their
// ids. The times are set to distinct values so that a copy that changed them would be noticed.
model::Layer layer(std::uint64_t id) {
    model::Layer l;
    l.id = id;
    l.name = "layer " + std::to_string(id);
    l.in_point = 0.5;
    l.out_point = 9;
    l.start = 0.25;
    l.transform.position.value = model::Vec3{double(id), 2, 0};
    return l;
}

// Keeps list order, which is what most of the checks below are about.
Ids ids_of(const model::Layers& layers) {
    Ids ids;
    for (const model::Layer& l : layers) ids.push_back(l.id);
    return ids;
}

// Compositions 1 and 7; composition 1 holds a layer 50, composition 7 the given layers,
// 640 by 360 at 24 fps, with a duration shorter than one frame, a work area, a marker and a
// camera.
model::Project project_of(std::vector<model::Layer> layers) {
    // Layer 50 is higher than any id in composition 7, so it would show up if new layer ids were
    // taken from the whole project.
    model::Composition other;
    other.id = 1;
    other.layers = {layer(50)};
    model::Composition source;
    source.id = 7;
    source.name = "Main";
    source.width = 640;
    source.height = 360;
    source.rate = {24, 1};
    // A frame at 24 fps lasts about 0.042 seconds, so 0.02 would change if the duration were
    // rounded to, or held to at least, one frame.
    source.duration = 0.02;
    source.background = {1, 1, 1, 1};
    source.dizore_blur = {90, -45, 8};
    // The work area, marker and active camera belong to the source alone; the new composition must
    // start without them.
    source.work_area = std::pair{0.0, 0.01};
    source.markers.resize(1);
    source.active_camera = 3;
    source.layers = std::move(layers);
    model::Project project;
    project.comps = {other, source};
    return project;
}

model::Project five_layers() {
    std::vector<model::Layer> layers;
    for (std::uint64_t id = 1; id <= 5; ++id) layers.push_back(layer(id));
    // Index 3 is layer 4, which the first test chooses: a lock does not keep a layer from being
    // moved.
    layers[3].locked = true;
    return project_of(std::move(layers));
}

TEST(Precompose, MovesTheChosenLayersIntoANewCompositionShownInTheirPlace) {
    model::Project project = five_layers();
    const model::Project before = project;
    // Out of list order and with an id that has no layer: 99 is passed over, and the other two are
    // still moved.
    const Ids chosen{4, 99, 2};
    const auto done = precompose(project, 7, chosen, "Group of 3");
    ASSERT_TRUE(done.has_value());
    // New ids follow the highest in use: composition 7 gives 8, and layer 5 of the source gives 6.
    EXPECT_EQ(done->comp_id, 8u);
    EXPECT_EQ(done->layer_id, 6u);
    ASSERT_EQ(project.comps.size(), 3u);

    const model::Composition& made = project.comps[2];
    EXPECT_EQ(made.id, 8u);
    EXPECT_EQ(made.name, "Group of 3");
    EXPECT_EQ(made.width, 640u);
    EXPECT_EQ(made.height, 360u);
    EXPECT_EQ(made.rate, (model::Rate{24, 1}));
    EXPECT_EQ(made.duration, 0.02);
    EXPECT_EQ(made.dizore_blur, (model::DizoreBlur{90, -45, 8}));
    // Transparent, although the source's background is opaque white, so the layers that stay below
    // can still show through the new one.
    EXPECT_EQ(made.background, (model::Color{0, 0, 0, 0}));
    EXPECT_FALSE(made.work_area);
    EXPECT_TRUE(made.markers.empty());
    EXPECT_FALSE(made.active_camera);
    // Copies in list order, the locked one too, with their times and transforms.
    ASSERT_EQ(ids_of(made.layers), (Ids{2, 4}));
    EXPECT_EQ(made.layers[0], before.comps[1].layers[1]);
    EXPECT_EQ(made.layers[1], before.comps[1].layers[3]);

    const model::Composition& source = project.comps[1];
    // Layers 2 and 4 are gone, and 6 stands where 4, the last moved, used to be: after 3 and
    // before 5.
    EXPECT_EQ(ids_of(source.layers), (Ids{1, 3, 6, 5}));
    const model::Layer& shown = source.layers[2];
    EXPECT_EQ(shown.name, "Group of 3");
    EXPECT_EQ(shown.label, model::LabelColor::Yellow);
    EXPECT_EQ(shown.content, model::Content(model::content::Precomp{8}));
    EXPECT_EQ(shown.in_point, 0);
    EXPECT_EQ(shown.out_point, 0.02);  // shorter than a frame, as the source
    // The new composition has the source's size, so both pairs of sizes are the same.
    EXPECT_EQ(shown.transform, model::transform_centered(640, 360, 640, 360));
    EXPECT_EQ(source.work_area, before.comps[1].work_area);
    EXPECT_EQ(project.comps[0], before.comps[0]);
}

TEST(Precompose, PutsTheNewLayerAfterTheLastMovedWithTheNextIdOfItsComposition) {
    struct Case {
        Ids chosen;
        Ids moved;
        Ids left;
    };
    // In the last case 3 is chosen before 1, but they are copied as 1, 3, and the new layer takes
    // the place of 3, between 2 and 4. The order of choosing has no effect.
    const Case cases[] = {
        {{5}, {5}, {1, 2, 3, 4, 6}},
        {{1}, {1}, {6, 2, 3, 4, 5}},
        {{3, 1}, {1, 3}, {2, 6, 4, 5}},
    };
    for (const Case& c : cases) {
        model::Project project = five_layers();
        const auto done = precompose(project, 7, c.chosen, "G");
        ASSERT_TRUE(done.has_value());
        EXPECT_EQ(done->layer_id, 6u);  // not after composition 1's layer 50
        EXPECT_EQ(ids_of(project.comps[1].layers), c.left);
        EXPECT_EQ(ids_of(project.comps[2].layers), c.moved);
    }
}

// Parents and mattes are layer ids within one composition, so a link is kept only when both its
// ends land on the same side of the move.
TEST(Precompose, ClearsParentsAndMattesThatWouldCrossCompositions) {
    std::vector<model::Layer> layers{layer(1), layer(2), layer(3), layer(4), layer(5)};
    layers[0].parent = 2;  // moved, parent stays: cleared in the copy
    layers[2].parent = 1;  // stays, parent moved: cleared
    layers[2].matte = model::Matte{4, model::MatteMode::Luma};  // stays, matte moved: cleared
    layers[3].parent = 1;  // both moved: kept
    layers[3].matte = model::Matte{1, model::MatteMode::AlphaInverted};
    layers[4].parent = 2;  // both stay: kept
    layers[4].matte = model::Matte{3, model::MatteMode::Alpha};
    model::Project project = project_of(layers);
    const Ids chosen{1, 4};
    ASSERT_TRUE(precompose(project, 7, chosen, "G").has_value());

    const model::Layers& made = project.comps[2].layers;
    ASSERT_EQ(ids_of(made), (Ids{1, 4}));
    EXPECT_FALSE(made[0].parent);
    // Comparing the whole layer covers the parent and the matte at once, both of which point at
    // layer 1, moved along with it.
    EXPECT_EQ(made[1], layers[3]);

    const model::Layers& left = project.comps[1].layers;
    // The new layer 6 sits at index 2, so index 1 below is layer 3 and index 3 is layer 5.
    ASSERT_EQ(ids_of(left), (Ids{2, 3, 6, 5}));
    EXPECT_FALSE(left[1].parent);
    EXPECT_FALSE(left[1].matte);
    EXPECT_EQ(left[3], layers[4]);
}

// Id 6 is the one the new layer would get, so it must not count as a layer to move. The project
// has to stay as it was after each refusal.
TEST(Precompose, RefusesWithoutACompositionOrALayerToMove) {
    struct Case {
        std::uint64_t comp;
        Ids chosen;
        Refusal want;
    };
    const Case cases[] = {
        {9, {1}, Refusal::NoComp},
        {7, {}, Refusal::NoLayer},
        {7, {0, 6, 99}, Refusal::NoLayer},
    };
    for (const Case& c : cases) {
        model::Project project = five_layers();
        const auto done = precompose(project, c.comp, c.chosen, "G");
        // Ends the test before error() is read from a result that holds a value.
        ASSERT_FALSE(done.has_value());
        EXPECT_EQ(done.error(), c.want);
        EXPECT_EQ(project, five_layers());
    }
}

// The ids and times stay at their defaults, as the search depends only on which composition is
// shown.
model::Layer showing(std::uint64_t comp) {
    model::Layer l;
    l.content = model::content::Precomp{comp};
    return l;
}

// Compositions 4 and 5 show each other, so the search has to remember where it has been: asking
// for 1 from 4 finds nothing and would otherwise never end. An id without a composition, such as
// 99 or 42, leads nowhere. Yet 7 reaches 7 though the list has no such composition, so equal ids
// count before any lookup.
TEST(CompReaches, FollowsCompositionLayersToAnyDepth) {
    // 1 shows a solid and 2; 2 shows 3; 4 and 5 show each other; 6 shows a missing 99.
    const std::vector<std::vector<std::uint64_t>> shows{{2}, {3}, {}, {5}, {4}, {99}};
    std::vector<model::Composition> list(shows.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].id = i + 1;
        // A layer that shows no composition comes first, so the search must go past it to find the
        // link.
        std::vector<model::Layer> layers{model::Layer{}};
        for (std::uint64_t shown : shows[i]) layers.push_back(showing(shown));
        list[i].layers = std::move(layers);
    }
    const model::Comps comps(std::move(list));
    struct Case {
        // The target comes first: {3, 1} asks whether 3 can be reached from 1, which goes by way
        // of 2.
        std::uint64_t target, start;
        bool want;
    };
    const Case cases[] = {
        {3, 1, true},  {2, 1, true},   {1, 1, true}, {7, 7, true},  // a composition reaches itself
        {1, 3, false}, {1, 2, false},  {4, 5, true}, {5, 4, true}, {1, 4, false},  // through the cycle and out
        {3, 6, false}, {3, 42, false},
    };
    for (const Case& c : cases) EXPECT_EQ(comp_reaches(comps, c.target, c.start), c.want) << c.target << " " << c.start;
}

// What counts is the direction. Putting 1 into 2 is refused because 1 already leads to 2, while
// putting 2 into 1 a second time is allowed, since 2 leads nowhere.
TEST(CompLoopRefusal, RefusesAShownCompositionThatReachesTheHost) {
    // 1 shows 2; 3 shows nothing.
    std::vector<model::Composition> list(3);
    for (std::size_t i = 0; i < list.size(); ++i) list[i].id = i + 1;
    list[0].layers = {showing(2)};
    const model::Comps comps(std::move(list));
    struct Case {
        std::uint64_t host, shown;
        Refusal want;
    };
    const Case cases[] = {
        {1, 1, Refusal::Loop},  // itself
        {2, 1, Refusal::Loop},  // 1 shows 2: 1 cannot go into 2
        {1, 2, Refusal::Done},  // 2 into 1 again
        {3, 1, Refusal::Done},
    };
    for (const Case& c : cases)
        EXPECT_EQ(comp_loop_refusal(comps, c.host, c.shown), c.want) << c.host << " " << c.shown;
}

}  // namespace
}  // namespace document
