// The card menus' edits of one mask, effect, text animator or shape item.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/card_edits.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/catalogue.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "model/ui_rows.hpp"
#include "shape_test_layers.hpp"

namespace editor::commands {
namespace {

using animation::Refusal;
using testing::group;
using testing::Items;
using testing::items_of;
using testing::layer_of;
using testing::project_with;
using testing::rect;
using testing::shape_layer;
using testing::solid_layer;
using Path = std::vector<std::size_t>;

// The tests address the composition by this id but read results back from project.comps[0], so
// both must name the same one.
constexpr std::uint64_t kComp = 1;
// Layer ids, not positions; layer_in turns an id into a position. Id 0 stays unused because
// cards_project and AnyEdit take 0 to mean no layer.
constexpr std::uint64_t kSolid = 1, kText = 2, kShape = 3;

// The id must be in the catalogue: the iterator is dereferenced without a check for the end. The
// reference points at the catalogue's own entry.
const model::EffectEntry& entry(std::string_view id) {
    return *std::find_if(model::EFFECT_CATALOGUE.begin(), model::EFFECT_CATALOGUE.end(),
                         [&](const model::EffectEntry& e) { return e.id == id; });
}

// The selector's randomize flag can be set here so that a test can tell which animator a copy came
// from, or see the flag change.
model::Animator animator(std::string name, bool randomize = false) {
    model::Animator a;
    a.name = std::move(name);
    a.selector.randomize = randomize;
    return a;
}

// Animators keep the order they are given in, so index 0 of an edit is the first one of the list
// passed here.
model::Layer text_layer(std::uint64_t id, std::vector<model::Animator> animators) {
    model::TextLayer text;
    text.text = "Hi";
    text.animators = std::move(animators);
    return layer_of(id, std::move(text));
}

// Only for a text layer: std::get throws std::bad_variant_access on other content. The reference
// lives inside the layer, so fetch it again after an edit.
const std::vector<model::Animator>& animators_of(const model::Layer& layer) {
    return std::get<model::TextLayer>(layer.content).animators;
}

// Names come out in list order, so one comparison checks which animators remain and where a
// duplicate landed.
std::vector<std::string> animator_names(const model::Layer& layer) {
    std::vector<std::string> names;
    for (const model::Animator& a : animators_of(layer)) names.push_back(a.name);
    return names;
}

// Solid 1 with two masks, a changed radial blur and a look-up table; text 2 with
// animators "a" and "b"; shape 3 holding [group [1, 2], 3] (rectangles by size).
model::Project cards_project(std::uint64_t locked_layer = 0) {
    model::Layer solid = solid_layer(kSolid);
    // Two default masks make 0 and 1 the valid indices and 2 the first one past the end. The
    // effects and the animators below also come in twos, so the same numbers work for them.
    solid.masks.resize(2);
    model::Effect blur = entry("radial-blur").make_default(100, 50);
    // The blur is built for a 100 by 50 box and its amount is then changed, so a reset has
    // something to replace.
    std::get<model::effects::RadialBlur>(blur).amount = 0.9;
    solid.effects = {{true, blur}, {true, model::effects::Lut{}}};
    std::vector<model::Layer> layers = {solid, text_layer(kText, {animator("a"), animator("b", true)}),
                                        shape_layer(kShape, {group("g", {rect(1), rect(2)}), rect(3)})};
    // Locking is done by id once all layers exist. The default 0 matches none of the ids 1 to 3
    // and leaves every layer unlocked.
    for (model::Layer& l : layers)
        if (l.id == locked_layer) l.locked = true;
    return project_with(std::move(layers));
}

// The id must exist, since the position is used without a check. The reference points into the
// project, so the tests call this again after each edit instead of keeping the result.
const model::Layer& layer_in(const model::Project& project, std::uint64_t id) {
    const model::Layers& layers = project.comps[0].layers;
    return layers[model::position_of(layers, id)];
}

// The sizes of the rectangles of a list, a group written as its sizes in brackets.
std::string sizes(const Items& items) {
    // Each call starts its own string, so the separator counts only items of the same list. For
    // the shape layer of cards_project the group gives "[1 2]", then a space and "3" follow: "[1
    // 2] 3".
    std::string out;
    for (const model::ShapeItem& item : items) {
        if (!out.empty()) out += ' ';
        // A group recurses into its own items. Whatever is not a group must be a rectangle with an
        // unkeyed size, because the size is read through constant(); only its x is written, so
        // rect(n) shows as n.
        if (const auto* g = std::get_if<model::Group>(&item.v)) out += "[" + sizes(g->items) + "]";
        else out += std::to_string(static_cast<int>(std::get<model::shape::Rect>(item.v).size.constant()->x));
    }
    return out;
}

using CardEdit = std::function<Refusal(model::Comps&, std::uint64_t comp, std::uint64_t layer)>;

// Layer boxes at (0, 0), as a solid's.
const document::LayerBox kBox10{{0, 0}, {10, 10}};
const document::LayerBox kBox300By200{{0, 0}, {300, 200}};

// One row per card edit, with the layer it works on and, where the edit needs a certain content, a
// layer of another kind to refuse.
struct AnyEdit {
    const char* name;
    CardEdit edit;
    std::uint64_t layer;  // a layer of the kind it edits
    std::uint64_t other_kind;  // a layer of a kind it refuses, 0 when it takes any
    Refusal kind_refusal;
};

// Each edit carries an index or path that is valid in cards_project, so it can succeed once the
// ids are right. That is why "move up" takes the last item, Path{1}, and "move down" the first,
// Path{0}: the other way round there would be no neighbour to swap with. The temporary Path lives
// until the call returns, long enough for a span over it.
const AnyEdit kEveryEdit[] = {
    {"invert", [](auto& c, auto comp, auto l) { return cards::set_mask_inverted(c, comp, l, 0, false); }, kSolid, 0,
     Refusal::Done},
    {"reset effect", [](auto& c, auto comp, auto l) { return cards::reset_effect(c, comp, l, 0, kBox10); }, kSolid, 0,
     Refusal::Done},
    {"duplicate animator", [](auto& c, auto comp, auto l) { return cards::duplicate_text_animator(c, comp, l, 0); },
     kText, kSolid, Refusal::NotText},
    {"random order", [](auto& c, auto comp, auto l) { return cards::set_animator_random_order(c, comp, l, 0, false); },
     kText, kShape, Refusal::NotText},
    {"delete animator", [](auto& c, auto comp, auto l) { return cards::delete_text_animator(c, comp, l, 0); }, kText,
     kSolid, Refusal::NotText},
    {"move up", [](auto& c, auto comp, auto l) { return cards::move_shape_item_up(c, comp, l, Path{1}); }, kShape,
     kText, Refusal::NotShape},
    {"move down", [](auto& c, auto comp, auto l) { return cards::move_shape_item_down(c, comp, l, Path{0}); }, kShape,
     kSolid, Refusal::NotShape},
    {"duplicate item", [](auto& c, auto comp, auto l) { return cards::duplicate_shape_item(c, comp, l, Path{0}); },
     kShape, kText, Refusal::NotShape},
    {"delete item", [](auto& c, auto comp, auto l) { return cards::delete_shape_item(c, comp, l, Path{0}); }, kShape,
     kSolid, Refusal::NotShape},
};

// The expected order is composition, layer, lock, then kind of content. Cases that break two
// conditions at once show which check comes first.
TEST(CardEditsTest, AStaleCardIsRefusedInCheckOrderAndChangesNothing) {
    for (const AnyEdit& e : kEveryEdit) {
        SCOPED_TRACE(e.name);
        struct Case {
            const char* name;
            std::uint64_t comp, layer, locked;
            Refusal want;
        };
        // In the first case the layer is also locked, yet NoComp is wanted, so the composition has
        // to be checked before the lock. Composition 9 and layer 99 do not exist in the project.
        std::vector<Case> cases = {
            {"composition gone, its layer id still used", 9, e.layer, e.layer, Refusal::NoComp},
            {"layer gone", kComp, 99, 0, Refusal::NoLayer},
            {"locked", kComp, e.layer, e.layer, Refusal::Locked},
        };
        // Rows with other_kind 0 have no kind to refuse. For the others, the locked layer of the
        // wrong kind must answer Locked, and only the unlocked one reaches the kind's own refusal.
        if (e.other_kind != 0) {
            cases.push_back({"locked other kind", kComp, e.other_kind, e.other_kind, Refusal::Locked});
            cases.push_back({"other kind", kComp, e.other_kind, 0, e.kind_refusal});
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Every case gets a new project, so a change let through by one case cannot colour the
            // next.
            model::Project project = cards_project(c.locked);
            // The copy is taken after locking and before the edit, so the comparison covers the
            // whole project, not just the addressed layer.
            const model::Project before = model::clone_project(project);
            EXPECT_EQ(e.edit(project.comps, c.comp, c.layer), c.want);
            EXPECT_TRUE(model::projects_equal(project, before));
        }
        // The same call on a project where nothing is stale must succeed. Without this, a bad
        // index in kEveryEdit could pass unnoticed behind the earlier checks.
        model::Project project = cards_project();
        EXPECT_EQ(e.edit(project.comps, kComp, e.layer), Refusal::Done);
    }
}

// Each list in cards_project holds two entries, so index 2 equals the size and is the nearest
// index that must be refused.
TEST(CardEditsTest, IndexEditsRefuseAnIndexPastTheirList) {
    const std::function<Refusal(model::Comps&)> past_the_end[] = {
        [](auto& c) { return cards::set_mask_inverted(c, kComp, kSolid, 2, false); },
        [](auto& c) { return cards::reset_effect(c, kComp, kSolid, 2, kBox10); },
        [](auto& c) { return cards::duplicate_text_animator(c, kComp, kText, 2); },
        [](auto& c) { return cards::set_animator_random_order(c, kComp, kText, 2, false); },
        [](auto& c) { return cards::delete_text_animator(c, kComp, kText, 2); },
    };
    for (const auto& edit : past_the_end) {
        model::Project project = cards_project();
        const model::Project before = model::clone_project(project);
        // The layer is there, unlocked and of the right kind, so Nothing can only come from the
        // index.
        EXPECT_EQ(edit(project.comps), Refusal::Nothing);
        EXPECT_TRUE(model::projects_equal(project, before));
    }
}

// The last argument is the state the menu showed, and the edit stores its opposite instead of
// toggling the current value. Shown false gives true on both clicks, where a toggle would be back
// at false after the second.
TEST(CardEditsTest, FlagsBecomeTheOppositeOfWhatTheMenuShowed) {
    model::Project project = cards_project();
    // "Invert" twice from the same menu, built while the mask was not inverted.
    for (int click = 0; click < 2; ++click) {
        // The second click also reports Done, although the mask already holds the wanted value.
        EXPECT_EQ(cards::set_mask_inverted(project.comps, kComp, kSolid, 1, false), Refusal::Done);
        EXPECT_TRUE(layer_in(project, kSolid).masks[1].inverted);
    }
    // Mask 0 is the neighbour that the edits of index 1 must leave alone.
    EXPECT_FALSE(layer_in(project, kSolid).masks[0].inverted);
    // "Keep in order" on "b", which randomizes.
    for (int click = 0; click < 2; ++click) {
        // Here the menu showed true, so both clicks must leave randomize at false.
        EXPECT_EQ(cards::set_animator_random_order(project.comps, kComp, kText, 1, true), Refusal::Done);
        EXPECT_FALSE(animators_of(layer_in(project, kText))[1].selector.randomize);
    }
}

TEST(CardEditsTest, ResetEffectBuildsTheDefaultsForTheCapturedBox) {
    model::Project project = cards_project();
    EXPECT_EQ(cards::reset_effect(project.comps, kComp, kSolid, 0, kBox300By200), Refusal::Done);
    // The whole effect is compared, so both the changed amount and anything derived from the old
    // 100 by 50 box must be gone.
    EXPECT_EQ(layer_in(project, kSolid).effects[0].effect, entry("radial-blur").make_default(300, 200));
    // Taken after the first reset, so the comparison below concerns only the refused one.
    const model::Project before = model::clone_project(project);
    EXPECT_EQ(cards::reset_effect(project.comps, kComp, kSolid, 1, kBox300By200), Refusal::Nothing);  // no entry
    EXPECT_TRUE(model::projects_equal(project, before));
}

// The list goes from a, b to a, b, b and then, with index 0 deleted, to b, b. A duplicate keeps
// its name as it is.
TEST(CardEditsTest, AnimatorsAreDuplicatedAfterThemselvesAndDeleted) {
    model::Project project = cards_project();
    EXPECT_EQ(cards::duplicate_text_animator(project.comps, kComp, kText, 1), Refusal::Done);
    EXPECT_EQ(animator_names(layer_in(project, kText)), (std::vector<std::string>{"a", "b", "b"}));
    // Only "b" randomizes, so the flag at index 2 shows that the copy took the selector along and
    // not just the name.
    EXPECT_TRUE(animators_of(layer_in(project, kText))[2].selector.randomize);
    EXPECT_EQ(cards::delete_text_animator(project.comps, kComp, kText, 0), Refusal::Done);
    EXPECT_EQ(animator_names(layer_in(project, kText)), (std::vector<std::string>{"b", "b"}));
}

// The list starts exactly at the limit, so one more would exceed it. The answer is Nothing, the
// same as for an index past the end.
TEST(CardEditsTest, AFullTextRefusesADuplicate) {
    model::Project project =
        project_with({text_layer(kText, std::vector<model::Animator>(model::kMaxTextAnimators, animator("a")))});
    EXPECT_EQ(cards::duplicate_text_animator(project.comps, kComp, kText, 0), Refusal::Nothing);
    EXPECT_EQ(animators_of(layer_in(project, kText)).size(), model::kMaxTextAnimators);
}

// A path holds one index per level. In "[1 2] 3", {0, 1} enters the group at 0 and names its item
// 1, the rectangle of size 2, while {1} names the rectangle of size 3.
TEST(CardEditsTest, ShapeItemEditsFollowTheirPath) {
    using Edit = Refusal (*)(model::Comps&, std::uint64_t, std::uint64_t, std::span<const std::size_t>);
    struct Case {
        const char* name;
        Edit edit;
        Path path;
        Refusal want;
        std::string items;  // after the edit
    };
    // What sizes gives for the shape layer before an edit; every refused case must still read like
    // this.
    const std::string untouched = "[1 2] 3";
    // Moves stay within the list that the path ends in: the first or last item of a group does not
    // leave the group. {1, 0} tries to enter a rectangle, {0, 2} is one past the group's two
    // items, and an empty path names no item; all three give Nothing.
    const Case cases[] = {
        {"up", cards::move_shape_item_up, {1}, Refusal::Done, "3 [1 2]"},
        {"up in a group", cards::move_shape_item_up, {0, 1}, Refusal::Done, "[2 1] 3"},
        {"down", cards::move_shape_item_down, {0}, Refusal::Done, "3 [1 2]"},
        {"up the first of a group", cards::move_shape_item_up, {0, 0}, Refusal::Nothing, untouched},
        {"down the last of a group", cards::move_shape_item_down, {0, 1}, Refusal::Nothing, untouched},
        {"down the last", cards::move_shape_item_down, {1}, Refusal::Nothing, untouched},
        {"through an item that is not a group", cards::move_shape_item_down, {1, 0}, Refusal::Nothing, untouched},
        {"past a group's items", cards::delete_shape_item, {0, 2}, Refusal::Nothing, untouched},
        {"empty path", cards::delete_shape_item, {}, Refusal::Nothing, untouched},
        {"duplicate", cards::duplicate_shape_item, {0, 1}, Refusal::Done, "[1 2 2] 3"},
        {"duplicate a group", cards::duplicate_shape_item, {0}, Refusal::Done, "[1 2] [1 2] 3"},
        {"delete a group", cards::delete_shape_item, {0}, Refusal::Done, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Project project = cards_project();
        EXPECT_EQ(c.edit(project.comps, kComp, kShape, c.path), c.want);
        // Comparing the full list checks order and nesting together, so an edit applied at the
        // wrong level shows up.
        EXPECT_EQ(sizes(items_of(layer_in(project, kShape))), c.items);
    }
}

// With a usable path these three calls would be refused for the composition, the layer and the
// lock. An empty path must give Nothing each time, so it is tested before those checks.
TEST(CardEditsTest, AnEmptyShapePathIsNothingBeforeAnyOtherCheck) {
    using Edit = Refusal (*)(model::Comps&, std::uint64_t, std::uint64_t, std::span<const std::size_t>);
    for (const Edit edit : {Edit{cards::move_shape_item_up}, Edit{cards::move_shape_item_down},
                            Edit{cards::duplicate_shape_item}, Edit{cards::delete_shape_item}}) {
        // The shape layer is locked so that the third call has another refusal to compete with.
        model::Project project = cards_project(kShape);
        EXPECT_EQ(edit(project.comps, 9, kShape, {}), Refusal::Nothing);
        EXPECT_EQ(edit(project.comps, kComp, 99, {}), Refusal::Nothing);
        EXPECT_EQ(edit(project.comps, kComp, kShape, {}), Refusal::Nothing);
    }
}

// The card's runner: the edit on a copy of the project, committed as one step under the
// card's label, or its refusal shown.
struct CardRunnerTest : testing::EditorFixture {};

// The solid is locked and the text is not, so one document shows both outcomes: a committed step
// first, then a refusal.
TEST_F(CardRunnerTest, ACardEditIsOneStepUnderTheCardsLabel) {
    open(cards_project(kSolid));
    // The control names its target by session number, composition and layer id, so the runner can
    // find that layer again when the edit runs.
    const LayerControl text{session().session_number, kComp, kText};
    (void)change_control_comps(editor, host, ui_text(model::UiRow::StepChangeAnimator), text, [](model::Comps& comps) {
        return cards::duplicate_text_animator(comps, kComp, kText, 0);
    });
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Change animator");
    // Animator 0 was duplicated, so its copy stands at index 1, ahead of "b".
    EXPECT_EQ(animator_names(layer(kText)), (std::vector<std::string>{"a", "a", "b"}));

    const LayerControl solid{session().session_number, kComp, kSolid};
    (void)change_control_comps(editor, host, ui_text(model::UiRow::StepChangeMask), solid, [](model::Comps& comps) {
        return cards::set_mask_inverted(comps, kComp, kSolid, 0, false);
    });
    // The count stays at the one step of the animator edit: a refused edit commits nothing.
    EXPECT_EQ(steps(), 1u);
    // This is the only toast, so the animator edit before it raised none. The text is how
    // Refusal::Locked reaches the user.
    EXPECT_EQ(toasts(), std::vector<std::string>{"This layer is locked. Unlock it to change it."});
    EXPECT_FALSE(layer(kSolid).masks[0].inverted);
}

}  // namespace
}  // namespace editor::commands
