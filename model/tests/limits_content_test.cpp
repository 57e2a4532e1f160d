/*
 * Puts faults into a project that passes and checks the text of the refusal, for layer contents,
 * shape items, texts and the graph of precomps. The table cases are edit functions, which
 * run_cases applies to a fresh limits_base project. Pairs of cases on both sides of a limit fix
 * its exact value, and cases with two faults fix the order of the checks, since a verdict carries
 * one text. The layer ids used here are those of limits_base and must change with it.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "limits_cases.hpp"

namespace {

using namespace model;
using namespace model::test;

// Gives the content of a layer in the first composition by reference, so the edit lands in the
// project itself. A wrong id throws from layer_of and a wrong type throws std::bad_variant_access,
// so a case that no longer fits limits_base fails instead of testing nothing.
template <class T>
T& content_of(Project& p, std::uint64_t id) {
    return std::get<T>(layer_of(p, 0, id).content);
}

TEST(ProjectLimits, Contents) {
    const auto solid = [](std::uint32_t w, std::uint32_t h) {
        // The sizes are copied into the edit, because it runs inside run_cases after this call has
        // returned.
        return [=](Project& p) {
            auto& s = content_of<content::Solid>(p, 1);
            s.width = w;
            s.height = h;
        };
    };
    const std::string kSolid = "the project is too large: a solid is too large";
    run_cases({
        {"solid 16384 by 1", solid(16384, 1), ""},
        {"solid 16385 wide", solid(16385, 1), kSolid},
        {"solid 0 high", solid(1, 0), kSolid},
        {"solid colour split again",
         [](Project& p) {
             // The third part is itself split into parts, one level deeper than a colour may go;
             // the other three are plain constants.
             content_of<content::Solid>(p, 1).color =
                 AnimColor(animation::Parts{1.0, 1.0, AnimNumber(animation::Parts{1.0}), 1.0});
         },
         "the animation is invalid: separate parts cannot be split again"},
        {"solid colour in four good parts",
         [](Project& p) {
             content_of<content::Solid>(p, 1).color = AnimColor(animation::Parts{1.0, keyed({{0, 1}}), 0.0, 1.0});
         },
         ""},
        {"image of a missing file", [](Project& p) { content_of<content::Image>(p, 7).asset = 11 + 1; },
         "the project is invalid: a layer uses footage that is not in the project"},
        {"video of a sound file", [](Project& p) { layer_of(p, 0, 7).content = content::Video{11}; }, ""},
        {"sound of a missing file", [](Project& p) { content_of<content::Audio>(p, 5).asset = 3; },
         "the project is invalid: a layer uses sound that is not in the project"},
        {"sound level NaN", [](Project& p) { content_of<content::Audio>(p, 5).level = kNan; }, kValue},
        {"precomp of a missing composition", [](Project& p) { content_of<content::Precomp>(p, 6).comp = 3; },
         "the project is invalid: a layer uses a composition that is not in the project"},
        {"camera zoom infinite", [](Project& p) { content_of<Camera>(p, 2).zoom = kInf; }, kValue},
        {"camera point of interest NaN",
         [](Project& p) {
             content_of<Camera>(p, 2).point_of_interest = Vec3{0, 0, kNan};
         },
         kValue},
        {"light intensity NaN",
         [](Project& p) {
             layer_of(p, 0, 2).content = Light{.color = Color{1, 1, 1, 1}, .intensity = kNan};
         },
         kValue},
    });
}

// Values the reader would refuse, in records the checks above leave aside: each state is
// refused by both checks and could not be opened again once saved.
TEST(ProjectLimits, EveryAnimatedValueOfAContent) {
    // A finite number past the accepted range, so a check for NaN and infinity alone would miss
    // it.
    constexpr double kOver = 2e9;
    // Makes the given item the sole item of shape layer 4, so nothing else in that layer can cause
    // the refusal.
    const auto item = [](ShapeItem i) {
        return [i](Project& p) { content_of<content::Shape>(p, 4).items = {i}; };
    };
    const auto camera = [](auto change) { return [=](Project& p) { change(content_of<Camera>(p, 2)); }; };
    const auto light = [](auto change) {
        return [=](Project& p) {
            // limits_base has no light, so a new one takes the place of camera 2. Its good colour
            // leaves the change as the fault.
            Light l{.color = Color{1, 1, 1, 1}};
            change(l);
            layer_of(p, 0, 2).content = l;
        };
    };
    const auto text = [](auto change) { return [=](Project& p) { change(content_of<TextLayer>(p, 3)); }; };
    Group scaled;
    scaled.transform.scale = Vec2{1, kOver};
    Group holding_star;
    holding_star.items.push_back(ShapeItem{shape::Star{.points = 5.0, .outer_radius = kOver}});
    const Gradient over_stop{.start = Vec2{}, .end = Vec2{1, 0}, .stops = {Stop{0, Color{0, kOver, 0, 1}}}};
    const std::vector<LimitCase> cases = {
        {"rectangle size", item(ShapeItem{shape::Rect{.size = Vec2{kOver, kOver}}}), kValue},
        {"group transform", item(ShapeItem{scaled}), kValue},
        {"star inside a group", item(ShapeItem{holding_star}), kValue},
        {"fill colour", item(ShapeItem{FillItem{.paint = SolidPaint{Color{kNan, 0, 0, 1}}}}), kValue},
        {"gradient stop colour", item(ShapeItem{FillItem{.paint = over_stop}}), kValue},
        {"stroke dash",
         item(ShapeItem{StrokeItem{.paint = SolidPaint{Color{}}, .width = 1.0, .dashes = {1.0, kOver}}}), kValue},
        {"trim offset", item(ShapeItem{shape::Trim{.offset = Angle{kOver}}}), kValue},
        {"path point",
         item(ShapeItem{shape::Path{animation::Path{{animation::Vertex{{kOver, 0}}}}}}),
         "the animation is invalid: a path point is not a finite number in range"},
        {"camera focus distance", camera([](Camera& c) { c.focus_distance = kOver; }), kValue},
        {"camera aperture", camera([](Camera& c) { c.aperture = kOver; }), kValue},
        {"camera blur level", camera([](Camera& c) { c.blur_level = kNan; }), kValue},
        {"light point of interest", light([](Light& l) { l.point_of_interest = Vec3{0, kOver, 0}; }), kValue},
        {"light cone angle", light([](Light& l) { l.cone_angle = kOver; }), kValue},
        {"light cone feather", light([](Light& l) { l.cone_feather = kOver; }), kValue},
        {"light reach", light([](Light& l) { l.reach = AnimNumber(kOver); }), kValue},
        {"text stroke width", text([](TextLayer& t) { t.stroke = TextStroke{Color{}, kOver}; }), kValue},
        {"animator selector", text([](TextLayer& t) {
             t.animators.resize(1);
             t.animators[0].selector.amount = kOver;
         }),
         kValue},
        {"animator opacity", text([](TextLayer& t) {
             t.animators.resize(1);
             t.animators[0].opacity = AnimNumber(kOver);
         }),
         kValue},
    };
    for (const auto& c : cases) {
        // The unedited base is kept because the check against a starting state needs both
        // projects, and limits_base meets its condition that the start passes.
        const Project base = limits_base();
        Project p = base;
        c.edit(p);
        EXPECT_EQ(verdict(p), c.text) << c.what;
        const auto since = check_project_limits_since(p, base);
        EXPECT_EQ(since ? std::string() : since.error().display(), c.text) << c.what;
        // The wording is left open, since the refusal may come from the writer or from the reader.
        EXPECT_NE(reopened(p), "") << c.what;
    }
}

// A group holding `depth - 1` groups inside one another, the innermost one empty.
ShapeItem nested_groups(std::size_t depth) {
    Group g;
    // Builds from the inside out: each pass puts the group so far into a new outer one. Depth 3
    // makes two passes and gives three groups; depth 1 makes none and gives the empty group.
    // Moving avoids copying the whole chain at each level.
    for (std::size_t i = 1; i < depth; ++i) {
        Group outer;
        outer.items.push_back(ShapeItem{std::move(g)});
        g = std::move(outer);
    }
    return ShapeItem{std::move(g)};
}

Gradient gradient(std::size_t stops) {
    return Gradient{.start = Vec2{}, .end = Vec2{1, 0}, .stops = std::vector<Stop>(stops, Stop{0.5, Color{}})};
}

TEST(ProjectLimits, ShapeItems) {
    const auto items = [](std::vector<ShapeItem> list) {
        return [list](Project& p) { content_of<content::Shape>(p, 4).items = list; };
    };
    const auto count = [](std::size_t n) {
        // One group holding the rest, so nested items count too.
        Group g;
        // The holding group counts as one item, so 20001 gives a group of 20000 rectangles. n must
        // be at least 1, as 0 would wrap around in the subtraction.
        g.items.resize(n - 1, ShapeItem{shape::Rect{.size = Vec2{1, 1}}});
        return std::vector<ShapeItem>{ShapeItem{g}};
    };
    // Takes both counts so that one stroke can break both limits: with 17 dashes and 257 stops,
    // the text about dashes must win.
    const auto stroke = [](std::size_t dashes, std::size_t stops) {
        return ShapeItem{StrokeItem{.paint = gradient(stops), .width = 1.0, .dashes = std::vector<AnimNumber>(dashes)}};
    };
    const std::string kColours = "the project is too large: a gradient has too many colours";
    const std::string kNumber = "the project is invalid: a shape item is not a usable number";
    run_cases({
        {"groups 32 deep", items({nested_groups(32)}), ""},
        {"groups 33 deep, the innermost empty", items({nested_groups(33)}),
         "the project is too large: shape groups are nested too deeply"},
        {"20000 items", items(count(20000)), ""},
        {"20001 items", items(count(20001)), "the project is too large: a shape layer has too many items"},
        {"fill gradient of 256 stops", items({ShapeItem{FillItem{.paint = gradient(256)}}}), ""},
        {"fill gradient of 257 stops", items({ShapeItem{FillItem{.paint = gradient(257)}}}), kColours},
        {"stroke of 16 dashes and 256 stops", items({stroke(16, 256)}), ""},
        {"stroke of 257 stops", items({stroke(0, 257)}), kColours},
        {"stroke of 17 dashes, before its stops", items({stroke(17, 257)}),
         "the project is too large: a stroke has too many dashes"},
        {"items counted before their values",
         [&](Project& p) {
             auto list = count(20001);
             // The NaN rectangle stands in front of the oversized group, so a walk that checked
             // values while counting would report the value first. The expected text requires the
             // count to be finished before that.
             list.insert(list.begin(), ShapeItem{shape::Rect{.size = Vec2{kNan, 1}}});
             content_of<content::Shape>(p, 4).items = list;
         },
         "the project is too large: a shape layer has too many items"},
        {"plain numbers of every item before the values",
         [](Project& p) {
             StrokeItem s{.paint = SolidPaint{Color{}}, .width = 1.0};
             s.miter_limit = kInf;
             // The first item has a bad animated size and the second a bad plain number. The text
             // names the plain number, so the plain numbers of the whole list are checked before
             // its animated values.
             content_of<content::Shape>(p, 4).items = {ShapeItem{shape::Rect{.size = Vec2{kNan, 1}}}, ShapeItem{s}};
         },
         kNumber},
        {"stop offset NaN", items({ShapeItem{FillItem{.paint = Gradient{.stops = {Stop{kNan, Color{}}}}}}}), kNumber},
        {"stroke miter limit infinite",
         [](Project& p) {
             StrokeItem s{.paint = SolidPaint{Color{}}, .width = 1.0};
             s.miter_limit = kInf;
             content_of<content::Shape>(p, 4).items = {ShapeItem{s}};
         },
         kNumber},
        {"offset miter limit NaN inside a group",
         [](Project& p) {
             Group g;
             g.items.push_back(ShapeItem{shape::Offset{.amount = 1.0, .miter_limit = kNan}});
             content_of<content::Shape>(p, 4).items = {ShapeItem{g}};
         },
         kNumber},
    });
}

TEST(ProjectLimits, Texts) {
    const auto text = [](auto change) { return [=](Project& p) { change(content_of<TextLayer>(p, 3)); }; };
    const std::string kLong = "the project is too large: a text is too long";
    // The limit counts code points, not bytes: 20000 repeats of the three-byte character are 60000
    // bytes and still pass.
    run_cases({
        {"text of 20000 code points", text([](TextLayer& t) { t.text = repeat("日", 20000); }), ""},
        {"text of 20001 code points", text([](TextLayer& t) { t.text = repeat("x", 20001); }), kLong},
        {"key text of 20001 code points, before the key count", text([](TextLayer& t) {
             // Two faults at once: too many keys and one long key text. The length is reported, so
             // key texts are measured before the number of keys is judged.
             t.keys.resize(10001);
             t.keys[5].text = repeat("x", 20001);
         }),
         kLong},
        {"10000 keys", text([](TextLayer& t) { t.keys.resize(10000); }), ""},
        {"10001 keys", text([](TextLayer& t) { t.keys.resize(10001); }),
         "the project is too large: a text has too many keys"},
        {"64 animators", text([](TextLayer& t) { t.animators.resize(64); }), ""},
        {"65 animators", text([](TextLayer& t) { t.animators.resize(65); }),
         "the project is too large: a text has too many animators"},
        {"family of 1001 code points", text([](TextLayer& t) { t.style.family = repeat("x", 1001); }),
         "the project is too large: a name is too long"},
        {"size NaN", text([](TextLayer& t) { t.style.size = kNan; }), kValue},
        {"tracking infinite", text([](TextLayer& t) { t.style.tracking = kInf; }), kValue},
        {"fill NaN", text([](TextLayer& t) {
             t.fill = Color{kNan, 0, 0, 1};
         }),
         kValue},
        {"a missing path mask before the stroke", text([](TextLayer& t) {
             // The base text layer has one mask, so index 0 is there and index 1 is not. The NaN
             // stroke width is a second fault, which the path check must come before.
             t.path = TextOnPath{1};
             t.stroke = TextStroke{Color{}, kNan};
         }),
         "the project is invalid: layer 3 sets its text along a mask that is not there"},
        {"path along mask 0", text([](TextLayer& t) { t.path = TextOnPath{0}; }), ""},
        {"path offset NaN", text([](TextLayer& t) {
             t.path = TextOnPath{0, kNan};
         }),
         kValue},
        {"path along a missing mask", text([](TextLayer& t) { t.path = TextOnPath{1}; }),
         "the project is invalid: layer 3 sets its text along a mask that is not there"},
        {"box width infinite", text([](TextLayer& t) { t.box_width = kInf; }),
         "the project is invalid: a text box width is not a usable number"},
        {"leading NaN", text([](TextLayer& t) { t.style.leading = kNan; }),
         "the project is invalid: a text leading is not a usable number"},
        {"key time NaN", text([](TextLayer& t) {
             t.keys.push_back({kNan, "B"});
         }),
         "the project is invalid: a text key time is not a usable number"},
    });
}

// Compositions 1..n in the given list order, each holding a precomp of the next id.
Project chain(std::vector<std::uint64_t> order) {
    const std::uint64_t n = order.size();
    Project p;
    for (std::uint64_t id : order) {
        std::vector<Layer> layers;
        // The highest id gets no layer and ends the chain, so the order must hold each id from 1
        // to n once. For 3, 1, 2 the list holds comp 3 empty, comp 1 with a precomp of 2 and comp
        // 2 with a precomp of 3.
        if (id < n) layers.push_back(layer(1, content::Precomp{id + 1}));
        p.comps.push_back(comp(id, layers));
    }
    return p;
}

std::vector<std::uint64_t> ids(std::uint64_t n) {
    std::vector<std::uint64_t> v(n);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST(ProjectLimits, PrecompChainsGetOneVerdictWhateverTheOrder) {
    const std::string kDeep = "the project is too large: compositions are nested too deeply";
    // A chain of 17 compositions is the deepest that passes.
    for (std::uint64_t n : {17, 18}) {
        auto top_first = ids(n);
        auto bottom_first = top_first;
        std::reverse(bottom_first.begin(), bottom_first.end());
        auto middle_first = top_first;
        // Puts composition 9 first and 1 to 8 last. A walk from the front of the list first meets
        // a chain of 9 or 10 levels, so a check that keeps partial results must still add the
        // levels above when it reaches composition 1.
        std::rotate(middle_first.begin(), middle_first.begin() + 8, middle_first.end());
        for (const auto& order : {top_first, bottom_first, middle_first}) {
            EXPECT_EQ(verdict(chain(order)), n == 17 ? "" : kDeep) << n << " starting at " << order[0];
        }
    }
}

// In limits_base composition 1 already shows composition 2 through layer 6, so one precomp of 1
// added to 2 is enough to close a cycle.
TEST(ProjectLimits, PrecompGraph) {
    const std::string kItself = "the project is invalid: a composition contains itself";
    run_cases({
        {"a precomp of its own composition",
         [](Project& p) { mut(p.comps, 1).layers.push_back(layer(2, content::Precomp{2})); }, kItself},
        {"two compositions inside each other",
         [](Project& p) { mut(p.comps, 1).layers.push_back(layer(2, content::Precomp{1})); }, kItself},
        {"a shared precomp is no cycle",
         [](Project& p) {
             // Composition 2 is now reached from 1 directly and twice through 3. A walk that took
             // a second visit for a cycle would refuse this; a cycle needs a composition that is
             // still open on the current path.
             p.comps.push_back(comp(3, {layer(1, content::Precomp{2}), layer(2, content::Precomp{2})}));
             layer_of(p, 0, 7).content = content::Precomp{3};
         },
         ""},
        {"the graph is walked after every composition",
         [](Project& p) {
             // The cycle and the zero-width solid are both in composition 2. The solid is
             // reported, so layers are checked before the graph is walked.
             mut(p.comps, 1).layers.push_back(layer(2, content::Precomp{2}));
             mut(p.comps, 1).layers.push_back(layer(3, content::Solid{0, 1, Color{}}));
         },
         "the project is too large: a solid is too large"},
    });
}

TEST(ProjectLimits, LayersWithPrecompsExpanded) {
    // Comp 2 holds 9999 layers; comp 1 holds `precomps` precomps of it and `others` more.
    const auto expanded = [](std::size_t precomps, std::size_t others) {
        // A precomp counts as a layer itself and adds the layers it shows: ten precomps give 10 +
        // 10 * 9999 = 100000, and one plain layer makes 100001.
        return [=](Project& p) {
            Layers& inner = mut(p.comps, 1).layers;
            inner.clear();
            for (std::uint64_t id = 1; id <= 9999; ++id) inner.push_back(layer(id));
            Composition& outer = mut(p.comps, 0);
            outer.layers.clear();
            outer.active_camera.reset();
            for (std::uint64_t id = 1; id <= precomps + others; ++id) {
                outer.layers.push_back(id <= precomps ? layer(id, content::Precomp{2}) : layer(id));
            }
        };
    };
    run_cases({
        {"exactly 100000", expanded(10, 0), ""},
        {"100001", expanded(10, 1), "the project is too large: precomps inside precomps add up to too many layers"},
    });
    // The layers start as copies that share id 1, and the two loops give them their own ids, since
    // a shared id would itself be refused. With the precomp at position 3 the expanded total is 10
    // + 5 = 15.
    Project small = project({comp(1, std::vector<Layer>(10, layer(1))), comp(2, std::vector<Layer>(5, layer(1)))});
    for (std::uint64_t i = 0; i < 10; ++i) mut(mut(small.comps, 0).layers, i).id = i + 1;
    for (std::uint64_t i = 0; i < 5; ++i) mut(mut(small.comps, 1).layers, i).id = i + 1;
    mut(mut(small.comps, 0).layers, 3).content = content::Precomp{2};
    EXPECT_EQ(verdict(small), "");
}

// Moving a check inside the limits code can change a text expected here even when the same
// projects are refused.
TEST(ProjectLimits, FirstBrokenRuleInOrder) {
    run_cases({
        {"a layer fault of comp 1 before a size fault of comp 2",
         [](Project& p) {
             layer_of(p, 0, 7).stretch = kNan;
             mut(p.comps, 1).width = 0;
         },
         "the project is invalid: a stretch is not a usable number"},
        {"layers before the active camera",
         [](Project& p) {
             mut(p.comps, 0).active_camera = 99;
             layer_of(p, 0, 7).in_point = kInf;
         },
         "the project is invalid: an in point is not a usable number"},
        {"properties before the parent",
         [](Project& p) {
             layer_of(p, 0, 1).parent = 99;
             layer_of(p, 0, 1).transform.scale.value = Vec3{kNan, 1, 1};
         },
         "the animation is invalid: a value is not a finite number in range"},
        {"parent before matte and content",
         [](Project& p) {
             // One layer has a missing parent, a missing matte source and a solid of width 0. The
             // text puts the parent first but leaves the order of the other two open.
             Layer& l = layer_of(p, 0, 1);
             l.parent = 99;
             l.matte = Matte{98};
             std::get<content::Solid>(l.content).width = 0;
         },
         "the project is invalid: layer 1 follows a layer that is not there"},
        {"a duplicate id found at the second holder",
         [](Project& p) {
             Layer again = layer(1);
             again.name = repeat("x", 1001);
             Layers& layers = mut(p.comps, 0).layers;
             // Position 2 is after the first layer with id 1, so the copy is the second holder.
             // Its name is too long as well, and the expected text requires the id to be compared
             // before the name is measured.
             layers.insert(layers.begin() + 2, again);
         },
         "the project is invalid: two layers share an id"},
    });
}

}  // namespace
