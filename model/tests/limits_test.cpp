/*
 * Pins the limits a project must keep by pairing small edits with the exact verdict text expected,
 * where an empty text means the project is accepted. Each table hands its rows to run_cases, and a
 * row changes a project through a lambda, often one built by a local helper that takes the number
 * under test. Numeric limits mostly come as neighbours, the last accepted value and the first
 * refused one. Rows that plant two faults with different messages pin the order of the checks, so
 * reordering the validation can break them even when each check stays correct.
 */
#include <cmath>
#include <limits>

#include "limits_cases.hpp"

namespace {

using namespace model;
using namespace model::test;

// Returns a reference into the project, so a write through it changes the project under test and
// not a copy.
Composition& first(Project& p) { return mut(p.comps, 0); }

// The other tests lean on this one: a message can be put down to a row's edit only while the
// unedited base draws none.
TEST(ProjectLimits, BaseAndEmptyProjectsPass) {
    EXPECT_EQ(verdict(limits_base()), "");
    EXPECT_EQ(verdict(Project{}), "");
}

TEST(ProjectLimits, ProjectAndFiles) {
    // Tops the list up to a total of n, whatever the base already holds. Ids start at 3 because 2
    // is taken, as the duplicate row below shows, and a repeated id would draw its own message
    // instead of the count's. The inner lambda copies n, since it runs after the outer call has
    // returned.
    const auto comps = [](std::size_t n) {
        return [n](Project& p) {
            for (std::uint64_t id = 3; p.comps.size() < n; ++id) p.comps.push_back(comp(id));
        };
    };
    const auto files = [](std::size_t n) {
        // Same scheme for files. Starting at 100 keeps clear of id 10, which the base already
        // uses.
        return [n](Project& p) {
            for (std::uint64_t id = 100; p.assets.size() < n; ++id) p.assets.push_back(Asset{.id = id});
        };
    };
    // Names are measured in code points but paths in bytes. The two-byte é shows the difference:
    // 1000 of them make a 2000-byte name that passes, while 2048 of them fill the 4096 bytes a
    // path may have.
    run_cases({
        {"1000 compositions", comps(1000), ""},
        {"1001 compositions, before any file",
         [&](Project& p) {
             comps(1001)(p);
             // Copying the first file repeats its id, a fault with its own message. The
             // composition count is expected to win, so it has to be tested before the files are
             // looked at.
             p.assets.push_back(p.assets[0]);
         },
         "the project is too large: the project has too many compositions"},
        {"10000 files", files(10000), ""},
        {"10001 files", files(10001), "the project is too large: the project has too many files"},
        {"two files share an id, before the name",
         [](Project& p) { p.assets.push_back(Asset{.id = 10, .name = repeat("x", 1001)}); },
         "the project is invalid: two files share an id"},
        {"file name of 1000 code points in 2000 bytes", [](Project& p) { p.assets[0].name = repeat("é", 1000); }, ""},
        {"file name of 1001 code points", [](Project& p) { p.assets[0].name = repeat("x", 1001); },
         "the project is too large: a name is too long"},
        {"path of 4096 bytes", [](Project& p) { p.assets[0].path = repeat("é", 2048); }, ""},
        {"path of 4097 bytes", [](Project& p) { p.assets[0].path = repeat("x", 4097); },
         "the project is too large: a file path is too long"},
        {"file duration NaN", [](Project& p) { p.assets[1].duration = kNan; },
         "the project is invalid: a file duration is not a usable number"},
        {"two compositions share an id", [](Project& p) { p.comps.push_back(comp(2)); },
         "the project is invalid: two compositions share an id"},
        {"main names no composition", [](Project& p) { p.main = 9; },
         "the project is invalid: the main composition is not in the project"},
        {"main in a project without compositions",
         [](Project& p) {
             // Clearing the lists leaves main as it was, so it now names a composition that is
             // gone. A default Project also has no compositions yet passes, so it is the dangling
             // main that is refused and not the empty list.
             p.comps.clear();
             p.assets.clear();
         },
         "the project is invalid: the main composition is not in the project"},
    });
}

TEST(ProjectLimits, Compositions) {
    const auto rate = [](std::uint32_t num, std::uint32_t den) {
        // The accepted range runs from 1/100 to 1000/1 inclusive. 1/101 falls just under it,
        // 1001/1 just over, and 30/0 has to be refused without relying on the quotient.
        return [=](Project& p) { first(p).rate = {num, den}; };
    };
    // Zero is refused and 100000 accepted. NaN needs its own row because it compares false with
    // everything: a test such as d <= 0 || d > 100000 would let it through.
    const auto duration = [](double d) { return [=](Project& p) { first(p).duration = d; }; };
    const auto layers = [](std::size_t n) {
        return [n](Project& p) {
            for (std::uint64_t id = 100; first(p).layers.size() < n; ++id) first(p).layers.push_back(layer(id));
        };
    };
    const std::string kRate = "the project is invalid: a composition has an impossible frame rate";
    const std::string kDuration = "the project is invalid: a composition has an impossible duration";
    const std::string kSize = "the project is too large: a composition is too large";
    const std::string kBlur = "the project is invalid: a composition has impossible dizore blur settings";
    // A width of 0 shares the message for sizes over 16384, so the "too large" text also covers
    // sizes that are too small. Zero blur samples, by contrast, are accepted. The active camera
    // has to be an id found in the composition and also belong to a camera layer; a solid and a
    // missing id give the same message.
    run_cases({
        {"name of 1001 code points", [](Project& p) { first(p).name = repeat("ж", 1001); },
         "the project is too large: a name is too long"},
        {"16384 by 16384", [](Project& p) { first(p).width = first(p).height = 16384; }, ""},
        {"width 0", [](Project& p) { first(p).width = 0; }, kSize},
        {"height 16385", [](Project& p) { first(p).height = 16385; }, kSize},
        {"rate 1/100", rate(1, 100), ""},
        {"rate 1000/1", rate(1000, 1), ""},
        {"rate 1/101", rate(1, 101), kRate},
        {"rate 1001/1", rate(1001, 1), kRate},
        {"rate 30/0", rate(30, 0), kRate},
        {"rate 0/1", rate(0, 1), kRate},
        {"duration 100000", duration(100000), ""},
        {"duration 100000.00001", duration(100000.00001), kDuration},
        {"duration 0", duration(0), kDuration},
        {"duration -1", duration(-1), kDuration},
        {"duration NaN", duration(kNan), kDuration},
        {"duration infinite", duration(kInf), kDuration},
        {"10000 layers", layers(10000), ""},
        {"10001 layers", layers(10001), "the project is too large: a composition has too many layers"},
        {"20000 markers", [](Project& p) { first(p).markers.resize(20000); }, ""},
        {"20001 markers", [](Project& p) { first(p).markers.resize(20001); },
         "the project is too large: a composition has too many markers"},
        {"0 blur samples", [](Project& p) { first(p).dizore_blur.samples = 0; }, ""},
        {"64 blur samples", [](Project& p) { first(p).dizore_blur.samples = 64; }, ""},
        {"65 blur samples", [](Project& p) { first(p).dizore_blur.samples = 65; }, kBlur},
        {"shutter angle infinite", [](Project& p) { first(p).dizore_blur.shutter_angle = kInf; }, kBlur},
        {"shutter phase NaN", [](Project& p) { first(p).dizore_blur.shutter_phase = kNan; }, kBlur},
        {"work area NaN",
         [](Project& p) {
             // Only the second number is bad, so a check that stopped at the first would miss it.
             first(p).work_area = {{0, kNan}};
         },
         "the project is invalid: a work area is not a usable number"},
        {"background infinite", [](Project& p) { first(p).background.g = kInf; },
         "the project is invalid: a background colour is not a usable number"},
        {"marker duration NaN",
         [](Project& p) {
             // The time of 1 is good and the duration is NaN. The layer test covers the reverse, a
             // NaN time with a duration of 0.
             first(p).markers.push_back({1, kNan, ""});
         },
         "the project is invalid: a marker is not a usable number"},
        {"active camera", [](Project& p) { first(p).active_camera = 2; }, ""},
        {"active camera on a solid", [](Project& p) { first(p).active_camera = 1; },
         "the project is invalid: the active camera is not a camera layer"},
        {"active camera missing", [](Project& p) { first(p).active_camera = 99; },
         "the project is invalid: the active camera is not a camera layer"},
    });
}

TEST(ProjectLimits, LayerIdsTimesAndLists) {
    // Turns a change to one layer into a change to a project, aimed at the layer with id 1 in the
    // first composition. The change is captured by copy, because the returned lambda outlives the
    // call to edit.
    const auto edit = [](auto change) { return [=](Project& p) { change(layer_of(p, 0, 1)); }; };
    const auto markers = [](std::size_t n) { return [n](Layer& l) { l.markers.resize(n); }; };
    const std::string kLists = "the project is too large: a layer has too many masks or effects";
    // Layer ids have to be unique only within their composition, so adding a layer 7 to the second
    // one passes although the first has a 7 too. Ids stay below 2^60; the shift starts from a
    // 64-bit one because shifting a plain int that far is undefined. Stretch may be zero or
    // negative, down to -10000.
    run_cases({
        {"two layers share an id", [](Project& p) { first(p).layers.push_back(layer(1)); },
         "the project is invalid: two layers share an id"},
        {"ids repeat across compositions", [](Project& p) { mut(p.comps, 1).layers.push_back(layer(7)); }, ""},
        {"name of 1001 code points", edit([](Layer& l) { l.name = repeat("x", 1001); }),
         "the project is too large: a name is too long"},
        {"id 2^60 - 1", edit([](Layer& l) { l.id = (std::uint64_t{1} << 60) - 1; }), ""},
        {"id 2^60", edit([](Layer& l) { l.id = std::uint64_t{1} << 60; }),
         "the project is invalid: a layer id is out of range"},
        {"id 2^60 checked after the name", edit([](Layer& l) {
             // Both faults are present and the name's message is expected, so the name is checked
             // before the id's range.
             l.id = std::uint64_t{1} << 60;
             l.name = repeat("x", 1001);
         }),
         "the project is too large: a name is too long"},
        {"in point -1e7", edit([](Layer& l) { l.in_point = -1e7; }), ""},
        {"in point -1e7 - 1", edit([](Layer& l) { l.in_point = -1e7 - 1; }),
         "the project is invalid: an in point is not a usable number"},
        {"out point NaN, in point first", edit([](Layer& l) {
             // Two bad times with different messages: the out point has to be reported before the
             // start.
             l.out_point = kNan;
             l.start = kNan;
         }),
         "the project is invalid: an out point is not a usable number"},
        {"start infinite", edit([](Layer& l) { l.start = -kInf; }),
         "the project is invalid: a start time is not a usable number"},
        {"stretch 0", edit([](Layer& l) { l.stretch = 0; }), ""},
        {"stretch -10000", edit([](Layer& l) { l.stretch = -10000; }), ""},
        {"stretch 10000.5", edit([](Layer& l) { l.stretch = 10000.5; }),
         "the project is invalid: a stretch is not a usable number"},
        {"stretch infinite", edit([](Layer& l) { l.stretch = kInf; }),
         "the project is invalid: a stretch is not a usable number"},
        {"64 masks and 64 effects", edit([](Layer& l) {
             // Masks and effects are counted apart. Together these make 128 and still pass, while
             // 65 of either kind fails.
             l.masks.resize(64);
             l.effects.resize(64);
         }),
         ""},
        {"65 masks", edit([](Layer& l) { l.masks.resize(65); }), kLists},
        {"65 effects", edit([](Layer& l) { l.effects.resize(65); }), kLists},
        {"20000 markers", edit(markers(20000)), ""},
        {"20001 markers", edit(markers(20001)), "the project is too large: a layer has too many markers"},
        {"marker time NaN", edit([](Layer& l) {
             l.markers.push_back({kNan, 0, ""});
         }),
         "the project is invalid: a marker is not a usable number"},
        {"material ambient infinite", edit([](Layer& l) { l.material.ambient = kInf; }),
         "the project is invalid: a material is not a usable number"},
    });
}

TEST(ProjectLimits, Effects) {
    // Appends the effect to layer 1. Copying it into the lambda lets callers pass temporaries, and
    // the flag lets a row show that a disabled effect is still checked.
    const auto add = [](Effect e, bool enabled = true) {
        return [=](Project& p) { layer_of(p, 0, 1).effects.push_back({enabled, e}); };
    };
    // Builds pins whose rest points and targets are zero, except that the last pin takes the given
    // rest point and the first takes the given target. With two pins, a bad target thus sits in
    // pin 0 and a bad rest point in pin 1. Expecting the rest point's message when both are NaN
    // proves that the rest points of all pins are checked before any target.
    const auto puppet = [](std::size_t pins, Vec2 from = {}, AnimVec2 to = Vec2{}) {
        effects::Puppet fx;
        for (std::size_t i = 0; i < pins; ++i) fx.pins.push_back({i == pins - 1 ? from : Vec2{}, i == 0 ? to : Vec2{}});
        return Effect(fx);
    };
    // The round brackets pick the vector constructor that takes a count and a value, giving that
    // many equal points.
    const auto curve = [](std::size_t points) { return PointList{std::vector<Vec2>(points, Vec2{0.5, 0.5})}; };
    const std::string kPin = "the composition is invalid: puppet pin";
    // Separate parts have to suit the value: a point refuses three, and a plain number refuses
    // even one. Finite numbers can fail too, such as the 2e9 in the colour. The timecode row with
    // two faults expects the frame rate to be reported before the size, and the oversized blue
    // curve shows that the limit on points reaches beyond the master curve.
    run_cases({
        {"a NaN parameter of a disabled effect", add(effects::Blur{.radius = kNan}, false), kValue},
        {"an angle parameter", add(effects::DirectionalBlur{.angle = Angle{kInf}, .length = 1.0}), kValue},
        {"a colour after a good number", add(effects::Fill{.color = Color{0, 0, 2e9, 1}, .opacity = 1.0}), kValue},
        {"a separate number", add(effects::Blur{.radius = AnimNumber(animation::Parts{1.0})}),
         "the animation is invalid: separate parts do not match the value"},
        {"a point in three parts", add(effects::Offset{.shift = AnimVec2(animation::Parts{1.0, 2.0, 3.0})}),
         "the animation is invalid: separate parts do not match the value"},
        {"15 puppet pins", add(puppet(15)), ""},
        {"16 puppet pins", add(puppet(16)), "the composition is invalid: too many puppet pins"},
        {"pin rest point 16384", add(puppet(2, Vec2{16384, -16384})), ""},
        {"pin rest point 16385", add(puppet(2, Vec2{0, 16385})), kPin},
        {"pin rest point NaN, before the pins' targets", add(puppet(2, Vec2{kNan, 0}, Vec2{kNan, 0})), kPin},
        {"pin target NaN", add(puppet(2, Vec2{}, Vec2{0, kNan})), kValue},
        {"timecode rate infinite, before its parameters",
         add(effects::Timecode{.size = kNan, .position = Vec2{}, .color = Color{}, .fps = kInf}),
         "the composition is invalid: timecode frame rate"},
        {"timecode size NaN", add(effects::Timecode{.size = kNan, .position = Vec2{}, .color = Color{}, .fps = 30}),
         kValue},
        {"curve of 12288 points", add(effects::Curves{.master = curve(12288)}), ""},
        {"curve of 12289 points", add(effects::Curves{.master = PointList{}, .blue = curve(12289)}),
         "the animation is invalid: a value has too many parts"},
        {"lut amount", add(effects::Lut{.lut = lut_data("x"), .amount = kNan}), kValue},
    });
}

// The vertices are default ones, so in the size rows the count alone decides the verdict.
animation::Path path(std::size_t vertices) { return animation::Path{std::vector<animation::Vertex>(vertices), true}; }

TEST(ProjectLimits, MasksAndProperties) {
    const auto edit = [](auto change) { return [=](Project& p) { change(layer_of(p, 0, 1)); }; };
    run_cases({
        {"mask of 4096 vertices", edit([](Layer& l) { l.masks.push_back(Mask{.path = path(4096)}); }), ""},
        {"mask of 4097 vertices", edit([](Layer& l) { l.masks.push_back(Mask{.path = path(4097)}); }),
         "the animation is invalid: a path has too many points"},
        {"mask handle 1e9 passes, beyond fails", edit([](Layer& l) {
             // Just one coordinate lies beyond 1e9: 1e9 * 1.0000001 is about 1000000100. It is the
             // very last number of the vertex, so each of its three points has to be checked, not
             // only the first.
             animation::Path p{{animation::Vertex{{1e9, -1e9}, {0, 0}, {0, 1e9 * 1.0000001}}}};
             l.masks.push_back(Mask{.path = p});
         }),
         "the animation is invalid: a path point is not a finite number in range"},
        {"mask expansion NaN", edit([](Layer& l) { l.masks.push_back(Mask{.path = path(1), .expansion = kNan}); }),
         kValue},
        {"mask fault before transform fault", edit([](Layer& l) {
             l.transform.anchor.value = Vec3{kNan, 0, 0};
             l.masks.push_back(Mask{.path = path(1), .feather = kNan});
         }),
         kValue},
        {"effect fault before mask fault", edit([](Layer& l) {
             // The oversized path and the NaN radius have different messages. Expecting the
             // radius's one means effects are checked before masks, although the mask is added
             // first here.
             l.masks.push_back(Mask{.path = path(4097)});
             l.effects.push_back({true, effects::Blur{.radius = kNan}});
         }),
         kValue},
        {"orientation NaN", edit([](Layer& l) {
             l.transform.orientation.value = Vec3{0, kNan, 0};
         }),
         kValue},
        {"position in two parts", edit([](Layer& l) {
             l.transform.position.value = AnimVec3(animation::Parts{1.0, 2.0});
         }),
         "the animation is invalid: separate parts do not match the value"},
        {"time remap infinite", edit([](Layer& l) {
             // Assigns a whole property, value and expression together, because the tests treat
             // the remap as something a layer may lack.
             l.time_remap = Prop<double>{kInf, {}};
         }),
         kValue},
        {"a keyed track passes", edit([](Layer& l) {
             // Opacity accepts 1e9 and -1e9 here, so these checks ask whether a number is usable,
             // not whether it makes sense for the property.
             l.transform.opacity.value = keyed({{0, 1e9}, {1, -1e9}});
         }),
         ""},
        {"expression of 65536 bytes",
         edit([](Layer& l) { l.transform.rotation.expr = Expression{repeat("x", 65536)}; }), ""},
        {"expression of 65537 bytes", edit([](Layer& l) {
             l.time_remap = Prop<double>{0.0, Expression{repeat("x", 65537)}};
         }),
         "the project is too large: an expression is too long"},
        {"expression too long before the next property's value", edit([](Layer& l) {
             // Properties are checked one at a time, value and expression together. If all values
             // were checked first, the NaN position would be reported before the anchor's long
             // expression.
             l.transform.anchor.expr = Expression{repeat("x", 65537)};
             l.transform.position.value = Vec3{kNan, 0, 0};
         }),
         "the project is too large: an expression is too long"},
    });
}

// Layers of comp 1 carrying `n` expressions, nine to a layer (eight properties and a remap).
void add_expressions(Project& p, std::size_t n) {
    // For 10000 expressions this makes 1112 layers with ids 100 to 1211: 1111 full ones hold 9999
    // and the last holds one. That stays well under the limit of 10000 layers, which would
    // otherwise interfere with the expression count.
    for (std::uint64_t id = 100; n > 0; ++id) {
        Layer l = layer(id);
        // The remap has to exist before the list below takes the address of its expression.
        l.time_remap = Prop<double>{0.0, {}};
        Transform3& t = l.transform;
        for (auto* expr : {&t.anchor.expr, &t.position.expr, &t.scale.expr, &t.rotation.expr, &t.rotation_x.expr,
                           &t.rotation_y.expr, &t.orientation.expr, &t.opacity.expr, &l.time_remap->expr}) {
            // The count can run out in the middle of a layer. Without this stop the unsigned n
            // would wrap around at the next decrement and the outer loop would go on adding
            // layers.
            if (n == 0) break;
            *expr = Expression{"time"};
            --n;
        }
        // The pointers above aim into the local layer, so it is added only once its expressions
        // are filled in.
        mut(p.comps, 0).layers.push_back(l);
    }
}

TEST(ProjectLimits, ExpressionsPerProject) {
    run_cases({
        {"10000 expressions", [](Project& p) { add_expressions(p, 10000); }, ""},
        {"the 10001st, alone in its composition",
         [](Project& p) {
             // The first composition is filled to the limit and the extra expression goes into the
             // second, so the message appears only if the count runs across the whole project
             // instead of restarting for each composition.
             add_expressions(p, 10000);
             mut(mut(p.comps, 1).layers, 0).transform.rotation.expr = Expression{"time * 90"};
         },
         "the project is too large: the project has too many expressions"},
    });
}

TEST(ProjectLimits, ParentsAndMattes) {
    // Both arguments are layer ids in the first composition, not positions, which is why the
    // expected messages can name the same numbers.
    const auto parent = [](std::uint64_t of, std::uint64_t to) {
        return [=](Project& p) { layer_of(p, 0, of).parent = to; };
    };
    const auto matte = [](std::uint64_t of, std::uint64_t to) {
        return [=](Project& p) { layer_of(p, 0, of).matte = Matte{to, MatteMode::Luma}; };
    };
    // A parent may come later in the list, so links can't be resolved in a single forward pass
    // that knows only the layers already seen. A layer that names itself gets the same message as
    // one that names a missing id.
    run_cases({
        {"parent later in the list", parent(1, 7), ""},
        {"parent itself", parent(5, 5), "the project is invalid: layer 5 follows a layer that is not there"},
        {"parent missing", parent(2, 40), "the project is invalid: layer 2 follows a layer that is not there"},
        {"parent in another composition only",
         [](Project& p) {
             // Layer 40 exists, but in the second composition. Parents are looked up only among
             // the layers of their own composition.
             mut(p.comps, 1).layers.push_back(layer(40));
             layer_of(p, 0, 2).parent = 40;
         },
         "the project is invalid: layer 2 follows a layer that is not there"},
        {"matte chain",
         [&](Project& p) {
             // Layer 1 uses 2 and 2 uses 3, which ends there. Chains are allowed; only those that
             // return to a layer are refused.
             matte(1, 2)(p);
             matte(2, 3)(p);
         },
         ""},
        {"matte itself", matte(4, 4), "the project is invalid: layer 4 uses a stencil layer that is not there"},
        {"matte missing", matte(4, 0), "the project is invalid: layer 4 uses a stencil layer that is not there"},
        {"mattes in a circle",
         [&](Project& p) {
             // The links run 7 to 3, 3 to 5 and 5 back to 3. Layer 7 leads into the circle without
             // being part of it, so the message has to name 3. A search that only noticed it never
             // ended when starting from 7 would blame the wrong layer.
             matte(7, 3)(p);
             matte(3, 5)(p);
             matte(5, 3)(p);
         },
         "the project is invalid: layer 3 uses a stencil layer that leads back to it"},
        {"matte circle found after every layer",
         [&](Project& p) {
             // Layers 1 and 2 form a circle, yet the long name on layer 7 is reported. The search
             // for circles therefore comes after the layers' own checks, and not while layer 1 is
             // being checked.
             matte(1, 2)(p);
             matte(2, 1)(p);
             layer_of(p, 0, 7).name = repeat("x", 1001);
         },
         "the project is too large: a name is too long"},
    });
}

}  // namespace
