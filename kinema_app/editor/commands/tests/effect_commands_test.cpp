// Effects added from the list, the effect rows' buttons and the cut-out's wait for its model.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "command_feedback.hpp"
#include "control_in_view.hpp"
#include "document/history/commit.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/effect_commands.hpp"
#include "editor/commands/layer_box_size.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/catalogue.hpp"
#include "model/copy.hpp"
#include "model/limits.hpp"

namespace editor::commands {
namespace {

using document::EffectStackOp;
using testing::direct_toast;
using testing::EditorFixture;
using testing::frame_refusal;
using testing::locked;
using testing::layer_of;
using testing::project_with;
using testing::solid_layer;
using Code = EffectStackOp::Code;

// The id must be in the catalogue, because the search result is dereferenced as it stands. The
// test of an unknown id therefore passes its text straight to the command and does not go through
// here.
const model::EffectEntry& entry(std::string_view id) {
    return *std::find_if(model::EFFECT_CATALOGUE.begin(), model::EFFECT_CATALOGUE.end(),
                         [&](const model::EffectEntry& e) { return e.id == id; });
}

// Switched on, with the defaults for a 100 by 50 box. The reset tests use boxes of other sizes, so
// defaults built for the wrong box show up as a difference.
model::EffectNode node(std::string_view id) { return {true, entry(id).make_default(100, 50)}; }

// The kind ids of the layer's effects, in order.
std::vector<std::string_view> kinds(const model::Layer& layer) {
    std::vector<std::string_view> ids;
    for (const model::EffectNode& n : layer.effects) ids.push_back(model::effect_kind_id(n.effect));
    return ids;
}

// Takes the layer by value and appends after whatever effects it already has, so a shared constant
// can be passed in and stays as it was.
model::Layer with_effects(model::Layer layer, std::vector<std::string_view> ids) {
    for (const std::string_view id : ids) layer.effects.push_back(node(id));
    return layer;
}

// Already at the limit, so one more effect of whatever kind has to be refused. The round brackets
// around the vector's arguments matter: they ask for that many copies of "blur", not for a list of
// two items.
model::Layer full_of_blurs(std::uint64_t id) {
    return with_effects(solid_layer(id), std::vector<std::string_view>(model::kMaxLayerEffects, "blur"));
}

// The 7 is the asset id that with_movie adds to the project. A project holding such a layer is
// built with that helper so the id leads to a movie.
model::Layer footage(std::uint64_t id) { return testing::movie_layer(id, 7); }

// Composition 1 with these layers, and the movie file 7 they may show.
model::Project with_movie(std::vector<model::Layer> layers) {
    model::Project project = project_with(std::move(layers));
    project.assets.push_back(testing::movie_asset(7));
    return project;
}

// An origin of (0, 0) and a size of 300 by 200, so a reset with this box must equal the
// catalogue's own defaults for 300 by 200.
const document::LayerBox kBox300By200{{0, 0}, {300, 200}};

struct EffectCommandsTest : EditorFixture {};

// Layer 2 lies between the selected layers and must stay empty, which shows that the selection
// decides and not a range. The blur lands behind the invert that layer 1 already had, and the two
// changed layers together make one step.
TEST_F(EffectCommandsTest, AddsTheEffectToEverySelectedLayerAndShowsTheEffectsTab) {
    open(project_with({with_effects(solid_layer(1), {"invert"}), solid_layer(2), solid_layer(3)}));
    session().template_origin = 0;
    select({1, 3});
    add_effect_from_list(editor, host, "blur");
    EXPECT_EQ(kinds(layer(1)), (std::vector<std::string_view>{"invert", "blur"}));
    EXPECT_EQ(kinds(layer(2)), std::vector<std::string_view>{});
    EXPECT_EQ(kinds(layer(3)), std::vector<std::string_view>{"blur"});
    EXPECT_TRUE(layer(3).effects[0].enabled);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Blur");
    EXPECT_EQ(editor.inspector_tab, 2);
    ASSERT_EQ(host.tour_steps().size(), 1u);
    EXPECT_EQ(host.tour_steps()[0].second, "effect");
    EXPECT_TRUE(toasts().empty());
}

// Only layer 2 is given a drawn box, so its defaults are for 200 by 100, while layer 1 without one
// gets those for 1920 by 1080. One call must work out the box for each layer separately.
TEST_F(EffectCommandsTest, BuildsTheEffectForEachLayersDrawnBox) {
    open(project_with({solid_layer(1), solid_layer(2)}));
    add_drawn_box({.width = 200, .height = 100, .layer = 2});
    apply_effect_to_selection(editor, host, entry("radial-blur"), {1, 2});
    EXPECT_EQ(layer(1).effects.at(0).effect, entry("radial-blur").make_default(1920, 1080));
    EXPECT_EQ(layer(2).effects.at(0).effect, entry("radial-blur").make_default(200, 100));
}

// Added from the list or reset from the card, the defaults' places (a centre, the corners)
// lie on the content wherever it starts; a shift and a size do not move; a box at (0, 0)
// gives the catalogue's numbers.
TEST_F(EffectCommandsTest, DefaultPlacesLieOnTheLayersContent) {
    using V = animation::Vec2;
    using namespace model::effects;
    // One content box and the places expected on it. The other two corners are not listed, since
    // they are made from these: the top right takes x from bottom_right and y from top_left.
    struct Case {
        const char* name;
        render::LayerOutline box;
        V centre;
        V top_left, bottom_right;
    };
    // In the first case the content starts at (200, 100) and is 400 by 300, so its centre is (200
    // + 400/2, 100 + 300/2) = (400, 250) and its far corner (600, 400). The 50 and 60 passed to
    // both boxes appear in no expected place.
    const Case cases[] = {
        {"content from (200, 100)",
         testing::content_box_at(1, 200, 100, 400, 300, 50, 60),
         {400, 250},
         {200, 100},
         {600, 400}},
        {"content from (0, 0)", testing::box_at(1, 50, 60, 400, 300), {200, 150}, {0, 0}, {400, 300}},
    };
    // The order counts: the checks below read each effect by its index and take it out as a fixed
    // type, so a new id belongs at the end.
    const std::vector<std::string_view> ids{"twirl", "corner-pin", "offset", "blur-area"};
    // Two routes to the same result. The first adds the effects one by one to an empty layer; the
    // second resets effects that are already there, each by its row index, with the box measured
    // by layer_box.
    const std::function<void(EffectCommandsTest&)> ways[] = {
        [&](EffectCommandsTest& t) {
            for (const std::string_view id : ids) apply_effect_to_selection(t.editor, t.host, entry(id), {1});
        },
        [&](EffectCommandsTest& t) {
            for (std::size_t i = 0; i < ids.size(); ++i)
                reset_effect(t.editor, t.host, testing::control_in_view(t.editor, 1), i, layer_box(t.editor, 1));
        },
    };
    const auto at = [](const model::AnimVec2& v) { return animation::animated_value_at_vec2(v, 0); };
    for (const Case& c : cases) {
        for (std::size_t way = 0; way < 2; ++way) {
            SCOPED_TRACE(::testing::Message() << c.name << (way == 0 ? ", added" : ", reset"));
            // Each round starts from a fresh editor, so documents and drawn boxes of the round
            // before cannot affect this one.
            editor = Editor{};
            // For the reset round the layer starts with defaults made for 100 by 50, so the checks
            // fail if the reset leaves an effect alone.
            open(project_with({way == 0 ? solid_layer(1) : with_effects(solid_layer(1), ids)}));
            add_drawn_box(c.box);
            ways[way](*this);
            const std::vector<model::EffectNode>& effects = layer(1).effects;
            ASSERT_EQ(kinds(layer(1)), ids);
            const auto& twirl = std::get<Twirl>(effects[0].effect);
            EXPECT_EQ(at(twirl.center), c.centre);
            EXPECT_EQ(animation::animated_value_at_number(twirl.radius, 0), 150);
            const auto& pin = std::get<CornerPin>(effects[1].effect);
            EXPECT_EQ(at(pin.top_left), c.top_left);
            EXPECT_EQ(at(pin.top_right), (V{c.bottom_right.x, c.top_left.y}));
            EXPECT_EQ(at(pin.bottom_left), (V{c.top_left.x, c.bottom_right.y}));
            EXPECT_EQ(at(pin.bottom_right), c.bottom_right);
            // The shift is half the content's size, 400/2 and 300/2, in both cases. Were it
            // treated as a place, the first case would give (400, 250).
            EXPECT_EQ(at(std::get<Offset>(effects[2].effect).shift), (V{200, 150}));
            const auto& area = std::get<BlurArea>(effects[3].effect);
            EXPECT_EQ(at(area.center), c.centre);
            // A third of the content's width and height, 400/3 and 300/3, wherever the content
            // starts.
            EXPECT_EQ(at(area.size), (V{400.0 / 3, 100}));
            // With the content at the origin nothing has to be moved, so the whole effect can be
            // compared with the catalogue's, including the fields not checked above.
            if (c.top_left == V{0, 0}) {
                for (std::size_t i = 0; i < ids.size(); ++i)
                    EXPECT_EQ(effects[i].effect, entry(ids[i]).make_default(400, 300)) << ids[i];
            }
        }
    }
}

// A selection of layers 1 to 3 that cannot take a blur, with the composition in view when it is
// asked for and the refusal expected.
struct AddRefusal {
    const char* name;
    std::vector<model::Layer> layers;
    std::uint64_t comp_in_view;
    const char* toast;
};

struct AddRefusalTest : EditorFixture, ::testing::WithParamInterface<AddRefusal> {};

// Adding is all or nothing. Layer 1 could take the blur in the locked and the full case and comes
// before the layer that cannot, yet it must stay empty.
TEST_P(AddRefusalTest, ChangesNoLayerAndKeepsTheTab) {
    open(project_with(GetParam().layers));
    session().template_origin = 0;
    session().comp_in_view = GetParam().comp_in_view;
    select({1, 2, 3});
    // Starts on a tab other than 2, the one a successful add switches to, so an unwanted switch is
    // seen.
    editor.inspector_tab = 1;
    EXPECT_EQ(feedback_of(host, [&] { add_effect_from_list(editor, host, "blur"); }), frame_refusal(GetParam().toast));
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(editor.inspector_tab, 1);
    EXPECT_TRUE(host.tour_steps().empty());
    // layer() reads from the composition in view, so the case that looked at composition 9 has to
    // return to 1 before the layer can be checked.
    session().comp_in_view = 1;
    EXPECT_TRUE(layer(1).effects.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddRefusalTest,
    ::testing::Values(AddRefusal{"SecondOfThreeLocked",
                                 {solid_layer(1), locked(solid_layer(2)), solid_layer(3)},
                                 1,
                                 "This layer is locked. Unlock it to change it."},
                      AddRefusal{"AFullLayer",
                                 {solid_layer(1), full_of_blurs(2), solid_layer(3)},
                                 1,
                                 "That value cannot be used."},
                      AddRefusal{"CompositionGone",
                                 {solid_layer(1), solid_layer(2), solid_layer(3)},
                                 9,
                                 "That composition is gone."}),
    testing::case_name<AddRefusal>);

// The request comes first before this test opens a document and then with one open but nothing
// selected; both get the same toast.
TEST_F(EffectCommandsTest, TheListAsksForALayerDirectlyAndIgnoresAnUnknownId) {
    EXPECT_EQ(feedback_of(host, [&] { add_effect_from_list(editor, host, "blur"); }),
              direct_toast("Select a layer first."));
    open(project_with({solid_layer(1)}));
    EXPECT_EQ(feedback_of(host, [&] { add_effect_from_list(editor, host, "blur"); }),
              direct_toast("Select a layer first."));
    select({1});
    // Ids are matched exactly: "Blur" is the label of the step, not the id "blur". A layer is
    // selected by now, so the silence comes from the unknown id and not from an empty selection.
    EXPECT_EQ(feedback_of(host, [&] { add_effect_from_list(editor, host, "Blur"); }), testing::Feedback{});
    EXPECT_EQ(steps(), 0u);
}

// In a mixed selection the text layer is passed over and does not block the footage. Only when no
// selected layer is footage does the request end in a toast, and the count stays at the one step
// made before.
TEST_F(EffectCommandsTest, TheCutOutGoesOnFootageLayersOnly) {
    open(with_movie({layer_of(1, model::TextLayer{}), footage(2)}));
    select({1, 2});
    add_effect_from_list(editor, host, "cutout");
    EXPECT_TRUE(layer(1).effects.empty());
    EXPECT_EQ(kinds(layer(2)), std::vector<std::string_view>{"cutout"});

    select({1});
    EXPECT_EQ(feedback_of(host, [&] { add_effect_from_list(editor, host, "cutout"); }),
              direct_toast("Select a video or picture layer to cut out."));
    EXPECT_EQ(steps(), 1u);
}

// Compositions 1 and 2 each holding footage layers 1 and 2, and a text layer 3.
model::Project two_compositions_of_footage() {
    model::Project project = with_movie({footage(1), footage(2), layer_of(3, model::TextLayer{})});
    model::Composition other = testing::comp(2);
    other.layers = project.comps[0].layers;
    project.comps.push_back(other);
    return project;
}

struct CutOutLaterTest : EffectCommandsTest {
    // Asks for the cut-out on layers 1 and 2 of composition 1 of a first document, which
    // waits for the model.
    EditorStep ask_and_wait() {
        // Uses EXPECT and not ASSERT because a function that returns a value cannot hold a fatal
        // assertion; at(0) then throws if no step is waiting. The step is returned as a copy,
        // which a test can run whenever it likes, even twice.
        open(two_compositions_of_footage());
        session().template_origin = 0;
        host.manager_ready = true;
        select({1, 2});
        add_effect_from_list(editor, host, "cutout");
        EXPECT_EQ(steps(), 0u);
        EXPECT_EQ(host.waiting_for_model.size(), 1u);
        return host.waiting_for_model.at(0);
    }
};

// The step runs while the second document is current and the first shows composition 2. It must
// still change composition 1 of the first, and leave the tab and the tour alone since its target
// is not on screen.
TEST_F(CutOutLaterTest, GoesOnTheDocumentAndCompositionItWasAskedFor) {
    const EditorStep waiting = ask_and_wait();
    session().comp_in_view = 2;
    open(two_compositions_of_footage());  // another document, the current one now
    waiting(editor, host);
    EXPECT_EQ(steps(), 0u);
    EXPECT_TRUE(layer(1).effects.empty());
    EXPECT_TRUE(host.tour_steps().empty());
    EXPECT_NE(editor.inspector_tab, 2);

    // Index 0 is the first document. From here session(), layer() and steps() read that one, where
    // before they read the second.
    editor.documents.current = 0;
    EXPECT_TRUE(layer(1).effects.empty());  // composition 2 in view
    session().comp_in_view = 1;
    EXPECT_EQ(kinds(layer(1)), std::vector<std::string_view>{"cutout"});
    EXPECT_EQ(kinds(layer(2)), std::vector<std::string_view>{"cutout"});
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Cut out the person");
    EXPECT_TRUE(toasts().empty());
}

TEST_F(CutOutLaterTest, OnTheCompositionOnScreenItShowsTheEffectsTabAndTakesTheTourStep) {
    const EditorStep waiting = ask_and_wait();
    waiting(editor, host);
    EXPECT_EQ(kinds(layer(2)), std::vector<std::string_view>{"cutout"});
    EXPECT_EQ(editor.inspector_tab, 2);
    ASSERT_EQ(host.tour_steps().size(), 1u);
    EXPECT_EQ(host.tour_steps()[0].second, "effect");
}

// Whether a layer is footage is judged again when the step runs: layer 1 turned into text during
// the wait and is passed over, while layer 2 still gets its cut-out.
TEST_F(CutOutLaterTest, SkipsWhatIsNoLongerFootageAndRefusesAGoneComposition) {
    const EditorStep waiting = ask_and_wait();
    model::Project changed = model::clone_project(project());
    model::mut(model::mut(changed.comps, 0).layers, 0).content = model::TextLayer{};
    ASSERT_TRUE(document::commit_edit(session(), "Change", std::move(changed), {}, host.now()));
    waiting(editor, host);
    EXPECT_TRUE(layer(1).effects.empty());
    EXPECT_EQ(kinds(layer(2)), std::vector<std::string_view>{"cutout"});

    model::Project without = model::clone_project(project());
    without.comps.erase(without.comps.begin());
    // The main composition is pointed at 2 because the edit removes composition 1, and the commit
    // has to succeed for the check that follows.
    without.main = 2;
    ASSERT_TRUE(document::commit_edit(session(), "Remove", std::move(without), {}, host.now()));
    session().comp_in_view = 2;
    // The same step is run a second time, now with its composition gone. Composition 2 has a layer
    // 1 too, and it must not be used in its place.
    EXPECT_EQ(feedback_of(host, [&] { waiting(editor, host); }), frame_refusal("That composition is gone."));
    EXPECT_TRUE(layer(1).effects.empty());
}

// The document left open holds the same composition and layer ids as the closed one, so a step
// that fell back on the current document would change its layer 1. The step ends without a toast
// instead.
TEST_F(CutOutLaterTest, DoesNothingOnceTheDocumentIsClosed) {
    const EditorStep waiting = ask_and_wait();
    open(two_compositions_of_footage());
    document::close_document(editor.documents, host, 0);
    EXPECT_EQ(feedback_of(host, [&] { waiting(editor, host); }), testing::Feedback{});
    EXPECT_TRUE(layer(1).effects.empty());
}

// Differs from the waiting tests by people_installed: the manager is ready in both, but here the
// effect goes on during the call and no step is queued.
TEST_F(EffectCommandsTest, AnInstalledModelAddsTheCutOutAtOnce) {
    open(with_movie({footage(1)}));
    host.manager_ready = true;
    host.people_installed = true;
    select({1});
    add_effect_from_list(editor, host, "cutout");
    EXPECT_TRUE(host.waiting_for_model.empty());
    EXPECT_EQ(kinds(layer(1)), std::vector<std::string_view>{"cutout"});
}

struct RowEdit {
    const char* name;
    model::Layer layer;
    std::size_t index;
    EffectStackOp::Code change;
    std::vector<std::string_view> after;  // the kinds after the edit; as they were when refused
    const char* toast;  // empty when done
};

struct RowEditTest : EditorFixture, ::testing::WithParamInterface<RowEdit> {};

// An edit either makes one step and no toast, or one toast and no step. The expected toast text
// decides which of the two is checked.
TEST_P(RowEditTest, ChangesTheListOrIsRefused) {
    const RowEdit& c = GetParam();
    open(project_with({c.layer}));
    edit_effect_list(editor, host, 1, c.index, {c.change, {}, false});
    EXPECT_EQ(kinds(layer(1)), c.after);
    const bool refused = std::string_view(c.toast).size() > 0;
    EXPECT_EQ(steps(), refused ? 0u : 1u);
    EXPECT_EQ(toasts(), refused ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    if (!refused) {
        EXPECT_EQ(last_label(), "Change effect");
    }
}

// Three different kinds, so that each move or removal leaves an order that can be told from the
// others.
const model::Layer kThree = with_effects(solid_layer(1), {"blur", "invert", "sepia"});
const std::vector<std::string_view> kAsIs{"blur", "invert", "sepia"};

// Rows count from 0, so three effects have rows 0 to 2 and row 3 is the first past the end. Moving
// row 1 up swaps it with row 0: blur, invert, sepia becomes invert, blur, sepia. Edits with no
// possible result share one toast, and the locked layer has its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowEditTest,
    ::testing::Values(
        RowEdit{"Up", kThree, 1, Code::MoveUp, {"invert", "blur", "sepia"}, ""},
        RowEdit{"Down", kThree, 1, Code::MoveDown, {"blur", "sepia", "invert"}, ""},
        RowEdit{"Duplicate", kThree, 0, Code::Duplicate, {"blur", "blur", "invert", "sepia"}, ""},
        RowEdit{"Remove", kThree, 2, Code::Remove, {"blur", "invert"}, ""},
        RowEdit{"FirstUp", kThree, 0, Code::MoveUp, kAsIs, "There is nothing to do here."},
        RowEdit{"LastDown", kThree, 2, Code::MoveDown, kAsIs, "There is nothing to do here."},
        RowEdit{"PastTheEnd", kThree, 3, Code::Remove, kAsIs, "There is nothing to do here."},
        RowEdit{"DuplicateOnAFullLayer", full_of_blurs(1), 0, Code::Duplicate,
                std::vector<std::string_view>(model::kMaxLayerEffects, "blur"), "There is nothing to do here."},
        RowEdit{"Locked", locked(kThree), 0, Code::Remove, kAsIs, "This layer is locked. Unlock it to change it."}),
    testing::case_name<RowEdit>);

// The numbers are the layer id and then the effect's row. Layer 5 does not exist, so the second
// call adds a toast and the step count stays at 1.
TEST_F(EffectCommandsTest, TheSwitchFlipsOneEffectAndAMissingLayerIsRefused) {
    open(project_with({with_effects(solid_layer(1), {"blur", "invert"})}));
    toggle_effect(editor, host, 1, 1);
    EXPECT_TRUE(layer(1).effects[0].enabled);
    EXPECT_FALSE(layer(1).effects[1].enabled);
    EXPECT_EQ(last_label(), "Change effect");
    toggle_effect(editor, host, 5, 0);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Select a layer first."});
    EXPECT_EQ(steps(), 1u);
}

// The effect starts switched off with a changed amount. The reset must replace the values but not
// the switch, so a reset that rebuilt the whole node would fail here.
TEST_F(EffectCommandsTest, ResetPutsBackTheDefaultsForTheBoxAndKeepsTheSwitch) {
    model::Layer l = with_effects(solid_layer(1), {"radial-blur"});
    l.effects[0].enabled = false;
    std::get<model::effects::RadialBlur>(l.effects[0].effect).amount = 0.9;
    open(project_with({l}));
    reset_effect(editor, host, testing::control_in_view(editor, 1), 0, kBox300By200);
    EXPECT_EQ(layer(1).effects[0].effect, entry("radial-blur").make_default(300, 200));
    EXPECT_FALSE(layer(1).effects[0].enabled);
    EXPECT_EQ(last_label(), "Change effect");

    // The layer has one effect, so row 1 is past the end: a toast, and no second step.
    reset_effect(editor, host, testing::control_in_view(editor, 1), 1, kBox300By200);
    EXPECT_EQ(toasts(), std::vector<std::string>{"There is nothing to do here."});
    EXPECT_EQ(steps(), 1u);
}

// The control is taken while composition 1 of the first document is in view. Then the first
// document moves to composition 2 and a second one opens on top, so neither the document nor the
// composition on screen is the control's own.
TEST_F(EffectCommandsTest, ResetEditsTheControlsDocumentAndCompositionNotTheOneOnScreen) {
    model::Layer l = with_effects(solid_layer(1), {"radial-blur"});
    std::get<model::effects::RadialBlur>(l.effects[0].effect).amount = 0.9;
    model::Project project = project_with({l});
    model::Composition other = testing::comp(2);
    other.layers = project.comps[0].layers;
    project.comps.push_back(other);
    open(project);
    const commands::LayerControl first = testing::control_in_view(editor, 1);
    session().comp_in_view = 2;
    open(project);
    session().comp_in_view = 2;
    // All the copies start with this same changed effect, so one value serves to show which were
    // left alone.
    const model::Effect changed = layer(1).effects[0].effect;

    reset_effect(editor, host, first, 0, kBox300By200);
    EXPECT_EQ(layer(1).effects[0].effect, changed);
    editor.documents.current = 0;
    EXPECT_EQ(layer(1).effects[0].effect, changed);
    session().comp_in_view = 1;
    EXPECT_EQ(layer(1).effects[0].effect, entry("radial-blur").make_default(300, 200));
}

// The request names the session, composition, layer, effect row, option and value. A true or false
// fits "subject" but is refused for "amount", which leaves the step count at 1.
TEST_F(EffectCommandsTest, ChangeEffectSetsAnOptionOrRefusesOneThatDoesNotReadBack) {
    open(with_movie({with_effects(footage(1), {"cutout"})}));
    const std::uint32_t number = session().session_number;
    change_effect(editor, host, {number, 1, 1, 0, "subject", true});
    EXPECT_TRUE(std::get<model::effects::Cutout>(layer(1).effects[0].effect).subject);
    EXPECT_EQ(last_label(), "Change effect");
    change_effect(editor, host, {number, 1, 1, 0, "amount", true});
    EXPECT_EQ(toasts(), std::vector<std::string>{"That value cannot be used."});
    EXPECT_EQ(steps(), 1u);
}

TEST_F(EffectCommandsTest, ChangeEffectEditsTheDocumentAndCompositionItNames) {
    model::Project project = with_movie({with_effects(footage(1), {"cutout"})});
    model::Composition other = testing::comp(2);
    other.layers = project.comps[0].layers;
    project.comps.push_back(other);
    open(project);
    // Kept before the second document opens, because session() then gives that one and this number
    // is what leads the edit back to the first.
    const std::uint32_t first = session().session_number;
    session().comp_in_view = 2;
    open(project);
    // Names composition 1 of the first document while another document is current and the first
    // shows composition 2. The checks go through both of those before finding the change where it
    // was asked for.
    change_effect(editor, host, {first, 1, 1, 0, "subject", true});
    EXPECT_FALSE(std::get<model::effects::Cutout>(layer(1).effects[0].effect).subject);
    EXPECT_EQ(steps(), 0u);

    editor.documents.current = 0;
    EXPECT_FALSE(std::get<model::effects::Cutout>(layer(1).effects[0].effect).subject);
    session().comp_in_view = 1;
    EXPECT_TRUE(std::get<model::effects::Cutout>(layer(1).effects[0].effect).subject);
    EXPECT_EQ(steps(), 1u);

    // The document is found but has no composition 9, so this is refused with a toast and adds no
    // step.
    change_effect(editor, host, {first, 9, 1, 0, "subject", false});
    EXPECT_EQ(toasts(), std::vector<std::string>{"That composition is gone."});
    EXPECT_EQ(steps(), 1u);
}

}  // namespace
}  // namespace editor::commands
