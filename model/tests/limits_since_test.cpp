// The limits check of an edit against the state it started from must give the full
// check's verdict and first error, whatever the edit touched; and a state the check
// passes must save and open again.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fields/content_fields.hpp"
#include "limits_cases.hpp"
#include "model/edit_access.hpp"
#include "read_support.hpp"

namespace {

using namespace model;
using namespace model::test;

// Gives an empty string for a pass, as verdict does, so the two can be compared directly.
// known_good must itself pass the full check.
std::string verdict_since(const Project& next, const Project& known_good) {
    const auto result = check_project_limits_since(next, known_good);
    return result ? std::string() : result.error().display();
}

Project full_fixture() {
    UnpackedProject source = with_picture();
    source.document = js(fixture("full_project.json"));
    auto read = read_project_container(source);
    // The message is built only when the check fails, so error() is not asked of a good result. A
    // failed read marks the test as failed, and the empty project returned below lets it go on.
    EXPECT_TRUE(read) << read.error().display();
    return read ? read->project : Project{};
}

template <class R>
concept Listed = requires(const R* r) { fields_of(r); };

// Every number a layer's content holds, animated or plain, reached through the field lists
// of its records, as a setter: the places a value edit may change.
struct Numbers {
    // The setters keep references into the content they were collected from, so they must be used
    // before that content is replaced, resized or destroyed. number_edit collects them, calls one
    // and drops the list.
    std::vector<std::function<void(double)>> setters;

    template <class T>
    void add(animation::Animated<T>& a) {
        // Replaces the whole animated value with a constant, so keys or parts that were there are
        // lost. The captured reference names the value inside the record, so it still holds after
        // add returns.
        setters.push_back([&a](double x) { a = animation::Animated<T>(holding<T>(x)); });
    }
    void add(double& d) {
        setters.push_back([&d](double x) { d = x; });
    }
    template <class T>
    void add(std::optional<T>& o) {
        // An unset optional adds no setter, so a number edit does not switch an optional part on.
        if (o) add(*o);
    }
    template <class T>
    void add(std::vector<T>& list) {
        for (T& element : list) add(element);
    }
    template <class... A>
    void add(std::variant<A...>& v) {
        std::visit([&](auto& alternative) { add(alternative); }, v);
    }
    void add(ShapeItem& item) { add(item.v); }
    // Walks the record through its list of member pointers and hands each member back to add,
    // which picks the overload by type and so descends into nested records, lists and optionals. A
    // number left out of that list is out of reach for the random edits.
    template <Listed R>
    void add(R& record) {
        std::apply([&](const auto&... entry) { (add(record.*entry.member), ...); }, kFieldEntries<R>);
    }
    // Ends the descent for types without an overload above, such as strings and whole numbers. It
    // has no constraint, so overload resolution prefers the others where they fit.
    void add(auto&) {}

    // A value of the kind with `x` in one of its numbers.
    template <class T>
    static T holding(double x) {
        // x goes into one component and the others stay usable, so a refusal comes from x. A Vec3
        // with 2e9 becomes {1, 1, 2e9}, where a check of the first component alone would miss the
        // fault.
        if constexpr (std::is_same_v<T, double>) return x;
        else if constexpr (std::is_same_v<T, Angle>) return Angle{x};
        else if constexpr (std::is_same_v<T, Vec2>) return Vec2{1, x};
        else if constexpr (std::is_same_v<T, Vec3>) return Vec3{1, 1, x};
        else if constexpr (std::is_same_v<T, Color>) return Color{0, x, 0, 1};
        else if constexpr (std::is_same_v<T, animation::Path>) return animation::Path{{animation::Vertex{{x, 0}}}};
        else return PointList{{Vec2{0, 0}, Vec2{1, x}}};
    }
};

// Random edits of a project, from harmless to breaking, each touching one or a few
// elements through the edit interface.
class Editor {
public:
    // The seed fixes the walk, so a failure at a given step can be run again. How the distribution
    // maps its draws is left to the standard library, so another library may take a different
    // walk.
    explicit Editor(std::uint32_t seed) : rng_(seed) {}

    // Applies one random edit; returns what it did.
    std::string edit(Project& p) {
        // One draw covers three groups: 0 to 15 edit a layer, 16 to 20 a composition and 21 to 28
        // the project's lists or its main id. Kind 23, for example, becomes structural case 2,
        // which adds a layer.
        const std::size_t kind = pick(kEdits);
        if (kind >= kStructural) return structural(p, kind - kStructural);
        if (p.comps.empty()) return "nothing to edit";
        const std::size_t c = pick(p.comps.size());
        if (kind >= kCompEdits) return comp_edit(p, c, kind - kCompEdits);
        if (p.comps[c].layers.empty()) return "no layer";
        const std::size_t i = pick(p.comps[c].layers.size());
        // Taken before the edit and with the layer's own id included, so a parent or matte can
        // also point at the layer itself.
        const std::vector<std::uint64_t> ids = layer_ids(p.comps[c]);
        Layer& l = mut(mut(p.comps, c).layers, i);
        return layer_edit(p, l, ids, kind) + " of layer at " + std::to_string(i) + " in comp at " + std::to_string(c);
    }

    // Sets one number of one layer's content; returns what it did.
    std::string edit_number(Project& p) {
        if (p.comps.empty()) return "nothing to edit";
        const std::size_t c = pick(p.comps.size());
        if (p.comps[c].layers.empty()) return "no layer";
        const std::size_t i = pick(p.comps[c].layers.size());
        return number_edit(mut(mut(p.comps, c).layers, i)) + " of layer at " + std::to_string(i) + " in comp at " +
               std::to_string(c);
    }

private:
    // These counts must match the switches: layer_edit has cases 0 to 14 and a default, comp_edit
    // 0 to 3 and a default, structural 0 to 6 and a default. A case added at the end of a switch
    // without raising its count is never drawn.
    static constexpr std::size_t kLayerEdits = 16;
    static constexpr std::size_t kCompEdits = kLayerEdits;
    static constexpr std::size_t kStructural = kCompEdits + 5;
    static constexpr std::size_t kEdits = kStructural + 8;

    // A number of the content set to a usable one, one at the edge of the range, or past it.
    std::string number_edit(Layer& l) {
        Numbers numbers;
        numbers.add(l.content);
        // Content without numbers, such as a null layer, must leave here because pick cannot take
        // 0.
        if (numbers.setters.empty()) return "no number";
        static constexpr double kValues[] = {0.25, 1e9, -1e9, 2e9, kNan, kInf};
        const std::size_t v = pick(std::size(kValues));
        const std::size_t n = pick(numbers.setters.size());
        numbers.setters[n](kValues[v]);
        return "number " + std::to_string(n) + " set to " + std::to_string(kValues[v]);
    }

    // The bounds are inclusive, hence n - 1. n must not be 0, as the subtraction would wrap to the
    // largest value and give an index out of range, so callers test for empty lists first.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    bool coin() { return pick(2) == 0; }

    static std::vector<std::uint64_t> layer_ids(const Composition& comp) {
        std::vector<std::uint64_t> ids;
        for (const Layer& l : comp.layers) ids.push_back(l.id);
        return ids;
    }
    // An id of the list, or now and then one it does not hold.
    std::uint64_t some_id(const std::vector<std::uint64_t>& ids) {
        // One draw in four gives 900, 901 or 902 even when the list has ids. The id edits store
        // such values too, so a reference that starts out dangling can later find a holder.
        if (ids.empty() || pick(4) == 0) return 900 + pick(3);
        return ids[pick(ids.size())];
    }
    std::uint64_t some_comp(const Project& p) {
        std::vector<std::uint64_t> ids;
        for (const Composition& c : p.comps) ids.push_back(c.id);
        return some_id(ids);
    }
    std::uint64_t some_asset(const Project& p) {
        std::vector<std::uint64_t> ids;
        for (const Asset& a : p.assets) ids.push_back(a.id);
        return some_id(ids);
    }

    std::string layer_edit(const Project& p, Layer& l, const std::vector<std::uint64_t>& ids, std::size_t kind) {
        switch (kind) {
            case 0: l.name = coin() ? "renamed" : repeat("x", 1001); return "name";
            case 1: l.transform.opacity.value = coin() ? 0.5 : kNan; return "opacity";
            case 2: l.out_point = coin() ? 5.0 : kInf; return "out point";
            case 3:
                if (coin()) l.parent = some_id(ids);
                else l.parent.reset();
                return "parent";
            case 4:
                if (coin()) l.matte = Matte{some_id(ids), MatteMode::Alpha};
                else l.matte.reset();
                return "matte";
            case 5: l.id = coin() ? some_id(ids) : std::uint64_t{1} << 60; return "id";
            case 6: l.content = Camera{}; return "camera";
            case 7: l.content = content::Null{}; return "null";
            case 8: l.content = content::Precomp{some_comp(p)}; return "precomp";
            case 9:
                if (coin()) l.content = content::Image{some_asset(p)};
                else l.content = content::Audio{some_asset(p)};
                return "footage";
            case 10: l.transform.rotation.expr = Expression{"time"}; return "expression added";
            case 11:
                l.transform.opacity.expr.reset();
                l.transform.rotation.expr.reset();
                return "expressions removed";
            case 12: l.masks.resize(coin() ? 2 : 65); return "masks";
            case 13: l.content = content::Solid{coin() ? 100u : 0u, 100, Color{1, 1, 1, 1}}; return "solid";
            case 14: return number_edit(l);
            default: l.effects.push_back({true, effects::Blur{.radius = coin() ? 1.0 : kNan}}); return "effect";
        }
    }

    std::string comp_edit(Project& p, std::size_t c, std::size_t kind) {
        const std::vector<std::uint64_t> ids = layer_ids(p.comps[c]);
        Composition& comp = mut(p.comps, c);
        switch (kind) {
            case 0: comp.width = coin() ? 640 : 0; return "comp width";
            case 1:
                if (coin()) comp.active_camera = some_id(ids);
                else comp.active_camera.reset();
                return "active camera";
            case 2: comp.markers.push_back({1, coin() ? 1.0 : kNan, ""}); return "comp marker";
            // May repeat the id of another composition, or leave precomps that name the old id
            // without a target.
            case 3: comp.id = some_comp(p); return "comp id";
            default: comp.name = "renamed"; return "comp name";
        }
    }

    std::string structural(Project& p, std::size_t kind) {
        switch (kind) {
            // Two kinds lead to the same swap, which doubles its share of the draws. The positions
            // may be equal, and the edit then changes nothing.
            case 0:
            case 1: {
                if (p.comps.empty() || p.comps[0].layers.size() < 2) return "no layers to swap";
                const std::size_t n = p.comps[0].layers.size();
                swap_at(mut(p.comps, 0).layers, pick(n), pick(n));
                return "layers swapped";
            }
            case 2: {
                if (p.comps.empty()) return "no comp";
                Layers& layers = mut(p.comps, pick(p.comps.size())).layers;
                // Id 1 may be held already, and so may 950 once an earlier addition has passed, so
                // either value can lead to a shared id.
                layers.push_back(layer(coin() ? 1 : 950, coin() ? Content(content::Null{}) : Content(Camera{})));
                return "layer added";
            }
            case 3: {
                if (p.comps.empty() || p.comps[0].layers.empty()) return "no layer to remove";
                Layers& layers = mut(p.comps, 0).layers;
                const Layers& read = layers;
                layers.erase(read.begin() + static_cast<std::ptrdiff_t>(pick(read.size())));
                return "layer removed";
            }
            case 4: {
                if (p.comps.size() < 2) return "no comps to swap";
                swap_at(p.comps, 0, p.comps.size() - 1);
                return "comps swapped";
            }
            case 5: {
                // On an empty list the removing side of the coin falls through to adding a
                // composition.
                if (coin() && !p.comps.empty()) {
                    const Comps& read = p.comps;
                    p.comps.erase(read.begin() + static_cast<std::ptrdiff_t>(pick(read.size())));
                    return "comp removed";
                }
                p.comps.push_back(comp(coin() ? 960 : 2));
                return "comp added";
            }
            case 6: {
                if (coin() && !p.assets.empty()) {
                    p.assets.erase(p.assets.begin() + static_cast<std::ptrdiff_t>(pick(p.assets.size())));
                    return "file removed";
                }
                p.assets.push_back(Asset{.id = coin() ? some_asset(p) : 970});
                return "file added";
            }
            default: p.main = some_comp(p); return "main";
        }
    }

    std::mt19937 rng_;
};

// A walk of random edits: each edit is checked against the state before it, and an edit
// that passes becomes the state the next one starts from.
TEST(ProjectLimitsSince, AgreesWithTheFullCheckOverRandomEdits) {
    const std::array<std::pair<const char*, Project>, 2> starts = {
        {{"limits base", limits_base()}, {"full fixture", full_fixture()}}};
    for (const auto& start : starts) {
        Project good = start.second;
        ASSERT_EQ(verdict(good), "") << start.first;
        Editor editor(7);
        std::size_t passed = 0, failed = 0;
        for (int step = 0; step < 3000; ++step) {
            Project next = good;
            std::string what;
            // Steps make one, two or three edits in turn, so step 5 makes three. Only their sum is
            // checked, and one edit may undo or hide the fault of another.
            for (int n = 1 + step % 3; n > 0; --n) what += editor.edit(next) + "; ";
            const std::string full = verdict(next);
            ASSERT_EQ(verdict_since(next, good), full) << start.first << ", step " << step << ": " << what;
            if (full.empty()) {
                // A refused state is dropped and the next step starts from good again, which keeps
                // the condition that verdict_since puts on its second argument.
                good = std::move(next);
                ++passed;
            } else {
                ++failed;
            }
        }
        // The walk must reach both outcomes to say anything.
        EXPECT_GT(passed, 100u) << start.first;
        EXPECT_GT(failed, 100u) << start.first;
    }
}

// A walk of random edits from each start: every state the check passes saves and opens again.
TEST(ProjectLimits, StatesThatPassSaveAndOpenAgain) {
    const std::array<std::pair<const char*, Project>, 2> starts = {
        {{"limits base", limits_base()}, {"full fixture", full_fixture()}}};
    for (const auto& start : starts) {
        Project good = start.second;
        ASSERT_EQ(reopened(good), "") << start.first;
        Editor editor(11);
        std::size_t passed = 0;
        for (int step = 0; step < 1500; ++step) {
            Project next = good;
            // Even steps draw from the whole range of edits. Odd steps set a number, which the
            // general draw reaches through just one of its 29 kinds.
            const std::string what = step % 2 == 0 ? editor.edit(next) : editor.edit_number(next);
            if (!verdict(next).empty()) continue;
            ASSERT_EQ(reopened(next), "") << start.first << ", step " << step << ": " << what;
            good = std::move(next);
            ++passed;
        }
        EXPECT_GT(passed, 100u) << start.first;
    }
}

// 1111 layers of nine expressions each and one of one: the project's 10000.
Project with_all_expressions() {
    Project p = limits_base();
    Layers& layers = mut(p.comps, 0).layers;
    // Ids 100 to 1210 are 1111 layers with nine expressions, 9999 together, and id 1211 adds the
    // last. They follow the seven base layers, so the first of them is at position 7.
    for (std::uint64_t id = 100; id < 1212; ++id) {
        Layer l = layer(id);
        // The time remap must exist before the loop can take the address of its expression.
        l.time_remap = Prop<double>{0.0, {}};
        Transform3& t = l.transform;
        for (auto* expr : {&t.anchor.expr, &t.position.expr, &t.scale.expr, &t.rotation.expr, &t.rotation_x.expr,
                           &t.rotation_y.expr, &t.orientation.expr, &t.opacity.expr, &l.time_remap->expr}) {
            *expr = Expression{"time"};
            if (id == 1211) break;
        }
        layers.push_back(l);
    }
    return p;
}

// Edits whose fault lies outside what they changed, or that move what a position-wise
// comparison lines up: the verdict must still be the full check's.
TEST(ProjectLimitsSince, EditsThatReachWhatTheyDidNotChange) {
    const auto none = [](Project&) {};
    // Finds a layer by position, which stays usable when an edit changes ids. The written return
    // type matters: a deduced one would return a copy, and the edit would be lost.
    const auto layer_at = [](Project& p, std::size_t comp, std::size_t position) -> Layer& {
        return mut(mut(p.comps, comp).layers, position);
    };
    // known_good shapes the starting state and edit makes the change under test, so a fault can
    // depend on something set up before. Both checks must give text for the result.
    const struct {
        const char* what;
        std::function<void(Project&)> known_good;
        std::function<void(Project&)> edit;
        std::string text;
    } cases[] = {
        {"a broken layer added after the last", none,
         [](Project& p) {
             // The new layer has no counterpart in the starting state, so a comparison that
             // stopped at the old length would not look at it.
             Layer l = layer(8);
             l.name = repeat("x", 1001);
             mut(p.comps, 0).layers.push_back(l);
         },
         "the project is too large: a name is too long"},
        {"the stencil layer removed",
         [&](Project& p) {
             // Layer 4 takes layer 1 as its stencil. Removing layer 1 leaves layer 4 as it was but
             // moves it from position 3 to 2, so the fault must be found in a layer the edit did
             // not write to.
             layer_at(p, 0, 3).matte = Matte{1, MatteMode::Luma};
         },
         [](Project& p) {
             Layers& layers = mut(p.comps, 0).layers;
             const Layers& read = layers;
             layers.erase(read.begin());
         },
         "the project is invalid: layer 4 uses a stencil layer that is not there"},
        {"the file of an unchanged layer removed", none, [](Project& p) { p.assets.erase(p.assets.begin()); },
         "the project is invalid: a layer uses footage that is not in the project"},
        {"a file added with a taken id", none, [](Project& p) { p.assets.push_back(Asset{.id = 11}); },
         "the project is invalid: two files share an id"},
        {"main pointed at no composition", none, [](Project& p) { p.main = 9; },
         "the project is invalid: the main composition is not in the project"},
        {"the composition of an unchanged precomp removed", none,
         [](Project& p) {
             // Layer 6 of composition 1 shows the composition removed here, so its reference must
             // be looked up again although the layer is the same.
             const Comps& read = p.comps;
             p.comps.erase(read.begin() + 1);
         },
         "the project is invalid: a layer uses a composition that is not in the project"},
        {"compositions swapped", none, [](Project& p) { swap_at(p.comps, 0, 1); }, ""},
        {"the parent's id changed", [&](Project& p) { layer_at(p, 0, 1).parent = 1; },
         [&](Project& p) { layer_at(p, 0, 0).id = 50; },
         "the project is invalid: layer 2 follows a layer that is not there"},
        {"an id taken from an unchanged layer", none, [&](Project& p) { layer_at(p, 0, 3).id = 1; },
         "the project is invalid: two layers share an id"},
        {"a stencil that closes a circle",
         [&](Project& p) {
             // Layer 1 uses layer 2, which is allowed until the edit makes layer 2 use layer 1.
             // The text names layer 1, though the edit changed layer 2.
             layer_at(p, 0, 0).matte = Matte{2, MatteMode::Luma};
         },
         [&](Project& p) {
             layer_at(p, 0, 1).matte = Matte{1, MatteMode::Luma};
         },
         "the project is invalid: layer 1 uses a stencil layer that leads back to it"},
        {"the active camera made a null", [](Project& p) { mut(p.comps, 0).active_camera = 2; },
         [&](Project& p) { layer_at(p, 0, 1).content = content::Null{}; },
         "the project is invalid: the active camera is not a camera layer"},
        {"a precomp that shows its own parent", none,
         [&](Project& p) { layer_at(p, 1, 0).content = content::Precomp{1}; },
         "the project is invalid: a composition contains itself"},
        {"one expression past the project's total", [](Project& p) { p = with_all_expressions(); },
         [&](Project& p) { layer_at(p, 1, 0).transform.rotation.expr = Expression{"time"}; },
         "the project is too large: the project has too many expressions"},
        {"an expression moved at the project's total", [](Project& p) { p = with_all_expressions(); },
         [&](Project& p) {
             // Position 7 is the first layer added by with_all_expressions. Removing one
             // expression gives 9999 and adding one in the other composition gives 10000 again, so
             // the total must take in removals as well as additions.
             layer_at(p, 0, 7).transform.rotation.expr.reset();
             layer_at(p, 1, 0).transform.rotation.expr = Expression{"time"};
         },
         ""},
    };
    for (const auto& c : cases) {
        Project good = limits_base();
        c.known_good(good);
        ASSERT_EQ(verdict(good), "") << c.what;
        Project next = good;
        c.edit(next);
        // The full check is held to the text too, so the two cannot agree on a wrong verdict.
        EXPECT_EQ(verdict(next), c.text) << c.what;
        EXPECT_EQ(verdict_since(next, good), c.text) << c.what;
    }
}

// The fast check trusts that the state it starts from passes: a fault in what the edit did
// not touch goes unseen.
TEST(ProjectLimitsSince, LooksOnlyAtWhatChanged) {
    Project known_good = limits_base();
    // The long name is in composition 2 while the edit below renames a layer of composition 1, so
    // composition 2 is the same in both states.
    mut(mut(known_good.comps, 1).layers, 0).name = repeat("x", 1001);
    Project next = known_good;
    layer_of(next, 0, 1).name = "renamed";
    EXPECT_EQ(verdict(next), "the project is too large: a name is too long");
    EXPECT_EQ(verdict_since(next, known_good), "");
}

}  // namespace
