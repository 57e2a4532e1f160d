// The text inspector in a test window: a text layer with two masks, two animators and two
// text keys. Clicks on its switches, dropdowns, segments and animator buttons, each checked
// against the project it leaves; typing into the kept text input; and the inspector's
// weight bands, key timecodes and family list.

#include "editor/views/text_inspector.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/text_from_input.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using model::UiRow;

// Layer 1: "Hello" from 1 s with the keys "Welcome" at 0 s and "Goodbye" at 2 s of its own
// time, two masks and two animators (the first named "Wave"); layer 2: a solid.
model::Project inspector_project() {
    model::TextLayer text;
    text.text = "Hello";
    text.style.size = 40.0;
    text.style.family = "Beta";
    // Key times are in the layer's own seconds, so with the start of 1 these fall at 1 s and 3 s
    // of the composition. With keys present, "Hello" is not what the input shows; it shows once
    // the keys are gone.
    text.keys = {{0, "Welcome"}, {2, "Goodbye"}};
    model::Animator wave;
    wave.name = "Wave";
    // The second animator keeps an empty name on purpose: tests look for the label "Animator 2"
    // drawn from its position, and tell the two apart after a delete.
    text.animators = {wave, model::Animator{}};
    model::Layer title = editor::testing::layer_of(1, std::move(text));
    title.start = 1;
    title.masks.resize(2);
    return editor::testing::project_with({std::move(title), editor::testing::solid_layer(2)});
}

// Holds one editor on a fake host with a project already open. Tests change state through
// `change`, draw through `show` and `redraw`, then read the current session again to see what the
// project has become.
class TextInspectorTest : public gui::testing::GuiTest {
protected:
    TextInspectorTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(ui::testing::test_icon);
        open_project(inspector_project());
        // The system's families are not read in tests.
        change([](Editor& e, EditorHost&) {
            // A list that is already there keeps the inspector from starting its background
            // listing. Its order fixes the dropdown too: "Alpha" is opt-0 and "Beta" is the family
            // of the test layer.
            e.font_families =
                std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Alpha", "Beta"});
        });
    }

    // Copies the project into a new session, which becomes the current one. A test may therefore
    // call this again, and `text`, `steps` and the other readers then answer for the newest
    // document.
    void open_project(const model::Project& project) {
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const Editor& state() { return app.read(editor); }
    // Dereferences without a check, so a document must be open; the constructor sees to that. The
    // readers below lead into the session as it is now, so call them again after a change instead
    // of keeping their references.
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    const model::Composition& comp() { return *document::comp_in_view(state().documents); }
    const model::Layer& layer(std::uint64_t id) { return comp().layers[model::position_of(comp().layers, id)]; }
    // Throws std::bad_variant_access if layer 1 is not a text layer.
    const model::TextLayer& text() { return std::get<model::TextLayer>(layer(1).content); }
    std::size_t steps() { return session().history.steps.size(); }
    // Needs at least one step in the history, since back() on an empty list is undefined.
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    const std::vector<std::string>& toasts() {
        // The unchecked cast holds because the constructor built the editor on the fake host.
        return static_cast<const editor::testing::FakeEditorHost&>(*state().host).toasts();
    }
    // Takes composition seconds, which for layer 1 is one more than layer time. The field is
    // written directly, so no undo step is added.
    void set_playhead(double t) {
        change([t](Editor& e, EditorHost&) { document::current_session(e.documents)->playhead = t; });
    }
    // The input exists once the inspector of a text layer has been drawn, so call `show` first.
    std::string input_text() { return app.read(state().text_input->typed.input).text(); }

    // The inspector of layer `id`, drawn from the editor of each frame.
    gui::Window& show(std::uint64_t id = 1, gui::Size size = {360, 1800}) {
        // The callback runs again for later frames, after `show` has returned, so `id` is captured
        // by value and the layer is looked up anew instead of being held by reference.
        return open(
            [this, id](gui::Window& w, auto&) {
                return gui::div()
                    .size_full()
                    .bg(ui::current_palette(app).background)
                    .child(render_text_inspector(state(), layer(id), weak, w, app));
            },
            size);
    }
    // Element records and painted texts describe the last frame, so a change made to the editor
    // has to be drawn before a test can look for it.
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    void click(gui::Window& w, const std::string& id) {
        // A failed ASSERT here leaves this helper but not the calling test, which goes on to its
        // own checks.
        ASSERT_NE(w.find(id), nullptr) << "no element " << id;
        drive::click(w, bounds_of(w, id).center());
        // Drawing after the click lets the next one find what this one opened, as with
        // "font-button" followed by "opt-0".
        redraw(w);
    }
    // Every text painted in the last frame, one after another.
    std::string painted(gui::Window& w) {
        std::string all;
        // The rectangle is larger than the windows whose texts are read, so nothing is left out
        // for its position. The space after each text keeps neighbours from running together into
        // a false match.
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {10000, 10000}}))
            all += gui::testing::painted_text(t) + " ";
        return all;
    }
    // Focuses the text input with its caret at the end of its text.
    void click_into_input(gui::Window& w) {
        // The input is found by its role instead of an id, and the first textbox recorded is
        // taken.
        for (const gui::ElementRecord& r : w.records()) {
            if (r.role != "textbox") continue;
            // A point 4 in from the right edge lies past the end of a short text, which puts the
            // caret after its last character; 8 down from the top is on the first line. A text as
            // wide as the field would not give this.
            drive::click(w, {r.bounds.origin.x + r.bounds.size.width - 4, r.bounds.origin.y + 8});
            frame(w);
            return;
        }
        ADD_FAILURE() << "no text input";
    }

    // Must stay declared before `weak`: members are initialised in declaration order, and `weak`
    // is made from `editor`.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

TEST_F(TextInspectorTest, ShowsNothingForALayerWithoutText) {
    gui::Window& w = show(2);
    EXPECT_EQ(w.find("text-what"), nullptr);
    // Drawing the inspector is what creates the input, so a solid layer must leave none behind.
    EXPECT_FALSE(state().text_input.has_value());
}

TEST_F(TextInspectorTest, ShowsTheLayersSettingsAndOnlyTheRowsItHas) {
    gui::Window& w = show();
    for (const char* id : {"text-what",
                           "character",
                           "paragraph",
                           "animators",
                           "sw-text-changes",
                           "font-button",
                           "weight-button",
                           "size-1",
                           "tracking-1",
                           "leading-1",
                           "text-fill",
                           "sw-outline",
                           "sw-caps",
                           "align",
                           "box-width-1",
                           "text-path-button",
                           "anim-del-0",
                           "anim-del-1",
                           "based-1-button",
                           "shape-1-button",
                           "anim-start-1-1",
                           "anim-end-1-1",
                           "anim-offset-1-1",
                           "sw-anim-random-1",
                           "animator-add-button"})
        EXPECT_NE(w.find(id), nullptr) << id;
    // The test layer has no outline and no path, and its two animators have the indexes 0 and 1,
    // so there is no row with index 2.
    for (const char* id : {"text-outline", "outline-w-1", "path-offset-1", "anim-del-2"})
        EXPECT_EQ(w.find(id), nullptr) << id << " is shown without its setting";
    const std::string texts = painted(w);
    // "Wave" is a stored name, while "Animator 2" stands in for the empty one.
    for (const char* shown : {"Wave", "Animator 2", "Regular", "Beta", "Straight line", "Letters", "Even"})
        EXPECT_NE(texts.find(shown), std::string::npos) << shown;
    // Keys at 0 s and 2 s of a layer starting at 1 s, at 30 frames a second.
    EXPECT_NE(texts.find("00:00:01:00, 00:00:03:00"), std::string::npos) << texts;
}

// The families are listed in the background, once per editor, however many frames draw the
// inspector before the names arrive.
TEST_F(TextInspectorTest, ListsTheFontFamiliesOnceInTheBackground) {
    // Takes away the list the fixture put in, so that drawing has a reason to ask for the names.
    change([](Editor& e, EditorHost&) { e.font_families.reset(); });
    const std::size_t tasks = state().tasks.size();
    gui::Window& w = show();
    redraw(w);
    redraw(w);
    EXPECT_NE(state().font_families, nullptr);
    // One task more, although the inspector was drawn several times.
    EXPECT_EQ(state().tasks.size(), tasks + 1);
}

// Lengths the document holds as NaN or infinity show as 0, as absent ones do.
TEST_F(TextInspectorTest, LengthsThatAreNotFiniteShowAsZero) {
    // `words` refers into `project`, so both values have to be set before `open_project` copies
    // it.
    model::Project project = inspector_project();
    auto& words = std::get<model::TextLayer>(model::mut(model::find_comp_mut(project.comps, 1)->layers, 0).content);
    words.style.leading = std::numeric_limits<double>::quiet_NaN();
    words.box_width = std::numeric_limits<double>::infinity();
    open_project(project);
    gui::Window& w = show();
    // An id can also belong to an element that carries no number, so the records are searched for
    // one with a numeric value whose path contains the id; the last match is kept.
    for (const char* id : {"leading-1", "box-width-1"}) {
        const gui::ElementRecord* slider = nullptr;
        for (const gui::ElementRecord& r : w.records())
            if (r.numeric_value && r.path.find(id) != std::string::npos) slider = &r;
        ASSERT_NE(slider, nullptr) << id;
        // NaN compares unequal to everything, itself included, so this also fails if the value
        // were passed through unchanged.
        EXPECT_EQ(*slider->numeric_value, 0.0) << id;
    }
}

// The changes line names the first twelve keys only, in list order.
TEST_F(TextInspectorTest, TheChangesLineListsTwelveKeys) {
    model::Project project = inspector_project();
    model::Layer& title = model::mut(model::find_comp_mut(project.comps, 1)->layers, 0);
    // With a start of 0, key times and composition times are the same number.
    title.start = 0;
    auto& keys = std::get<model::TextLayer>(title.content).keys;
    keys.clear();
    // Keys at 0 to 14 s: the twelfth is at 11 s and must be listed, the thirteenth at 12 s must
    // not.
    for (int s = 0; s < 15; ++s) keys.push_back({static_cast<double>(s), "t" + std::to_string(s)});
    open_project(project);
    gui::Window& w = show(1, {2000, 1800});
    const std::string texts = painted(w);
    EXPECT_NE(texts.find("00:00:11:00"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("00:00:12:00"), std::string::npos) << texts;
}

// One row of the table below: the elements to click, the label the resulting undo step must carry,
// and a check of the layer as the project then holds it.
struct ClickCase {
    const char* name;
    std::vector<std::string> clicks;  // in order, each drawn after
    std::string_view label;
    std::function<void(const model::TextLayer&)> expect;
};

TEST_F(TextInspectorTest, EachControlMakesOneStepOfItsChange) {
    const ClickCase cases[] = {
        {"words_stop_changing",
         {"sw-text-changes"},
         "Type",
         [](const model::TextLayer& t) { EXPECT_TRUE(t.keys.empty()); }},
        {"outline_on",
         {"sw-outline"},
         "Text style",
         [](const model::TextLayer& t) {
             // ASSERT returns from this lambda alone, which is enough to keep the next line from
             // reading an empty optional.
             ASSERT_TRUE(t.stroke.has_value());
             EXPECT_EQ(t.stroke->width, model::AnimNumber(4.0));
         }},
        {"capitals", {"sw-caps"}, "Text style", [](const model::TextLayer& t) { EXPECT_TRUE(t.style.all_caps); }},
        {"font",
         {"font-button", "opt-0"},
         "Text style",
         [](const model::TextLayer& t) { EXPECT_EQ(t.style.family, "Alpha"); }},
        {"weight",
         {"weight-button", "opt-3"},
         "Text style",
         [](const model::TextLayer& t) { EXPECT_EQ(t.style.weight, 700); }},
        {"along_mask_2",
         {"text-path-button", "opt-2"},
         "Text along a path",
         [](const model::TextLayer& t) {
             ASSERT_TRUE(t.path.has_value());
             // Masks are stored counting from 0, and one option comes before them in the list:
             // opt-2 is the second mask, stored as 1.
             EXPECT_EQ(t.path->mask, 1u);
             EXPECT_EQ(t.path->offset, model::AnimNumber(0.0));
         }},
        {"based_on_words",
         {"based-1-button", "opt-2"},
         "Change animator",
         [](const model::TextLayer& t) { EXPECT_EQ(t.animators[1].selector.based_on, model::SelectorBasis::Words); }},
        {"shape_peak",
         {"shape-0-button", "opt-3"},
         "Change animator",
         [](const model::TextLayer& t) { EXPECT_EQ(t.animators[0].selector.shape, model::SelectorShape::Triangle); }},
        {"random_order",
         {"sw-anim-random-1"},
         "Change animator",
         [](const model::TextLayer& t) {
             // The number in the id is the animator's index, so the first animator must stay as it
             // was.
             EXPECT_FALSE(t.animators[0].selector.randomize);
             EXPECT_TRUE(t.animators[1].selector.randomize);
         }},
        {"delete_first_animator",
         {"anim-del-0"},
         "Change animator",
         [](const model::TextLayer& t) {
             ASSERT_EQ(t.animators.size(), 1u);
             // The one left has no name, which shows that "Wave" was removed and not its
             // neighbour.
             EXPECT_TRUE(t.animators[0].name.empty());
         }},
        {"add_position_animator",
         {"animator-add-button", "animator-0"},
         "Change animator",
         [](const model::TextLayer& t) {
             ASSERT_EQ(t.animators.size(), 3u);
             // A new animator is stored with a name from its position, unlike the fixture's second
             // one, whose name is empty.
             EXPECT_EQ(t.animators[2].name, "Animator 3");
             EXPECT_TRUE(t.animators[2].position.has_value());
         }},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case, so no case sees the changes of the one before. The step
        // count is read after this because it belongs to the current session.
        open_project(inspector_project());
        gui::Window& w = show();
        const std::size_t before = steps();
        for (const std::string& id : c.clicks) click(w, id);
        // Holds for cases with two clicks as well: opening a dropdown or menu adds no step,
        // choosing from it adds one.
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), c.label);
        c.expect(text());
        EXPECT_TRUE(toasts().empty());
    }
}

TEST_F(TextInspectorTest, AlignmentSegmentsSetTheAlignment) {
    gui::Window& w = show();
    // Segments count from 0, so 2 is the third one.
    click(w, "paragraph/align/2");
    EXPECT_EQ(text().style.align, model::TextAlign::Right);
    EXPECT_EQ(last_label(), "Text style");
}

TEST_F(TextInspectorTest, AnOutlineShowsItsColourAndWidthRows) {
    gui::Window& w = show();
    click(w, "sw-outline");
    EXPECT_NE(w.find("text-outline"), nullptr);
    EXPECT_NE(w.find("outline-w-1"), nullptr);
    // The second click takes the outline off again, and its rows must go with it.
    click(w, "sw-outline");
    EXPECT_EQ(w.find("text-outline"), nullptr);
    EXPECT_EQ(w.find("outline-w-1"), nullptr);
}

TEST_F(TextInspectorTest, TheFullAnimatorListRefusesAnother) {
    model::Project project = inspector_project();
    // Fills the list to 64 animators, the size at which another is refused.
    std::get<model::TextLayer>(model::mut(model::find_comp_mut(project.comps, 1)->layers, 0).content)
        .animators.assign(64, model::Animator{});
    open_project(project);
    // `click` aims at the middle of an element, so the window is made tall enough to hold the add
    // button below 64 animators.
    gui::Window& w = show(1, {360, 20000});
    const std::size_t before = steps();
    click(w, "animator-add-button");
    // The menu still opens on a full list; the refusal comes with the choice, as one toast and no
    // undo step.
    click(w, "animator-0");
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(text().animators.size(), 64u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"That value cannot be used."});
}

TEST_F(TextInspectorTest, QuickKeystrokesMakeOneTypeStepAtThePlayhead) {
    set_playhead(3.5);  // layer time 2.5: "Goodbye"
    gui::Window& w = show();
    EXPECT_EQ(input_text(), "Goodbye");
    const std::size_t before = steps();
    click_into_input(w);
    // No frame is requested between the two keystrokes. The first adds a key at layer time 2.5,
    // where there was none, and the second rewrites that key, so the key at 2 s keeps "Goodbye".
    drive::type(w, "!");
    drive::type(w, "?");
    frame(w);
    EXPECT_EQ(text().keys, (std::vector<model::TextKey>{{0, "Welcome"}, {2, "Goodbye"}, {2.5, "Goodbye!?"}}));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(last_label(), "Type");
}

// Typing after the playhead moved adds a key there; after an undo the input shows the text
// the project holds again, so the next keystroke does not bring back the undone one.
TEST_F(TextInspectorTest, TypingAfterAnUndoSetsNoStaleText) {
    set_playhead(3.5);
    gui::Window& w = show();
    click_into_input(w);
    drive::type(w, "!");
    frame(w);
    // `layer_text_at` takes composition time: 3.5 less the start of 1 is 2.5 in the layer.
    ASSERT_EQ(commands::layer_text_at(layer(1), 3.5), "Goodbye!");
    const std::size_t typed = steps();

    change([](Editor& e, EditorHost& host) { commands::undo_redo(e, host, true); });
    redraw(w);
    EXPECT_EQ(input_text(), "Goodbye");
    // The undone step stays in the list, so the count after an undo equals the count before it; a
    // commit from the refill would change it.
    EXPECT_EQ(steps(), typed) << "refilling commits nothing";
    drive::type(w, "?");
    frame(w);
    // Had the input kept its old text, this would read "Goodbye!?".
    EXPECT_EQ(commands::layer_text_at(layer(1), 3.5), "Goodbye?");
}

// A key that comes after an undo before the view drew again is dropped, and the input shows
// the layer's text once it draws.
TEST_F(TextInspectorTest, AKeyRightAfterAnUndoDoesNotBringTheUndoneTextBack) {
    set_playhead(3.5);
    gui::Window& w = show();
    click_into_input(w);
    drive::type(w, "!");
    frame(w);
    change([](Editor& e, EditorHost& host) { commands::undo_redo(e, host, true); });
    // Nothing has been redrawn on request since the undo, so the input may still hold "Goodbye!";
    // accepting this key would write the undone "!" back into the project.
    drive::type(w, "?");
    EXPECT_EQ(commands::layer_text_at(layer(1), 3.5), "Goodbye");
    redraw(w);
    EXPECT_EQ(input_text(), "Goodbye");
    // The drop does not last: once the input has been refilled, the same key is taken as usual.
    drive::type(w, "?");
    frame(w);
    EXPECT_EQ(commands::layer_text_at(layer(1), 3.5), "Goodbye?");
}

TEST_F(TextInspectorTest, ThePlayheadKeepsTheInputAndANewSelectionRefillsIt) {
    set_playhead(2.5);  // layer time 1.5: the key at 0 s
    gui::Window& w = show();
    EXPECT_EQ(input_text(), "Welcome");
    // Keeps a handle to the input, so that the comparisons below can tell a kept input from a new
    // one that happens to hold the same text.
    const gui::Entity<gui_kit::InputState> first = state().text_input->typed.input;

    // Layer time 2, exactly where "Goodbye" begins, so an input that followed the playhead would
    // change its text here.
    set_playhead(3.0);
    redraw(w);
    EXPECT_TRUE(state().text_input->typed.input == first);
    EXPECT_EQ(input_text(), "Welcome") << "moving the playhead keeps what the input holds";

    change([](Editor& e, EditorHost& host) {
        document::Selection selection;
        // The inspector already shows layer 1; it is the act of selecting that replaces the input,
        // and the new one reads the text at the playhead.
        selection.layers = {1};
        document::set_selection(e.documents, host, std::move(selection));
    });
    redraw(w);
    EXPECT_FALSE(state().text_input->typed.input == first);
    EXPECT_EQ(input_text(), "Goodbye");
}

// Layer ids repeat across documents: the same id in another document gets its own input.
TEST_F(TextInspectorTest, AnotherDocumentsLayerGetsItsOwnInput) {
    gui::Window& w = show();
    const gui::Entity<gui_kit::InputState> first = state().text_input->typed.input;
    model::Project other = inspector_project();
    // Without keys the layer falls back to its plain text, so "Hello" below can come from this
    // document but not from the first.
    std::get<model::TextLayer>(model::mut(model::find_comp_mut(other.comps, 1)->layers, 0).content).keys.clear();
    open_project(other);
    redraw(w);
    EXPECT_FALSE(state().text_input->typed.input == first);
    EXPECT_EQ(input_text(), "Hello");
}

TEST(TextInspectorWeights, BandsNameTheWeight) {
    // Weights on both sides of each border between bands, plus 0 and 65535, the ends of the 16-bit
    // range.
    const struct {
        std::uint16_t weight;
        UiRow band;
    } cases[] = {{0, UiRow::LightWeight},     {349, UiRow::LightWeight},  {350, UiRow::RegularWeight},
                 {449, UiRow::RegularWeight}, {450, UiRow::MediumWeight}, {599, UiRow::MediumWeight},
                 {600, UiRow::BoldWeight},    {799, UiRow::BoldWeight},   {800, UiRow::BlackWeight},
                 {65535, UiRow::BlackWeight}};
    for (const auto& c : cases) EXPECT_EQ(weight_band(c.weight), c.band) << c.weight;
}

TEST(TextInspectorTimecodes, KeysCountFramesOfTheComposition) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The time shown is `time` plus `start`, cut down to whole frames: one second at 30000/1001 is
    // 29.97 frames and shows 29. -2 + 1 lies before zero and shows zero, as NaN does, and 3723 + 2
    // = 3725 s is 1 h 2 min 5 s.
    const struct {
        std::optional<model::Rate> rate;
        double time, start;
        const char* shown;
    } cases[] = {
        {model::Rate{30000, 1001}, 1.0, 0, "00:00:00:29"},
        {model::Rate{30, 1}, -2.0, 1, "00:00:00:00"},
        {model::Rate{25, 1}, 3723.0, 2, "01:02:05:00"},
        {std::nullopt, 0.5, 0, "00:00:00:15"},  // 30 without a composition
        {model::Rate{30, 0}, 2.5, 0, "00:00:02:00"},  // one a second
        {model::Rate{1, 2}, 3.0, 0, "00:00:03:00"},  // at least one a second
        {model::Rate{30, 1}, nan, 0, "00:00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_key_timecode(c.rate, c.time, c.start), c.shown) << c.time;
}

TEST(TextInspectorFamilies, ListedInByteOrderEachOnce) {
    // Byte order puts capitals before small letters, hence "Zeta" ahead of "alpha". Names that
    // differ in case are separate entries, while an exact repeat is dropped.
    const struct {
        std::vector<std::string> names;
        std::vector<std::string> listed;
    } cases[] = {
        {{}, {}},
        {{"Noto Sans", "DejaVu Sans", "Noto Sans"}, {"DejaVu Sans", "Noto Sans"}},
        {{"alpha", "Zeta", "Alpha"}, {"Alpha", "Zeta", "alpha"}},
    };
    for (const auto& c : cases) EXPECT_EQ(font_family_list(c.names), c.listed);
}

}  // namespace
}  // namespace editor::views
