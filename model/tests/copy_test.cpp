/*
 * Checks how projects are copied and compared. clone_project shares unchanged records between
 * source and copy, deep_clone_project gives the copy its own records, and projects_equal decides
 * whether two states are the same. The tests build one varied project, copy it, edit through
 * mut(), then look at addresses, resolved tracks and equality. The last part covers the JSON
 * comparison and the key order of the extra entries.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "builders.hpp"
#include "model/copy.hpp"
#include "platform/json.hpp"

namespace {

using namespace model;
using namespace model::test;
using platform::json::Value;

// A project that holds a little of everything, numbers all ordinary.
Project rich_project() {
    // The tests reach into this project by index, so positions matter: composition 0 holds the
    // solid, text, shape, camera and precomp layers in that order, and composition 1 holds the
    // image.
    Layer solid = layer(1, content::Solid{100, 50, Color{1, 0, 0, 1}});
    // Has to be keyed: opacity_track() dereferences the track of this value, and the sharing tests
    // watch whether it is resolved.
    solid.transform.opacity.value = keyed({{0, 0}, {1, 1}});
    solid.transform.position.expr = Expression{"wiggle(2, 10)", true};
    solid.masks.push_back(Mask{.path = animation::Path{{animation::Vertex{{1, 2}}}, true}});
    // Differs from the first mask in path and mode, so that swapping the two is a visible change.
    solid.masks.push_back(Mask{.path = animation::Path{}, .mode = MaskMode::Subtract});
    solid.effects.push_back({true, effects::Blur{.radius = 4.0}});
    solid.effects.push_back({false, effects::Lut{.lut = lut_data("LUT_3D_SIZE 2"), .amount = 1.0}});
    solid.markers.push_back({1, 0, "hit"});
    solid.extra.entries["template_field"] = "title";

    TextLayer text{.text = "Hello", .style = {.family = "Inter", .size = 40.0}, .fill = Color{1, 1, 1, 1}};
    text.keys.push_back({2, "Bye"});
    Group group{.name = "g"};
    group.items.push_back(ShapeItem{shape::Rect{.size = Vec2{10, 10}}});
    group.items.push_back(ShapeItem{FillItem{.paint = SolidPaint{Color{0, 1, 0, 1}}}});
    Composition main = comp(1, {solid, layer(2, text), layer(3, content::Shape{{ShapeItem{group}}}), layer(4, Camera{}),
                                layer(5, content::Precomp{2})});
    main.work_area = {{1, 5}};
    main.extra.entries["zeta"] = *platform::json::parse(R"({"a": [1, 2.5, -3], "b": null})");

    Asset picture{.id = 7, .name = "logo.png", .path = "/tmp/logo.png"};
    // The bytes sit behind a pointer to const, so copies may share them and an edit replaces the
    // whole buffer.
    picture.embedded = Embedded{"image/png", std::make_shared<const Bytes>(Bytes{1, 2, 3})};
    Project p = project({main, comp(2, {layer(1, content::Image{7})})});
    p.assets.push_back(picture);
    p.main = 1;
    p.extra.entries["alpha"] = true;
    return p;
}

// Layer `l` of composition `c`, for writing.
Layer& layer_at(Project& p, std::size_t c, std::size_t l) { return mut(mut(p.comps, c).layers, l); }

// Takes a const project, so reading the track does not go through mut() and cannot detach the
// layer whose sharing is being tested.
const animation::Track<double>& opacity_track(const Project& p) {
    return *p.comps[0].layers[0].transform.opacity.value.track();
}

TEST(ProjectCopy, SharesUnchangedLayersWithTheirResolvedTracks) {
    const Project p = rich_project();
    (void)opacity_track(p).resolved();

    const Project copy = clone_project(p);
    EXPECT_TRUE(projects_equal(p, copy));
    // Equal addresses prove that one track serves both projects, which is why the work done by
    // resolved() on the source is already there in the copy.
    EXPECT_EQ(&opacity_track(copy), &opacity_track(p));
    EXPECT_TRUE(opacity_track(copy).is_resolved());
}

TEST(ProjectCopy, ALayerChangedInTheCopyIsItsOwnAndStartsUnresolved) {
    const Project p = rich_project();
    (void)opacity_track(p).resolved();

    Project copy = clone_project(p);
    // Writing through layer_at() separates first composition 0, then layer 0. The new layer has
    // equal keys but must resolve its track again; the source keeps its resolved one.
    layer_at(copy, 0, 0).name = "changed";
    EXPECT_FALSE(opacity_track(copy).is_resolved());
    EXPECT_TRUE(opacity_track(p).is_resolved());
    EXPECT_EQ(p.comps[0].layers[0].name, "");
    // The rest is still shared.
    EXPECT_TRUE(same_element(p.comps[0].layers, 1, copy.comps[0].layers, 1));
    // Composition 1 was not touched and stays shared, while composition 0 had to become separate
    // because it contains the edited layer.
    EXPECT_TRUE(same_element(p.comps, 1, copy.comps, 1));
    EXPECT_FALSE(same_element(p.comps, 0, copy.comps, 0));
}

TEST(ProjectCopy, ADeepCopySharesNoRecordAndStartsUnresolved) {
    const Project p = rich_project();
    (void)opacity_track(p).resolved();

    const Project copy = deep_clone_project(p);
    EXPECT_TRUE(projects_equal(p, copy));
    // The source was resolved before the copy was made, so this shows that a deep copy carries the
    // keys over but not the resolved state.
    EXPECT_FALSE(opacity_track(copy).is_resolved());
    // Compositions and layers are checked apart, since a new composition could still point at the
    // old layers.
    for (std::size_t c = 0; c < p.comps.size(); ++c) {
        EXPECT_FALSE(same_element(p.comps, c, copy.comps, c));
        for (std::size_t l = 0; l < p.comps[c].layers.size(); ++l) {
            EXPECT_FALSE(same_element(p.comps[c].layers, l, copy.comps[c].layers, l)) << c << " " << l;
        }
    }
}

TEST(ProjectCopy, ADeepCopySharesOnlyImmutableData) {
    Project p = rich_project();
    Project copy = deep_clone_project(p);
    const auto& lut = std::get<effects::Lut>(p.comps[0].layers[0].effects[1].effect).lut;
    const auto& copied_lut = std::get<effects::Lut>(copy.comps[0].layers[0].effects[1].effect).lut;
    // The LutData objects are distinct, but the table and text pointers inside them are the same:
    // read-only data needs no second copy.
    EXPECT_NE(&lut, &copied_lut);
    EXPECT_EQ(lut.lut, copied_lut.lut);
    EXPECT_EQ(lut.cube, copied_lut.cube);

    // An edit of the copy puts new bytes in the copy only.
    copy.assets[0].embedded->data = std::make_shared<const Bytes>(Bytes{9});
    // The new buffer replaced a pointer in the copy; the old bytes were not written to, so the
    // source still reads 1, 2, 3.
    EXPECT_EQ(*p.assets[0].embedded->data, (Bytes{1, 2, 3}));
    EXPECT_FALSE(projects_equal(p, copy));

    // Dropping the source leaves the copy's table intact.
    p = Project{};
    // Clearing the source released its hold, which leaves the copy as the sole owner. The
    // reference lut pointed into the old contents of p and must not be read from here on.
    EXPECT_EQ(copied_lut.cube.use_count(), 1);
    EXPECT_EQ(copied_lut.lut->title, "look");
}

TEST(ProjectCompare, SeesEveryField) {
    struct Case {
        const char* what;
        std::function<void(Project&)> edit;
        bool equal;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Numbers compare exactly, without tolerance: 1e-20 differs from 0, and a NaN differs from the
    // value it replaced, while -0 equals +0 as usual for doubles.
    const Case cases[] = {
        {"nothing", [](Project&) {}, true},
        {"locked flag", [](Project& p) { layer_at(p, 0, 0).locked = true; }, false},
        {"composition name", [](Project& p) { mut(p.comps, 1).name = "B"; }, false},
        {"layer extra key", [](Project& p) { layer_at(p, 0, 0).extra.entries["k"] = 1; }, false},
        {"rate 60/2 for 30/1",
         [](Project& p) {
             // Rates compare by their two numbers, not by the quotient: 60/2 is also 30 frames per
             // second, yet counts as a change.
             mut(p.comps, 0).rate = {60, 2};
         },
         false},
        {"1e-20 for 0", [](Project& p) { layer_at(p, 0, 0).start = 1e-20; }, false},
        {"-0 for +0", [](Project& p) { layer_at(p, 0, 0).start = -0.0; }, true},
        {"a NaN", [nan](Project& p) { layer_at(p, 0, 0).stretch = nan; }, false},
        {"effect off", [](Project& p) { layer_at(p, 0, 0).effects[0].enabled = false; }, false},
        {"effect parameter",
         [](Project& p) { std::get<effects::Blur>(layer_at(p, 0, 0).effects[0].effect).radius = 5.0; }, false},
        {"masks swapped", [](Project& p) { std::swap(layer_at(p, 0, 0).masks[0], layer_at(p, 0, 0).masks[1]); }, false},
        {"layers swapped and back",
         [](Project& p) {
             // Two swaps restore the order, so having been written to does not by itself make a
             // project unequal.
             swap_at(mut(p.comps, 0).layers, 0, 1);
             swap_at(mut(p.comps, 0).layers, 0, 1);
         },
         true},
        {"marker label", [](Project& p) { layer_at(p, 0, 0).markers[0].label = "Hit"; }, false},
        {"expression switched off", [](Project& p) { layer_at(p, 0, 0).transform.position.expr->enabled = false; },
         false},
        {"shape group hidden",
         [](Project& p) {
             auto& shape = std::get<content::Shape>(layer_at(p, 0, 2).content);
             std::get<Group>(shape.items[0].v).visible = false;
         },
         false},
        {"text key", [](Project& p) { std::get<TextLayer>(layer_at(p, 0, 1).content).keys[0].time = 3; }, false},
        {"file kind", [](Project& p) { p.assets[0].kind = AssetKind::Video; }, false},
        {"same bytes, new buffer",
         [](Project& p) {
             // Embedded data compares by content: a different buffer with the same three bytes is
             // equal.
             p.assets[0].embedded->data = std::make_shared<const Bytes>(Bytes{1, 2, 3});
         },
         true},
        {"main", [](Project& p) { p.main.reset(); }, false},
        {"project extra", [](Project& p) { p.extra.entries["alpha"] = false; }, false},
    };
    const Project base = rich_project();
    for (const auto& c : cases) {
        // A fresh clone for each case keeps the edits from adding up, and mut() keeps them out of
        // base.
        Project edited = clone_project(base);
        c.edit(edited);
        EXPECT_EQ(projects_equal(base, edited), c.equal) << c.what;
    }
}

TEST(ProjectCompare, ANanMakesAStateUnequalToADeepCopy) {
    Project p = rich_project();
    std::get<content::Solid>(layer_at(p, 0, 0).content).color = Color{std::nan(""), 0, 0, 1};
    // A deep copy has separate records, so the colours are really compared, and NaN is not equal
    // to itself.
    EXPECT_FALSE(projects_equal(p, deep_clone_project(p)));
    // A shared record is the same record, so equal without looking.
    EXPECT_TRUE(projects_equal(p, clone_project(p)));
}

TEST(JsonEquality, FollowsTheDocumentRules) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Members of an object may come in any order, elements of an array may not. The kind of number
    // counts too: 1 and 1.0 differ, as do -1 and -1.0.
    const Case cases[] = {
        {R"({"x": 1, "y": [true, null]})", R"({"y": [true, null], "x": 1})", true},
        {"[1, 2]", "[2, 1]", false},
        {"1", "1.0", false},
        {"-1", "-1", true},
        {"-1", "-1.0", false},
        {"0.5", "0.5", true},
        {R"("a")", R"("A")", false},
        {R"({"x": {"p": 1, "q": 2}})", R"({"x": {"q": 2, "p": 1}})", true},
        {R"({"x": 1})", R"({"x": 1, "y": 2})", false},
        {"null", "false", false},
        {"[]", "{}", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json_values_equal(*platform::json::parse(c.a), *platform::json::parse(c.b)), c.equal)
            << c.a << " vs " << c.b;
    }
    // A count made in code is the same unsigned number as one read from text.
    EXPECT_TRUE(json_values_equal(Value(5), *platform::json::parse("5")));
    EXPECT_FALSE(json_values_equal(Value(std::numeric_limits<double>::quiet_NaN()),
                                   Value(std::numeric_limits<double>::quiet_NaN())));

    // Large objects compare through an index, whatever the order.
    Value big_a = Value::object(), big_b = Value::object();
    for (int i = 0; i < 40; ++i) big_a[std::to_string(i)] = i;
    // Inserted backwards, so equal members sit at different positions in the two objects.
    for (int i = 39; i >= 0; --i) big_b[std::to_string(i)] = i;
    EXPECT_TRUE(json_values_equal(big_a, big_b));
    // Changes one value among 40 and leaves the keys alone, so the comparison has to look at the
    // values as well.
    big_b["7"] = 8;
    EXPECT_FALSE(json_values_equal(big_a, big_b));
}

// The parser keeps repeated keys; each occurrence is matched once, in either order of the
// arguments, in small and in large (indexed) objects.
TEST(JsonEquality, MatchesRepeatedKeysOccurrenceByOccurrence) {
    auto parsed = [](const std::string& text) { return *platform::json::parse(text); };
    std::string padding;
    // Twenty more members make the objects large enough for the indexed comparison; the empty
    // padding covers the small one.
    for (int i = 0; i < 20; ++i) padding += ", \"p" + std::to_string(i) + "\": 0";
    for (const std::string& pad : {std::string(), padding}) {
        SCOPED_TRACE(pad.empty() ? "small" : "large");
        const Value twice = parsed(R"({"x": 1, "x": 1)" + pad + "}");
        const Value other = parsed(R"({"x": 1, "y": 1)" + pad + "}");
        // Both have the same number of members. If one x could serve twice, both members of the
        // first object would find a partner and the two would wrongly match in this direction.
        EXPECT_FALSE(json_values_equal(twice, other));
        EXPECT_FALSE(json_values_equal(other, twice));
        EXPECT_TRUE(json_values_equal(twice, parsed(R"({"x": 1)" + pad + R"(, "x": 1})")));
        // Occurrences pair up in order: the first x is 1 on one side and 2 on the other, so the
        // same two values in reverse are unequal.
        EXPECT_FALSE(
            json_values_equal(parsed(R"({"x": 1, "x": 2)" + pad + "}"), parsed(R"({"x": 2, "x": 1)" + pad + "}")));
    }
}

TEST(Extra, KeepsKeysInByteOrder) {
    Extra extra;
    extra.entries["zeta"] = 1;
    extra.entries["alpha"] = 2;
    extra.entries["Zeta"] = 3;
    std::vector<std::string> keys;
    for (const auto& [k, v] : extra.entries) keys.push_back(k);
    // Capitals come before small letters in byte order, so Zeta leads although it was added last.
    EXPECT_EQ(keys, (std::vector<std::string>{"Zeta", "alpha", "zeta"}));
}

}  // namespace
