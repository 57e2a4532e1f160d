// The inspectors' value rows, colour swatches and the text, layer and effect edits.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/effect_inspector_edits.hpp"
#include "editor/commands/layer_inspector_edits.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/text_from_input.hpp"
#include "editor/commands/text_inspector_edits.hpp"
#include "editor/commands/value_rows.hpp"
#include "model/catalogue.hpp"
#include "model/copy.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::layer_of;
using testing::locked;
using testing::project_with;
using testing::solid_layer;

// The plain text is "Hello" and there are no keys. Later tests use that word as the basis of an
// input and as the text shown before a title's first key, so changing it here changes what they
// must expect.
model::Layer text_layer(std::uint64_t id) {
    model::TextLayer text;
    text.text = "Hello";
    text.style.size = 40.0;
    return layer_of(id, std::move(text));
}

// Throws std::bad_variant_access when the layer holds other content. The result is a reference
// into the layer passed in, so that layer must outlive it.
const model::TextLayer& text_of(const model::Layer& layer) { return std::get<model::TextLayer>(layer.content); }

// Takes pairs of time and value and joins them with linear keys, so keyed({{0, 1}, {4, 0}}) falls
// from 1 to 0 over four seconds. The track result is dereferenced unchecked, so pass keys that
// make a valid track; the callers give them in rising time order.
model::AnimNumber keyed(std::vector<std::pair<double, double>> keys) {
    std::vector<animation::Key<double>> k;
    for (auto [t, v] : keys) k.push_back(animation::key_at(t, v, animation::Interp::Linear));
    return model::AnimNumber(*animation::track_from_keys_number(std::move(k)));
}

struct InspectorTest : EditorFixture {
    // Reads the session number and the composition in view at the moment of the call. The tests
    // call it after open(), so that the control belongs to the project just opened.
    LayerControl control(std::uint64_t layer) { return {session().session_number, session().comp_in_view, layer}; }
};

// ---- value rows

ValueRow row(LayerControl target, std::string path, animation::Kind kind, bool prop, std::size_t component,
             document::ValueUnit unit) {
    return {target, std::move(path), kind, prop, component, unit};
}

TEST_F(InspectorTest, ScrubbingSetsOneComponentOfTheStoredValue) {
    open(project_with({solid_layer(1)}));
    // The row's unit is Percent, so a scrub to 50 is stored as 0.5.
    scrub_property_value(
        editor, host,
        row(control(1), "/transform/opacity", animation::Kind::Number, true, 0, document::ValueUnit::Percent), 50);
    // Component 0 alone is replaced: 200 percent becomes 2 in x, while y and z keep their 1.
    scrub_property_value(
        editor, host, row(control(1), "/transform/scale", animation::Kind::Vec3, true, 0, document::ValueUnit::Percent),
        200);
    const model::Layer& l = layer(1);
    EXPECT_EQ(*l.transform.opacity.value.constant(), 0.5);
    EXPECT_EQ(*l.transform.scale.value.constant(), (animation::Vec3{2, 1, 1}));
    // The clock does not move between the two scrubs, so they share one step although they touch
    // different properties.
    EXPECT_EQ(steps(), 1u);  // one gesture run
    EXPECT_EQ(last_label(), "Change");
    // The way back through the same unit: the stored 2 is shown as 200 again.
    EXPECT_DOUBLE_EQ(
        shown_value(
            l, row(control(1), "/transform/scale", animation::Kind::Vec3, true, 0, document::ValueUnit::Percent), 0),
        200);
}

// The layer starts at 2 and the playhead is at 1, so the new key belongs at 1 - 2 = -1. It has to
// land before the keys at 0 and 4, which makes it the first of three, with 30 percent stored as
// 0.3.
TEST_F(InspectorTest, ScrubbingAnAnimatedPropertyKeysItAtTheLayerTimeOfThePlayhead) {
    model::Layer l = solid_layer(1);
    l.start = 2;
    l.transform.opacity.value = keyed({{0, 1}, {4, 0}});
    open(project_with({l}));
    session().playhead = 1;  // before the layer starts: layer time -1
    host.ease = 0;
    scrub_property_value(
        editor, host,
        row(control(1), "/transform/opacity", animation::Kind::Number, true, 0, document::ValueUnit::Percent), 30);
    const auto* track = layer(1).transform.opacity.value.track();
    // track() gives null for a constant value, so this assertion and the size check stop the test
    // before the key is read.
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->keys().size(), 3u);
    EXPECT_EQ(track->keys()[0].time, -1);
    EXPECT_DOUBLE_EQ(track->keys()[0].value, 0.3);
    // The effect colour test further down also sets the ease to 0 but expects Bezier on its new
    // key, so the two expectations cannot be swapped.
    EXPECT_EQ(track->keys()[0].interp_out, animation::Interp::Linear);
}

// Every refused scrub must add exactly one toast and leave the step count at zero, whether the
// property, the value or the layer is at fault.
TEST_F(InspectorTest, ScrubbingRefusesAsAToastOnly) {
    open(project_with({solid_layer(1), locked(solid_layer(2))}));
    struct Case {
        ValueRow r;
        double v;
        std::string toast;
    };
    // In order: a zoom that a solid does not have, a path-valued position that has no number to
    // scrub, a value that is not a number, a locked layer, and a layer id that is not in the
    // project. The first two share one message.
    const std::vector<Case> cases{
        {row(control(1), "/content/zoom", animation::Kind::Number, false, 0, document::ValueUnit::Px), 5,
         "There is nothing to do here."},
        {row(control(1), "/transform/position", animation::Kind::Path, true, 0, document::ValueUnit::Px), 5,
         "There is nothing to do here."},
        {row(control(1), "/transform/opacity", animation::Kind::Number, true, 0, document::ValueUnit::Px), std::nan(""),
         "That value cannot be used."},
        {row(control(2), "/transform/opacity", animation::Kind::Number, true, 0, document::ValueUnit::Px), 5,
         "This layer is locked. Unlock it to change it."},
        {row(control(3), "/transform/opacity", animation::Kind::Number, true, 0, document::ValueUnit::Px), 5,
         "Select a layer first."},
    };
    for (const Case& c : cases) {
        // Counted afresh for each case, because the toasts pile up over the loop. Checking the
        // last message alone would miss a scrub that said nothing when the one before it had the
        // same text.
        const std::size_t before = toasts().size();
        scrub_property_value(editor, host, c.r, c.v);
        ASSERT_EQ(toasts().size(), before + 1) << c.r.path;
        EXPECT_EQ(toasts().back(), c.toast) << c.r.path;
    }
    EXPECT_EQ(steps(), 0u);
}

// ---- colour swatches

model::ShapeItem fill_of(model::Paint paint) {
    return {model::FillItem{std::move(paint), 1.0, model::FillRule::NonZero}};
}

// The shape nests a gradient fill and a green stroke inside a group, so the edit has to walk into
// groups. The gradient must come out equal to what went in, and the stroke takes the new colour.
TEST_F(InspectorTest, FieldColourRecoloursSolidPaintsOnlyAndSkipsOtherContent) {
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{model::Color{0, 1, 0, 1}};
    stroke.width = 2.0;
    model::Group group;
    group.items = {fill_of(model::Gradient{}), {stroke}};
    model::content::Shape shape;
    shape.items = {{group}};
    open(project_with({layer_of(1, shape), layer_of(2, model::content::Null{})}));
    // Bytes are divided by 255, so 255, 0, 51 is stored as 1, 0, 0.2, with alpha 1.
    set_field_colour(editor, host, control(1), 255, 0, 51);
    const auto& items = std::get<model::Group>(std::get<model::content::Shape>(layer(1).content).items[0].v).items;
    EXPECT_EQ(std::get<model::FillItem>(items[0].v).paint, model::Paint(model::Gradient{}));
    EXPECT_EQ(std::get<model::StrokeItem>(items[1].v).paint,
              model::Paint(model::SolidPaint{model::Color{1, 0, 0.2, 1}}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Colour");
    // A null layer has no paint to recolour. The count stays at the one step made above.
    set_field_colour(editor, host, control(2), 1, 2, 3);
    EXPECT_EQ(steps(), 1u);
}

// Depth first means that a group is searched to its end before the items after it. In the third
// case the group gives a gradient, which is passed over, then the green stroke, so green wins over
// the red fill that follows the group.
TEST(FieldColourTest, ShowsTheFirstSolidPaintDepthFirst) {
    const model::Color green{0, 1, 0, 1};
    const model::Color red{1, 0, 0, 1};
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{green};
    model::Group group;
    group.items = {fill_of(model::Gradient{}), {stroke}};
    model::content::Shape gradient_then_stroke;
    gradient_then_stroke.items = {{group}, fill_of(model::SolidPaint{red})};
    model::content::Shape gradient_only;
    gradient_only.items = {fill_of(model::Gradient{})};
    model::TextLayer text;
    text.fill = red;
    model::content::Solid solid;
    solid.color = green;
    struct Case {
        const char* name;
        model::Layer layer;
        // Empty when the layer has no solid colour to show, as with gradients alone or a null
        // layer.
        std::optional<model::Color> shown;
    };
    const Case cases[] = {
        {"solid", layer_of(1, solid), green},
        {"text", layer_of(1, text), red},
        {"stroke in a group before a later fill", layer_of(1, gradient_then_stroke), green},
        {"gradients only", layer_of(1, gradient_only), std::nullopt},
        {"null", layer_of(1, model::content::Null{}), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(field_colour(c.layer), c.shown) << c.name;
}

// A title starting at 1 s with keys at 0 s and 2 s of its own time.
model::Layer keyed_title() {
    // The layer keeps "Hello" as its plain text beside the keys. That is what shows before the
    // first key is reached.
    model::Layer l = text_layer(1);
    std::get<model::TextLayer>(l.content).keys = {{0, "First"}, {2, "Second"}};
    l.start = 1;
    return l;
}

// The playhead is turned into the layer's own time by taking off its start of 1. So 3.5 becomes
// 2.5 and is past the key at 2, 2.9 becomes 1.9 and still shows the key at 0, and 0.5 becomes
// -0.5, before any key, which falls back to the plain text.
TEST(LayerTextAtTest, ShowsTheKeyAtOrBeforeTheLayersOwnTime) {
    const std::pair<double, const char*> cases[] = {{3.5, "Second"}, {2.9, "First"}, {0.5, "Hello"}};
    for (const auto& [playhead, text] : cases) EXPECT_EQ(layer_text_at(keyed_title(), playhead), text) << playhead;
    EXPECT_EQ(layer_text_at(solid_layer(1), 0), "");
}

// Covers three things together: where typed text is stored, how keystrokes are gathered into
// steps, and how the basis follows the input. The order matters, since the step count runs on from
// the first layer to the second.
TEST_F(InspectorTest, TextTypedInQuickSuccessionIsOneStep) {
    open(project_with({keyed_title(), text_layer(2)}));
    // With a template origin set, the session runs a tour, and the edits report to it. The check
    // on the host's tour steps below depends on this line.
    session().template_origin = document::template_origin_of(document::TemplateKind::Logo);
    session().playhead = 3.5;
    // The basis holds the playhead and the text the input was filled with. A keystroke is taken
    // when that text is still what the layer shows, which at 3.5 is "Second".
    TextBasis keyed{3.5, "Second"};
    for (const char* typed : {"S", "Se", "Sec"}) {
        // Each accepted call also writes the typed text into the basis. Without that the second
        // keystroke would compare "Second" with a layer now showing "S" and be dropped as stale.
        set_text_from_input(editor, host, control(1), typed, keyed);
        // Half a second between keystrokes is short enough for them to join into one step.
        host.documents.clock += std::chrono::milliseconds(500);
    }
    // Playhead 3.5 less the start of 1 gives 2.5. No key is there yet, so the first keystroke adds
    // one and the next two overwrite it; the keys at 0 and 2 stay as they were.
    EXPECT_EQ(text_of(layer(1)).keys, (std::vector<model::TextKey>{{0, "First"}, {2, "Second"}, {2.5, "Sec"}}))
        << "keyed at the playhead";
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Type");
    EXPECT_EQ(host.tour_steps().size(), 3u) << "every keystroke tells the tour";
    EXPECT_EQ(host.tour_steps().back().second, "text");

    EXPECT_EQ(keyed.text, "Sec");

    // The clock already moved 500 ms after the last keystroke, so the next call comes 1.5 s after
    // it.
    host.documents.clock += std::chrono::seconds(1);
    TextBasis plain{3.5, "Hello"};
    set_text_from_input(editor, host, control(2), "Hello", plain);
    EXPECT_EQ(steps(), 1u) << "the shown text again makes no step";
    // Layer 2 has no keys, so the typed text replaces its plain text and no key is made.
    set_text_from_input(editor, host, control(2), "Hi", plain);
    EXPECT_EQ(text_of(layer(2)).text, "Hi");
    EXPECT_EQ(steps(), 2u) << "a pause opens a new step";
}

// An input whose layer text changed under it (an undo before its view drew again) sets
// nothing: the keystroke would bring back the text that was undone.
TEST_F(InspectorTest, TypedTextIsDroppedWhenTheLayerChangedUnderTheInput) {
    open(project_with({text_layer(1)}));
    // The basis says "Hello!" while the layer shows "Hello", which is the state just after an undo
    // took the last character away.
    TextBasis stale{0, "Hello!"};
    set_text_from_input(editor, host, control(1), "Hello!?", stale);
    EXPECT_EQ(text_of(layer(1)).text, "Hello");
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(stale.text, "Hello!") << "the basis waits for the view's refill";
}

TEST_F(InspectorTest, TypedTextIsRefusedForLockedAndOtherLayers) {
    open(project_with({locked(text_layer(1)), solid_layer(2)}));
    // This basis matches what the locked layer shows, so the refusal comes from the lock and not
    // from a stale input.
    TextBasis text_basis{0, "Hello"};
    TextBasis solid_basis{0, ""};
    set_text_from_input(editor, host, control(1), "New", text_basis);
    set_text_from_input(editor, host, control(2), "New", solid_basis);
    EXPECT_EQ(text_of(layer(1)).text, "Hello");
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(toasts().size(), 2u);
}

// ---- text inspector

TEST(SwatchColourTest, BytesAreClampedRoundedAndComeBackThroughTheSwatch) {
    // Channels outside 0 to 1 are clamped first, then scaled by 255 and rounded: 0.5 gives 127.5
    // and so 128. Alpha has no place in the result.
    EXPECT_EQ(swatch_rgb8({1.2, -0.1, 0.5, 1}), (gui::Rgb8{255, 0, 128}));
    // Not a number has to become 0, since converting it to an integer directly is undefined. 0.998
    // times 255 is 254.49, which rounds down to 254.
    EXPECT_EQ(swatch_rgb8({std::nan(""), 0.2, 0.998, 0}), (gui::Rgb8{0, 51, 254}));
    // Bytes sent through a colour and back must not drift, or a swatch would show another value
    // than the one picked. The set takes both ends of the range and values near them.
    for (const gui::Rgb8 bytes : {gui::Rgb8{0, 0, 0}, gui::Rgb8{1, 128, 254}, gui::Rgb8{255, 255, 255}}) {
        EXPECT_EQ(swatch_rgb8(swatch_colour(bytes.r, bytes.g, bytes.b)), bytes);
    }
}

// Below a threshold the slider means "no value of its own" and the optional field is emptied
// rather than set to a small number. Line spacing is kept at 0.6 and dropped at 0.4; box width is
// kept at 1 and dropped at 0.9.
TEST_F(InspectorTest, TextSlidersKeepOrDropTheirValueAtTheThreshold) {
    open(project_with({text_layer(1)}));
    const LayerControl c = control(1);
    set_text_line_spacing(editor, host, c, 0.6);
    EXPECT_EQ(text_of(layer(1)).style.leading, 0.6);
    set_text_line_spacing(editor, host, c, 0.4);
    EXPECT_EQ(text_of(layer(1)).style.leading, std::nullopt);
    set_text_box_width(editor, host, c, 1);
    EXPECT_EQ(text_of(layer(1)).box_width, 1.0);
    set_text_box_width(editor, host, c, 0.9);
    EXPECT_EQ(text_of(layer(1)).box_width, std::nullopt);
    // Four changes from two sliders make one step, because slider edits under the same label join
    // while the clock stands still. The style listeners tested further down make one step each.
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Text style");
}

// Switching on must not change the picture, so the text shown becomes a key at the playhead: 3
// less the start of 1 gives a key at 2. Switching off does the reverse and keeps the text on show
// as the plain text.
TEST_F(InspectorTest, TextChangesOverTimeKeepsWhatThePlayheadShows) {
    model::Layer l = text_layer(1);
    l.start = 1;
    open(project_with({l}));
    session().playhead = 3;
    set_text_changes_over_time(editor, host, control(1), true);
    ASSERT_EQ(text_of(layer(1)).keys, (std::vector<model::TextKey>{{2, "Hello"}}));
    // Already switched on, so this call adds neither a second key nor a step.
    set_text_changes_over_time(editor, host, control(1), true);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Type");

    model::Layer keyed_text = text_layer(2);
    std::get<model::TextLayer>(keyed_text.content).keys = {{0, "one"}, {2, "two"}};
    open(project_with({keyed_text}));
    session().playhead = 2.5;
    // At 2.5 the key at 2 is the one on show, so "two" survives as the plain text and "one" is
    // lost with the keys.
    set_text_changes_over_time(editor, host, control(2), false);
    EXPECT_TRUE(text_of(layer(2)).keys.empty());
    EXPECT_EQ(text_of(layer(2)).text, "two");
}

TEST_F(InspectorTest, OutlineComesBackBlackAndFourWideAndItsColourNeedsOne) {
    open(project_with({text_layer(1)}));
    // There is no outline yet, so there is nothing to colour. The call must not create one.
    set_outline_colour(editor, host, control(1), 9, 9, 9);
    EXPECT_EQ(steps(), 0u);
    set_text_outline(editor, host, control(1), true);
    set_outline_colour(editor, host, control(1), 255, 255, 255);
    // Switching off discards the outline together with its white colour. Switching on again
    // therefore starts from the black, 4 wide default and does not restore the white.
    set_text_outline(editor, host, control(1), false);
    set_text_outline(editor, host, control(1), true);
    EXPECT_EQ(text_of(layer(1)).stroke, (model::TextStroke{model::Color{0, 0, 0, 1}, 4.0, false}));
}

TEST_F(InspectorTest, TextPathKeepsItsOffsetAndRefusesAMissingMask) {
    model::Layer l = text_layer(1);
    // Two masks make 0 and 1 the valid indices for this layer; the shape layer is given none.
    l.masks.resize(2);
    std::get<model::TextLayer>(l.content).path = model::TextOnPath{0, 12.0};
    model::Layer shape = layer_of(2, model::content::Shape{});
    open(project_with({l, shape}));
    // Only the mask index changes. The offset of 12 is carried over from the old path.
    set_text_path(editor, host, control(1), 1);
    EXPECT_EQ(text_of(layer(1)).path, (model::TextOnPath{1, 12.0}));
    EXPECT_EQ(last_label(), "Text along a path");
    // Index 2 is one past the last mask.
    set_text_path(editor, host, control(1), 2);
    set_text_path(editor, host, control(2), 0);  // the mask test comes before the text test
    // No mask is asked for, so the mask test has nothing to refuse and the call gets as far as the
    // text test. That is why its toast differs from the one before.
    set_text_path(editor, host, control(2), std::nullopt);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"That value cannot be used.", "That value cannot be used.",
                                                  "Select a text layer first."}));
}

// Animators are addressed by their position, which shifts on removal, while a name stays with its
// animator. After index 0 is removed, the one at index 0 is still called "Animator 2".
TEST_F(InspectorTest, AnimatorEditsAddChangeAndRemoveByIndex) {
    open(project_with({text_layer(1)}));
    const LayerControl c = control(1);
    add_animator_from_menu(editor, host, c, 2);
    add_animator_from_menu(editor, host, c, 3);
    ASSERT_EQ(text_of(layer(1)).animators.size(), 2u);
    EXPECT_EQ(text_of(layer(1)).animators[0].name, "Animator 1");
    set_animator_shape(editor, host, c, 1, 4);
    set_animator_based_on(editor, host, c, 1, 2);
    set_animator_random_order(editor, host, c, 1, true);
    // A reference into the animator list, read before the removal below. Removing an element
    // shifts the list, so it must not be used after that.
    const model::RangeSelector& s = text_of(layer(1)).animators[1].selector;
    EXPECT_EQ(s.shape, model::SelectorShape::Round);
    EXPECT_EQ(s.based_on, model::SelectorBasis::Words);
    EXPECT_TRUE(s.randomize);
    remove_text_animator(editor, host, c, 0);
    ASSERT_EQ(text_of(layer(1)).animators.size(), 1u);
    EXPECT_EQ(text_of(layer(1)).animators[0].name, "Animator 2");
    EXPECT_EQ(last_label(), "Change animator");
    const std::size_t made = steps();
    // One animator is left, so index 1 no longer exists and the call finds nothing to do. The next
    // call has a valid animator but a shape number past the list. Neither may add a step.
    remove_text_animator(editor, host, c, 1);
    set_animator_shape(editor, host, c, 0, 6);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"There is nothing to do here.", "That value cannot be used."}));
    EXPECT_EQ(steps(), made);
}

// Selected keys name their animator by index inside a path, so a removal has to fix the selection
// too. With index 1 removed, paths under 0 stay, those under 1 go, and those under 2 become 1. A
// path left as it was would point at another animator or at none.
TEST_F(InspectorTest, RemovingAnAnimatorDropsItsSelectedKeysAndRenumbersLaterOnes) {
    // Gives every key the same other values, so the comparison below turns on the paths alone and
    // on their order.
    const auto keys = [](std::vector<std::string> paths) {
        std::vector<document::SelectedKey> out;
        for (std::string& path : paths) out.push_back({std::move(path), 1, 0.5});
        return out;
    };
    open(project_with({text_layer(1)}));
    for (int i = 0; i < 3; ++i) add_animator_from_menu(editor, host, control(1), 2);
    // The last path shares its opening letters with the animator paths but is another name. It
    // must stay untouched, which shows that the whole path segment is matched and not a bare
    // prefix.
    session().selection.keys = keys({"/content/animators/0/opacity", "/content/animators/1/opacity",
                                     "/content/animators/2/selector/start", "/content/animatorsx/2/a"});
    remove_text_animator(editor, host, control(1), 1);
    EXPECT_EQ(session().selection.keys,
              keys({"/content/animators/0/opacity", "/content/animators/1/selector/start", "/content/animatorsx/2/a"}));
}

TEST_F(InspectorTest, TextStyleListenersSetTheirFieldsOneStepEach) {
    open(project_with({text_layer(1)}));
    session().template_origin = document::template_origin_of(document::TemplateKind::Logo);  // a tour runs
    const LayerControl c = control(1);
    // The out of range segment is held to the last one and not refused, so no toast or missing
    // step results.
    set_text_align(editor, host, c, 5);  // past the last segment: right
    set_text_family(editor, host, c, "Inter");
    set_text_weight(editor, host, c, 700);
    set_text_all_caps(editor, host, c, true);
    set_text_colour(editor, host, c, 255, 0, 51);
    const model::TextLayer& t = text_of(layer(1));
    EXPECT_EQ(t.style.align, model::TextAlign::Right);
    EXPECT_EQ(t.style.family, "Inter");
    EXPECT_EQ(t.style.weight, 700);
    EXPECT_TRUE(t.style.all_caps);
    EXPECT_EQ(t.fill, model::AnimColor(model::Color{1, 0, 0.2, 1}));
    // The clock never moves here, yet five calls make five steps. These edits do not join as
    // slider and typing edits do.
    EXPECT_EQ(steps(), 5u);
    EXPECT_EQ(last_label(), "Colour");
    ASSERT_FALSE(host.tour_steps().empty());
    EXPECT_EQ(host.tour_steps().back().second, "colour");
}

// Runs the same pair of refusals over the whole list, so a new text edit can be covered by adding
// one line. The locked layer is a text layer and the other is an unlocked solid, which keeps the
// two causes apart.
TEST_F(InspectorTest, TextEditsRefuseLockedAndOtherLayers) {
    open(project_with({locked(text_layer(1)), solid_layer(2)}));
    const std::vector<std::function<void(const LayerControl&)>> edits{
        [&](const LayerControl& c) { set_text_align(editor, host, c, 1); },
        [&](const LayerControl& c) { set_text_family(editor, host, c, "Inter"); },
        [&](const LayerControl& c) { set_text_weight(editor, host, c, 700); },
        [&](const LayerControl& c) { set_text_all_caps(editor, host, c, true); },
        [&](const LayerControl& c) { set_text_colour(editor, host, c, 1, 2, 3); },
        [&](const LayerControl& c) { set_text_changes_over_time(editor, host, c, true); },
        [&](const LayerControl& c) { add_animator_from_menu(editor, host, c, 0); },
        [&](const LayerControl& c) { remove_text_animator(editor, host, c, 0); },
    };
    // Neither layer has an animator, yet removing index 0 gives the lock or text layer message.
    // The layer is therefore tested before the index.
    for (const auto& edit : edits) {
        edit(control(1));
        EXPECT_EQ(toasts().back(), "This layer is locked. Unlock it to change it.");
        edit(control(2));
        EXPECT_EQ(toasts().back(), "Select a text layer first.");
    }
    EXPECT_EQ(steps(), 0u);
}

// ---- layer inspector

TEST_F(InspectorTest, LightKindSegmentsAndColour) {
    model::Light spot;
    spot.kind = model::LightKind::Spot;
    open(project_with({layer_of(1, spot)}));
    // Returns a copy of the light as it is now, so each check reads the project again after the
    // edit.
    const auto light = [&] { return std::get<model::Light>(layer(1).content); };
    const struct {
        std::uint8_t segment;
        model::LightKind kind;
    } cases[] = {{0, model::LightKind::Point},   {1, model::LightKind::Spot},  {2, model::LightKind::Parallel},
                 {3, model::LightKind::Ambient}, {0, model::LightKind::Point}, {9, model::LightKind::Ambient}};
    for (const auto& c : cases) {
        set_light_kind(editor, host, control(1), c.segment);
        EXPECT_EQ(light().kind, c.kind) << int(c.segment);
    }
    set_light_colour(editor, host, control(1), 0, 255, 0);
    EXPECT_EQ(light().color, model::AnimColor(model::Color{0, 1, 0, 1}));
    // Six changes of kind and one of colour.
    EXPECT_EQ(steps(), 7u);
    EXPECT_EQ(last_label(), "Change light");
}

// Puts several content types in one project and checks that each edit reaches its own kind and
// leaves unsuited layers alone.
TEST_F(InspectorTest, ContentEditsChangeTheirOwnContentOnly) {
    model::Layer solid = solid_layer(1);
    std::get<model::content::Solid>(solid.content).color = model::AnimColor(*animation::track_from_keys_color(
        {animation::key_at(0.0, model::Color{0, 0, 0, 1}, animation::Interp::Linear),
         animation::key_at(1.0, model::Color{1, 1, 1, 1}, animation::Interp::Linear)}));
    model::Camera fresh;
    model::Camera wide;
    wide.aperture = 35.0;
    model::Camera keyed_camera;
    keyed_camera.aperture = keyed({{0, 0}, {1, 5}});
    open(project_with(
        {solid, layer_of(2, model::Light{}), layer_of(3, fresh), layer_of(4, wide), layer_of(5, keyed_camera)}));
    // The solid's colour starts as a track with two keys. This edit replaces the whole track with
    // one constant colour, unlike an effect colour, which gains a key when it is animated.
    set_solid_colour(editor, host, control(1), 255, 0, 0);
    EXPECT_EQ(std::get<model::content::Solid>(layer(1).content).color, model::AnimColor(model::Color{1, 0, 0, 1}));
    set_light_kind(editor, host, control(2), 2);
    EXPECT_EQ(std::get<model::Light>(layer(2).content).kind, model::LightKind::Parallel);
    set_light_kind(editor, host, control(2), 9);
    EXPECT_EQ(std::get<model::Light>(layer(2).content).kind, model::LightKind::Ambient);
    EXPECT_EQ(last_label(), "Change light");
    // Switching depth of field on gives the fresh camera an aperture of 20. An aperture already
    // chosen is kept, and so is an animated one, even though its track starts at 0.
    for (std::uint64_t id : {3, 4, 5}) set_camera_depth_of_field(editor, host, control(id), true);
    EXPECT_EQ(std::get<model::Camera>(layer(3).content).aperture, model::AnimNumber(20.0));
    EXPECT_EQ(std::get<model::Camera>(layer(4).content).aperture, model::AnimNumber(35.0));
    EXPECT_EQ(std::get<model::Camera>(layer(5).content).aperture, keyed({{0, 0}, {1, 5}}));
    EXPECT_TRUE(std::get<model::Camera>(layer(5).content).depth_of_field);
    const std::size_t made = steps();
    set_camera_aim(editor, host, control(1), true);  // a solid has no aim
    EXPECT_EQ(steps(), made);
}

// The choice is stored in the composition as its active camera and not in the layer, so the
// camera's lock does not prevent it. A solid is passed over without a word, while an id that does
// not exist gives a toast.
TEST_F(InspectorTest, FilmingWithALockedCameraWorksAndOnlyWithACamera) {
    open(project_with({locked(layer_of(1, model::Camera{})), solid_layer(2)}));
    film_with_camera(editor, host, control(2));
    film_with_camera(editor, host, control(9));
    EXPECT_EQ(toasts(), std::vector<std::string>{"Select a layer first."}) << "not a camera changes nothing quietly";
    EXPECT_EQ(steps(), 0u);
    film_with_camera(editor, host, control(1));
    EXPECT_EQ(comp_in_view().active_camera, 1u);
    EXPECT_EQ(last_label(), "Change camera");
}

// Sets the parent directly, without the checks of the parent menu, so the tests can build chains
// in whatever order they need.
model::Layer following(std::uint64_t id, std::uint64_t parent) {
    model::Layer l = solid_layer(id);
    l.parent = parent;
    return l;
}

// Layer 1 follows 2 and 2 follows 3. Making 3 follow 1 would close a ring, and making it follow
// itself is the shortest ring. For layer 4 the lock refuses even the removal of a parent.
TEST_F(InspectorTest, ParentMenuRefusesLoopsAndLockedLayers) {
    open(project_with({following(1, 2), following(2, 3), solid_layer(3), locked(following(4, 3))}));
    set_layer_parent(editor, host, control(3), 1);
    set_layer_parent(editor, host, control(3), 3);
    set_layer_parent(editor, host, control(3), 99);
    clear_layer_parent(editor, host, control(4));
    EXPECT_EQ(toasts(),
              (std::vector<std::string>{"That would put a composition inside itself.",
                                        "That would put a composition inside itself.", "Select a layer first.",
                                        "This layer is locked. Unlock it to change it."}));
    // Allowed, because layer 3 follows nothing: layer 1 only skips the link through 2.
    set_layer_parent(editor, host, control(1), 3);
    EXPECT_EQ(layer(1).parent, 3u);
    clear_layer_parent(editor, host, control(1));
    EXPECT_EQ(layer(1).parent, std::nullopt);
    EXPECT_EQ(last_label(), "Follow");
}

// Layer n follows n - 1 down to layer 1, so layer n has n - 1 links below it. Following 64 gives
// 63 + 1 = 64 links, which is the limit, and following 65 gives 64 + 1 = 65, which is refused with
// the same message as a loop.
TEST_F(InspectorTest, ParentChainsEndAt64LinksCountingTheNewOne) {
    std::vector<model::Layer> chain{solid_layer(1)};
    for (std::uint64_t id = 2; id <= 65; ++id) chain.push_back(following(id, id - 1));
    chain.push_back(solid_layer(100));
    open(project_with(chain));
    // With the new link itself, a chain of 64 links from layer 100.
    set_layer_parent(editor, host, control(100), 64);
    EXPECT_EQ(layer(100).parent, 64u);
    set_layer_parent(editor, host, control(100), 65);
    EXPECT_EQ(toasts(), std::vector<std::string>{"That would put a composition inside itself."});
}

// The switch turns an expression on or off but never creates one. A step is made only when the
// flag really changes, so a missing expression and one already on both leave the count at zero.
TEST_F(InspectorTest, ExpressionSwitchSetsOnlyAnExistingExpression) {
    model::Layer l = solid_layer(1);
    l.transform.opacity.expr = animation::Expression{"1", true};
    open(project_with({l}));
    set_expression_enabled(editor, host, control(1), "/transform/position", animation::Kind::Vec3, false);
    EXPECT_EQ(steps(), 0u) << "position has none";
    set_expression_enabled(editor, host, control(1), "/transform/opacity", animation::Kind::Number, true);
    EXPECT_EQ(steps(), 0u) << "already on";
    set_expression_enabled(editor, host, control(1), "/transform/opacity", animation::Kind::Number, false);
    EXPECT_FALSE(layer(1).transform.opacity.expr->enabled);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Expression");
}

// Preset and channel choices live in the editor and not in the project, so they leave no step. The
// background belongs to the composition, and it alone accounts for the one step at the end.
TEST_F(InspectorTest, EditorSettingsMakeNoStep) {
    open(project_with({solid_layer(1)}));
    choose_expression_channel(editor, host, 9);
    EXPECT_EQ(editor.inspector_property, "/transform/anchor");
    choose_preset_movement(editor, host, 7);
    choose_preset_group(editor, host, 0);
    set_preset_length(editor, host, 2.5);
    // Neither value is finite, so both are ignored and the length stays at 2.5.
    set_preset_length(editor, host, NAN);
    set_preset_length(editor, host, INFINITY);
    EXPECT_EQ(editor.preset_ease, 2);
    EXPECT_EQ(editor.preset_category, 0);
    EXPECT_EQ(editor.preset_duration, 2.5);
    set_comp_background(editor, host, 0, 255, 0);
    EXPECT_EQ(comp_in_view().background, (model::Color{0, 1, 0, 1}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Composition settings");
}

// ---- effect inspector

model::EffectNode effect(std::string_view id) {
    // Looks the id up in the catalogue and builds that effect's default. An id that is not listed
    // gives an empty node and no failure here, so a misspelt id shows up only later in the test.
    for (const model::EffectEntry& e : model::EFFECT_CATALOGUE)
        if (e.id == id) return {true, e.make_default(100, 50)};
    return {};
}

// The pin's target runs linearly from (0, 0) at 0 to (10, 20) at 10, so halfway, at 5, it is (5,
// 10). The tests below rely on that value.
model::EffectNode puppet_with_pin() {
    model::effects::Puppet puppet;
    model::PuppetPin pin;
    pin.from = {1, 2};
    pin.to = model::AnimVec2(*animation::track_from_keys_vec2(
        {animation::key_at(0.0, animation::Vec2{0, 0}, animation::Interp::Linear),
         animation::key_at(10.0, animation::Vec2{10, 20}, animation::Interp::Linear)}));
    puppet.pins = {pin};
    return {true, model::Effect(puppet)};
}

// The colour already has a track, so the edit adds a key instead of replacing the value. Playhead
// 5 less the start of 2 puts it at 3. Picking a colour also turns on the glow's own switch for
// using it.
TEST_F(InspectorTest, EffectColourKeysAtLayerTimeAndTurnsTheGlowsColourOn) {
    model::Layer l = solid_layer(1);
    l.start = 2;
    l.effects = {effect("blur"), effect("glow")};
    std::get<model::effects::Glow>(l.effects[1].effect).color = model::AnimColor(*animation::track_from_keys_color(
        {animation::key_at(0.0, model::Color{0, 0, 0, 1}, animation::Interp::Linear)}));
    open(project_with({l}));
    session().playhead = 5;
    host.ease = 0;
    // A control carries the effect's position and a copy of the effect as it was drawn. The copy
    // must equal the one in the project for the edit to find its target.
    const EffectControl glow{control(1), 1, l.effects[1]};
    set_effect_colour(editor, host, glow, "color", 255, 0, 0);
    const auto& changed = std::get<model::effects::Glow>(layer(1).effects[1].effect);
    EXPECT_TRUE(changed.use_color);
    ASSERT_NE(changed.color.track(), nullptr);
    ASSERT_EQ(changed.color.track()->keys().size(), 2u);
    EXPECT_EQ(changed.color.track()->keys()[1].time, 3);
    EXPECT_EQ(changed.color.track()->keys()[1].value, (model::Color{1, 0, 0, 1}));
    EXPECT_EQ(changed.color.track()->keys()[1].interp_out, animation::Interp::Bezier);
    EXPECT_EQ(last_label(), "Colour");
}

// Both effects have a field called "color". The switch may be turned on only when the edited
// effect is itself the glow, not whenever a layer with a glow has a colour changed.
TEST_F(InspectorTest, AnotherEffectsColourLeavesTheGlowsColourOff) {
    model::Layer l = solid_layer(1);
    l.effects = {effect("lens-flare"), effect("glow")};
    open(project_with({l}));
    set_effect_colour(editor, host, {control(1), 0, l.effects[0]}, "color", 0, 255, 0);
    EXPECT_EQ(std::get<model::effects::LensFlare>(layer(1).effects[0].effect).color,
              model::AnimColor(model::Color{0, 1, 0, 1}));
    EXPECT_FALSE(std::get<model::effects::Glow>(layer(1).effects[1].effect).use_color);
}

TEST_F(InspectorTest, EffectControlsFollowTheirEffectOrFindNone) {
    model::Layer l = solid_layer(1);
    l.effects = {effect("blur"), puppet_with_pin()};
    open(project_with({l}));
    model::Layer reordered = l;
    std::swap(reordered.effects[0], reordered.effects[1]);
    open(project_with({reordered}));
    // The control still says index 1, but the puppet now sits at 0. It is found by its equal copy.
    // Switching the animation off at 5 freezes each pin at its value there, (5, 10).
    set_pins_animated(editor, host, {control(1), 1, l.effects[1]}, 5, false);
    EXPECT_EQ(std::get<model::effects::Puppet>(layer(1).effects[0].effect).pins[0].to,
              model::AnimVec2(animation::Vec2{5, 10}));
    // The copy still holds the pin's track, which the call above replaced with a constant. No
    // effect on the layer equals it any more, so nothing is edited.
    set_pins_animated(editor, host, {control(1), 1, l.effects[1]}, 5, true);  // drawn before the change
    EXPECT_EQ(toasts().back(), "There is nothing to do here.");
    // A fresh copy is found again in spite of the outdated index. The constant becomes a single
    // key at 5 with the same value, so the pin does not move.
    set_pins_animated(editor, host, {control(1), 1, layer(1).effects[0]}, 5, true);
    const auto* track = std::get<model::effects::Puppet>(layer(1).effects[0].effect).pins[0].to.track();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->keys().size(), 1u);
    EXPECT_EQ(track->keys()[0].time, 5);
    EXPECT_EQ(track->keys()[0].value, (animation::Vec2{5, 10}));
    EXPECT_EQ(last_label(), "Animate the pins");
}

// Of two equal effects drawn side by side, a late call for the first finds neither once the
// first has changed: the one left equal is its twin.
TEST_F(InspectorTest, ALateCallForOneOfTwinEffectsEditsNeither) {
    model::Layer l = solid_layer(1);
    l.effects = {puppet_with_pin(), puppet_with_pin()};
    open(project_with({l}));
    // The last value is false here, where the effect has an equal twin; the tests with no twin
    // leave it out.
    const EffectControl first{control(1), 0, l.effects[0], false};
    set_pins_animated(editor, host, {control(1), 0, l.effects[0], false}, 5, true);
    // The rest of the test means something only if the first effect has really changed, so that
    // the twin is the one effect still equal to the old copy.
    ASSERT_NE(layer(1).effects[0], l.effects[1]);
    const std::size_t before = steps();
    // Matching by equality alone would now pick the effect at index 1 and edit the wrong one. The
    // call must give up instead, with a toast and no step.
    set_pins_animated(editor, host, first, 6, true);
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(layer(1).effects[1], l.effects[1]) << "the twin is left alone";
    EXPECT_EQ(toasts().back(), "There is nothing to do here.");
}

}  // namespace
}  // namespace editor::commands
