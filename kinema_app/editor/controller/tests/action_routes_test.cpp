// Every editor action through the routing table: what each one changed or showed in a
// small project with one document open.

#include "editor/controller/action_routes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animation/kind_functions.hpp"
#include "editor/actions.hpp"
#include "editor/commands/clipboard.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/layer_timing_commands.hpp"
#include "editor/commands/new_layers.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::controller {
namespace {

using editor::testing::EditorFixture;
using editor::testing::FakeEditorHost;
using editor::testing::solid_layer;
using editor::testing::spanning;
using Zoom = FakeEditorHost::Zoom;

constexpr const char* kOpacity = "/transform/opacity";
// One frame at 30 frames a second. Ends of layers and of the work area are expected one frame
// after the playhead, and steps move by this much.
constexpr double kFrame = 1.0 / 30;

// Layer 2 of three, from 1 s to 6 s, its opacity keyed at 1 s (linear) and 3 s (hold);
// layer 3 a movie; the work area 1 s to 6 s; layer 2 and both keys selected; the
// playhead at 2 s.
struct RoutesTest : EditorFixture {
    void SetUp() override {
        // The span is set before the keys are added; both keys, at 1 s and 3 s, lie inside it.
        model::Layer keyed = spanning(solid_layer(2), 1, 6);
        keyed.transform.opacity.value = animation::Animated<double>(
            *animation::track_from_keys_number({animation::key_at(1.0, 0.0, animation::Interp::Linear),
                                                animation::key_at(3.0, 1.0, animation::Interp::Hold)}));
        model::Composition c = editor::testing::comp(1);
        c.layers = {solid_layer(1), keyed, editor::testing::movie_layer(3, 7)};
        c.work_area = {{1.0, 6.0}};
        model::Project p = editor::testing::project_of({std::move(c)});
        // The asset has the number 7 that layer 3 refers to, and lasts 10 s.
        p.assets.push_back(editor::testing::movie_asset(7, 10.0));
        open(std::move(p));
        select({2});
        // A selected key is named by its property path, its layer and its time, so the times here
        // have to repeat those of the track above.
        session().selection.keys = {{kOpacity, 2, 1.0}, {kOpacity, 2, 3.0}};
        // Between the two keys and inside layer 2, so that the previous and next key differ and a
        // split or trim has something to cut.
        session().playhead = 2;
    }

    // Finds the route by the action's type and calls its handler directly on the fixture's editor
    // and host, with no window or dispatch between.
    void run(const gui::Action& action) {
        const std::span<const ActionRoute> table = action_routes();
        const auto found =
            std::find_if(table.begin(), table.end(), [&](const ActionRoute& r) { return r.type == action.type(); });
        // Leaves run before the end of the table could be dereferenced. It leaves only this
        // function, so the test goes on and its checks run as well.
        ASSERT_NE(found, table.end()) << action.name();
        found->handler(editor, host);
    }
    // Counts the keys of a layer's opacity. A value that has no track counts as 0, so a property
    // whose last key went and which became a plain value reads the same as an empty track.
    std::size_t opacity_keys(std::uint64_t id) {
        const auto* track = layer(id).transform.opacity.value.track();
        return track ? track->keys().size() : 0;
    }
};

using Step = std::function<void(RoutesTest&)>;

// One row of the table. The action is shared and constant, because GoogleTest copies its
// parameters and the copies can then point to the same action.
struct RouteCase {
    std::string name;
    std::shared_ptr<const gui::Action> action;
    Step setup;  // after the common set-up; may be empty
    Step check;
};

// Makes the row for action A. The name is what follows the first "::": in "kinema::Undo" that is
// found at 6, so the name starts at 8 and is "Undo". GoogleTest allows no colons in the name of a
// case.
template <class A>
RouteCase row(Step check, Step setup = {}) {
    std::string name(A::kName.substr(A::kName.find("::") + 2));
    return {std::move(name), std::make_shared<A>(), std::move(setup), std::move(check)};
}

// One new undo step labelled `label`.
Step step_labelled(std::string label) {
    // Exactly one step is expected, so a set-up used with this check must not leave undo steps of
    // its own; copying before Paste leaves none.
    return [label](RoutesTest& t) {
        EXPECT_EQ(t.steps(), 1u);
        EXPECT_EQ(t.last_label(), label);
    };
}

// Also expects region mode to be off. ToolSelect starts from the pen, so a route that did nothing
// would fail there.
Step tool_is(Tool tool) {
    return [tool](RoutesTest& t) {
        EXPECT_EQ(t.editor.tool, tool);
        EXPECT_FALSE(t.editor.region_mode);
    };
}

// Compares the order as well as the members. Layers at the end of the list are in front: bringing
// layer 1 of {1, 2, 3} to the front gives {2, 3, 1}.
Step layers_are(std::vector<std::uint64_t> ids) {
    return [ids](RoutesTest& t) { EXPECT_EQ(t.layer_ids(), ids); };
}

// The request alone is not enough: at least one row must be unfolded too, or the revealed property
// would not be seen.
Step reveals(document::PropertyReveal reveal) {
    return [reveal](RoutesTest& t) {
        EXPECT_EQ(t.session().reveal, reveal);
        EXPECT_FALSE(t.session().unfolded_rows.empty());
    };
}

Step reveals_path(std::string path) { return reveals({document::PropertyReveal::Kind::Path, std::move(path)}); }

Step sheet_opened(CompSheetMode mode) {
    return [mode](RoutesTest& t) { EXPECT_EQ(t.host.comp_sheets, std::vector<CompSheetMode>{mode}); };
}

Step playhead_at(double seconds) {
    // Compares within a billionth of a second, because times built from thirtieths are not exact
    // in binary.
    return [seconds](RoutesTest& t) { EXPECT_NEAR(t.session().playhead, seconds, 1e-9); };
}

Step zoomed(Zoom zoom) {
    return [zoom](RoutesTest& t) { EXPECT_EQ(t.host.zooms, std::vector<Zoom>{zoom}); };
}

// Compares with a newly made Editor, so the check works whether the flag starts on or off, as long
// as the set-up leaves it at its default.
Step flipped(bool Editor::*flag) {
    return [flag](RoutesTest& t) { EXPECT_NE(t.editor.*flag, Editor{}.*flag); };
}

void select_first(RoutesTest& t) { t.select({1}); }
void select_last(RoutesTest& t) { t.select({3}); }
// Layer 2 stays selected. Delete then has only a layer to act on, as the fixture would otherwise
// offer it two selected keys as well.
void select_layers_only(RoutesTest& t) { t.session().selection.keys.clear(); }
// Marks playback as started without going through the play command, so the jumps to the start and
// the end can be seen to stop it.
void start_playing(RoutesTest& t) { t.editor.documents.playback_started = t.host.now(); }
// With a path set, Save has no need to ask for one, while SaveAs must still open its dialog.
void give_a_path(RoutesTest& t) { t.session().path = std::filesystem::temp_directory_path() / "routes.kinema"; }
// current_view is dereferenced without a test, so a document must be open; the fixture's set-up
// sees to that.
void open_layer_menu(RoutesTest& t) { t.editor.layer_menu = LayerMenu{1, 1, 2, *current_view(t.editor)}; }

using namespace kinema;
using Kind = document::PropertyReveal::Kind;
// The anchor expected of the zoom commands when no pointer position is given: the middle of a
// viewer 800 by 600.
const ViewerPoint kCentre{400, 300};

// One row for each route, checked by EveryActionIsRoutedOnceAndTestedOnce below. Each row runs on
// a fresh fixture, so its set-up needs to change only what the common one does not provide.
const std::vector<RouteCase> kCases = {
    row<NewProject>(sheet_opened(CompSheetMode::NewProject)),
    row<NewComp>(sheet_opened(CompSheetMode::NewComposition)),
    row<CompSettings>(sheet_opened(CompSheetMode::CompositionSettings)),
    row<ShowStart>([](RoutesTest& t) { EXPECT_EQ(t.host.documents.start_screens, 1u); }),
    row<OpenDemo>([](RoutesTest& t) { EXPECT_EQ(t.host.documents.background.size(), 1u); },
                  [](RoutesTest& t) { t.host.documents.data = std::filesystem::temp_directory_path() / "demo"; }),
    row<Open>([](RoutesTest& t) {
        // The count is asserted first, because the next line indexes the list.
        ASSERT_EQ(t.host.open_prompts.size(), 1u);
        EXPECT_EQ(t.host.open_prompts[0].options, (OpenPrompt{.files = true, .folders = false, .several = true}));
    }),
    row<Save>(
        [](RoutesTest& t) {
            EXPECT_TRUE(t.host.documents.save_dialogs.empty()) << "the document has a path";
            // The save is recorded under the session's number, which shows that it was begun
            // without a dialog.
            EXPECT_TRUE(t.editor.documents.saves.contains(t.session().session_number));
        },
        give_a_path),
    row<SaveAs>([](RoutesTest& t) { EXPECT_EQ(t.host.documents.save_dialogs.size(), 1u); }, give_a_path),
    row<Import>([](RoutesTest& t) {
        ASSERT_EQ(t.host.open_prompts.size(), 1u);
        EXPECT_EQ(t.host.open_prompts[0].options.prompt, std::optional<std::string>("Import"));
    }),
    row<Relink>([](RoutesTest& t) {
        EXPECT_EQ(t.toasts(), std::vector<std::string>{"Every file is where the project says."});
    }),
    row<Export>([](RoutesTest& t) { EXPECT_EQ(t.host.render_sheets, 1u); }),
    row<RenderQueue>([](RoutesTest& t) { EXPECT_EQ(t.host.render_sheets, 1u); }),
    row<SaveFrame>([](RoutesTest& t) {
        ASSERT_EQ(t.host.documents.save_dialogs.size(), 1u);
        EXPECT_TRUE(t.host.documents.save_dialogs[0].name.ends_with(".png"));
    }),
    row<Undo>(layers_are({1, 2, 3}), [](RoutesTest& t) { commands::new_null(t.editor, t.host); }),
    row<Redo>(step_labelled("New helper"),
              [](RoutesTest& t) {
                  commands::new_null(t.editor, t.host);
                  commands::undo_redo(t.editor, t.host, true);
              }),
    row<Copy>([](RoutesTest& t) { EXPECT_TRUE(t.editor.clipboard); }),
    row<Paste>(step_labelled("Paste keyframes"), [](RoutesTest& t) { commands::copy_to_clipboard(t.editor, t.host); }),
    row<Duplicate>([](RoutesTest& t) {
        // The helper returns a check, which is called at once here, so a row can add its own
        // expectations to a shared one.
        step_labelled("Duplicate")(t);
        EXPECT_EQ(t.layer_ids().size(), 4u);
    }),
    row<Delete>(
        [](RoutesTest& t) {
            step_labelled("Delete")(t);
            EXPECT_EQ(t.layer_ids(), (std::vector<std::uint64_t>{1, 3}));
        },
        select_layers_only),
    row<SelectAll>([](RoutesTest& t) {
        EXPECT_EQ(t.session().selection.layers, (std::vector<std::uint64_t>{1, 2, 3}));
    }),
    row<Deselect>([](RoutesTest& t) { EXPECT_EQ(t.session().selection, document::Selection{}); }),
    row<SplitLayer>([](RoutesTest& t) {
        // The playhead at 2 s cuts layer 2, which runs from 1 s to 6 s, in two, so three layers
        // become four.
        step_labelled("Split")(t);
        EXPECT_EQ(t.layer_ids().size(), 4u);
    }),
    row<TrimIn>([](RoutesTest& t) {
        step_labelled("Trim")(t);
        EXPECT_DOUBLE_EQ(t.layer(2).in_point, 2);
    }),
    row<TrimOut>([](RoutesTest& t) {
        step_labelled("Trim")(t);
        // The frame under the playhead is kept, so the layer ends where that frame ends: 2 + 1/30,
        // about 2.033 s, and not at 2.
        EXPECT_NEAR(t.layer(2).out_point, 2 + kFrame, 1e-9);
    }),
    row<MoveInHere>([](RoutesTest& t) {
        step_labelled("Move layer")(t);
        EXPECT_DOUBLE_EQ(t.layer(2).in_point, 2);
    }),
    row<MoveOutHere>([](RoutesTest& t) {
        step_labelled("Move layer")(t);
        // Here too the end falls after the playhead's frame, but the layer is moved there instead
        // of being cut.
        EXPECT_NEAR(t.layer(2).out_point, 2 + kFrame, 1e-9);
    }),
    row<Precompose>([](RoutesTest& t) {
        step_labelled("Make composition")(t);
        EXPECT_EQ(t.project().comps.size(), 2u);
    }),
    row<NewText>([](RoutesTest& t) {
        step_labelled("New text")(t);
        EXPECT_EQ(t.editor.inspector_tab, 1u);
    }),
    row<NewShape>(step_labelled("New shape")),
    row<NewSolid>(step_labelled("New solid colour")),
    row<NewNull>(step_labelled("New helper")),
    row<NewAdjustment>(step_labelled("New adjustment layer")),
    row<NewCamera>(step_labelled("New camera")),
    row<NewLight>(step_labelled("New light")),
    row<BringToFront>(layers_are({2, 3, 1}), select_first),
    row<BringForward>(layers_are({2, 1, 3}), select_first),
    row<SendBackward>(layers_are({1, 3, 2}), select_last),
    row<SendToBack>(layers_are({3, 1, 2}), select_last),
    row<CenterAnchor>(step_labelled("Move pivot")),
    row<FitToComp>(step_labelled("Fill composition")),
    row<ResetTransform>(step_labelled("Reset")),
    row<TimeRemap>(step_labelled("Source time")),
    row<TimeReverse>(step_labelled("Play backwards")),
    row<FreezeFrame>(
        [](RoutesTest& t) {
            step_labelled("Hold frame")(t);
            // Run on layer 3, the movie: holding a frame works through the layer's time remap,
            // which has to be set afterwards.
            EXPECT_TRUE(t.layer(3).time_remap);
        },
        select_last),
    row<StretchDialog>(
        [](RoutesTest& t) {
            // The set-up leaves the inspector on tab 2, so the change to tab 0 can be seen.
            EXPECT_EQ(t.editor.inspector_tab, 0u);
            EXPECT_TRUE(t.host.advanced);
        },
        [](RoutesTest& t) { t.editor.inspector_tab = 2; }),
    row<AddKeyframe>(step_labelled("Keyframe")),
    row<DeleteKeys>([](RoutesTest& t) {
        EXPECT_EQ(t.steps(), 1u);
        EXPECT_EQ(t.opacity_keys(2), 0u);
        // Layer 2 is selected along with its keys; the keys go and all three layers stay.
        EXPECT_EQ(t.layer_ids().size(), 3u);
    }),
    row<EaseSmooth>(step_labelled("Smooth start and stop")),
    row<EaseIn>(step_labelled("Smooth arrival")),
    row<EaseOut>(step_labelled("Smooth start")),
    row<EaseEven>(step_labelled("Even")),
    row<EaseJump>(step_labelled("Jump")),
    row<ReverseKeys>(step_labelled("Reverse keyframes")),
    row<WigglerDialog>([](RoutesTest& t) { EXPECT_EQ(t.host.wigglers.size(), 1u); }),
    row<PrevKey>(playhead_at(1)),
    row<NextKey>(playhead_at(3)),
    row<RevealPosition>(reveals_path("/transform/position")),
    row<RevealScale>(reveals_path("/transform/scale")),
    row<RevealRotation>(reveals_path("/transform/rotation")),
    row<RevealOpacity>(reveals_path("/transform/opacity")),
    row<RevealAnchor>(reveals_path("/transform/anchor")),
    row<RevealAnimated>(reveals({Kind::Animated, {}})),
    row<RevealEffects>([](RoutesTest& t) {
        reveals({Kind::Effects, {}})(t);
        // Revealing effects also switches the left panel and the inspector, which the other reveal
        // rows do not check.
        EXPECT_EQ(t.editor.left_tab, 2u);
        EXPECT_EQ(t.editor.inspector_tab, 2u);
    }),
    row<RevealMasks>(reveals({Kind::Masks, {}})),
    row<RevealAudio>(reveals_path("/content/level")),
    row<GoLayerIn>(playhead_at(1.5),
                   [](RoutesTest& t) {
                       // Trims layer 2 to start at 1.5 s, then puts the playhead back at 2 s. The
                       // first key and the work area both start at 1 s, so without the trim a jump
                       // to either of them would pass for a jump to the layer's start.
                       t.session().playhead = 1.5;
                       commands::trim_in(t.editor, t.host);
                       t.session().playhead = 2;
                   }),
    row<GoLayerOut>(playhead_at(6 - kFrame)),
    row<AddMarker>(step_labelled("Add marker")),
    row<WorkAreaStart>([](RoutesTest& t) {
        step_labelled("Work area")(t);
        // Only the start moves, from 1 s to the playhead; the end stays at 6 s.
        EXPECT_EQ(t.comp_in_view().work_area, (std::pair<double, double>{2, 6}));
    }),
    row<WorkAreaEnd>([](RoutesTest& t) {
        step_labelled("Work area")(t);
        ASSERT_TRUE(t.comp_in_view().work_area);
        EXPECT_DOUBLE_EQ(t.comp_in_view().work_area->first, 1);
        // The end takes in the playhead's frame, as with a trimmed layer, while the start stays at
        // 1 s.
        EXPECT_NEAR(t.comp_in_view().work_area->second, 2 + kFrame, 1e-9);
    }),
    row<TrimToWorkArea>([](RoutesTest& t) {
        step_labelled("Trim to the work area")(t);
        // The work area from 1 s to 6 s becomes the whole composition, hence 5 s.
        EXPECT_DOUBLE_EQ(t.comp_in_view().duration, 5);
    }),
    row<PlayPause>([](RoutesTest& t) {
        EXPECT_TRUE(t.editor.documents.playback_started);
        EXPECT_EQ(t.host.playbacks_begun, 1u);
    }),
    row<StepBack>(playhead_at(2 - kFrame)),
    row<StepForward>(playhead_at(2 + kFrame)),
    row<GoStart>(
        [](RoutesTest& t) {
            playhead_at(0)(t);
            EXPECT_FALSE(t.editor.documents.playback_started);
        },
        start_playing),
    row<GoEnd>(
        [](RoutesTest& t) {
            // The end is the start of the last frame, not the duration itself: 10 - 1/30, about
            // 9.967 s.
            playhead_at(10 - kFrame)(t);
            EXPECT_FALSE(t.editor.documents.playback_started);
        },
        start_playing),
    row<ToggleLoop>(flipped(&Editor::loop_playback)),
    row<ClearPreview>(
        [](RoutesTest& t) { EXPECT_EQ(t.toasts(), std::vector<std::string>{"Preview memory cleared."}); }),
    row<ZoomIn>(zoomed({true, 1.25, kCentre})),
    row<ZoomOut>(zoomed({true, 0.8, kCentre})),
    row<ZoomFit>([](RoutesTest& t) { EXPECT_TRUE(t.editor.fit_pending); },
                 [](RoutesTest& t) { t.editor.fit_pending = false; }),
    row<Zoom100>(zoomed({false, 1.0, kCentre})),
    row<TimelineZoomIn>(
        [](RoutesTest& t) {
            EXPECT_DOUBLE_EQ(t.session().timeline_zoom, 150);
            // The time in the middle of the timeline stays in place. At 1000 wide the middle is
            // 500: at zoom 100 it shows 5 s, at zoom 150 it lies 3.333 s after the start, so the
            // start moves to 1.667 s.
            EXPECT_NEAR(t.session().timeline_start, 500.0 / 100 - 500.0 / 150, 1e-9);
            EXPECT_TRUE(t.session().timeline_fitted);
        },
        [](RoutesTest& t) {
            t.session().timeline_fitted = true;
            t.session().timeline_width = 1000;
            t.session().timeline_zoom = 100;
            t.session().timeline_start = 0;
        }),
    row<TimelineZoomOut>(
        [](RoutesTest& t) {
            EXPECT_DOUBLE_EQ(t.session().timeline_zoom, 2);
            // The start does not go below 0. Keeping the middle in place at a width of 1000 would
            // ask for 500 / 2.5 - 500 / 2, which is -50.
            EXPECT_DOUBLE_EQ(t.session().timeline_start, 0);
        },
        [](RoutesTest& t) {
            t.session().timeline_zoom = 2.5;
            t.session().timeline_start = 0;
        }),
    row<TimelineFit>([](RoutesTest& t) { EXPECT_FALSE(t.session().timeline_fitted); },
                     [](RoutesTest& t) { t.session().timeline_fitted = true; }),
    row<ToggleGraph>(flipped(&Editor::show_graph)),
    row<ToggleGrid>(flipped(&Editor::show_grid)),
    row<ToggleSafe>(flipped(&Editor::show_safe_areas)),
    row<ToggleChecker>(flipped(&Editor::show_checkerboard)),
    row<ToggleRegion>(flipped(&Editor::region_mode)),
    row<ToolSelect>(tool_is(Tool::Select), [](RoutesTest& t) { t.editor.tool = Tool::Pen; }),
    row<ToolHand>(tool_is(Tool::Hand)),
    row<ToolZoom>(tool_is(Tool::Zoom)),
    row<ToolRotate>(tool_is(Tool::Rotate)),
    row<ToolOrbit>(tool_is(Tool::Orbit)),
    row<ToolPanBehind>(tool_is(Tool::PanBehind)),
    row<ToolPin>(tool_is(Tool::Pin)),
    row<ToolRect>(tool_is(Tool::Rectangle)),
    row<ToolEllipse>(tool_is(Tool::Ellipse)),
    row<ToolStar>(tool_is(Tool::Star)),
    row<ToolPen>(tool_is(Tool::Pen)),
    row<ToolText>(tool_is(Tool::Type)),
    row<NewMask>(step_labelled("New mask")),
    row<FullScreen>([](RoutesTest& t) { EXPECT_EQ(t.host.full_screen_toggles, 1u); }),
    row<CloseMenu>(
        [](RoutesTest& t) {
            EXPECT_FALSE(t.editor.layer_menu);
            // With both menus open the command closes the layer menu and leaves the card menu.
            EXPECT_TRUE(t.editor.card_menu);
        },
        [](RoutesTest& t) {
            open_layer_menu(t);
            t.editor.card_menu = CardMenu{1, 1, {}};
        }),
    row<Cancel>(
        [](RoutesTest& t) {
            EXPECT_FALSE(t.editor.layer_menu);
            // Cancel does one thing at a time: while a menu is open it closes that and leaves the
            // selection alone.
            EXPECT_EQ(t.session().selection.layers, std::vector<std::uint64_t>{2}) << "the menu goes first";
        },
        open_layer_menu),
};

// Kept apart from RoutesTest, so that plain TEST_F tests can use the fixture without a parameter.
class RouteTest : public RoutesTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, RunsTheActionsCommand) {
    const RouteCase& c = GetParam();
    // Calling an empty std::function throws, so rows without a set-up are passed over here.
    if (c.setup) c.setup(*this);
    run(*c.action);
    c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryAction, RouteTest, ::testing::ValuesIn(kCases), editor::testing::case_name<RouteCase>);

// Guards against the table and the rows drifting apart: a new route without a row, or a row
// without a route, fails here.
TEST(ActionRoutes, EveryActionIsRoutedOnceAndTestedOnce) {
    std::vector<std::type_index> table;
    for (const ActionRoute& r : action_routes()) table.push_back(r.type);
    std::vector<std::type_index> tested;
    for (const RouteCase& c : kCases) tested.push_back(c.action->type());
    // Both lists are sorted because the comparison is by position and the order of the rows need
    // not match the table's. Sorting also brings repeats together for adjacent_find.
    std::sort(table.begin(), table.end());
    std::sort(tested.begin(), tested.end());
    EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end()) << "a type is routed twice";
    // The table was just checked for repeats, so an action tested twice also shows up here, as a
    // difference.
    EXPECT_EQ(tested, table);
}

// Layer 2 is still selected while no key is. The command must then do nothing and not fall back on
// deleting the selected layer.
TEST_F(RoutesTest, DeleteKeysWithNoKeySelectedDeletesNoLayer) {
    select_layers_only(*this);
    run(kinema::DeleteKeys{});
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2, 3}));
    // The keys exist but are not selected, so both must remain.
    EXPECT_EQ(opacity_keys(2), 2u);
}

}  // namespace
}  // namespace editor::controller
