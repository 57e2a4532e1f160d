// Markers and the work area's ends at the playhead.

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/marker_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

using Command = void (*)(Editor&, EditorHost&);
using Span = std::optional<std::pair<double, double>>;

// Runs the marker and work-area commands on small fixture projects and reads the outcome from the
// model, the step count, the step label and the toasts. A test opens its project first, then sets
// the session's playhead and selection, because the commands take their time and target from
// there. Accepted edits are expected to record a labelled step, while refused ones leave a toast
// and no step. The case structs hold the input and expected result for the parameterised tests,
// and times() reduces a marker list to its times for comparison.
std::vector<double> times(const std::vector<model::Marker>& markers) {
    std::vector<double> t;
    for (const model::Marker& m : markers) t.push_back(m.time);
    return t;
}

struct MarkerCommandsTest : EditorFixture {};

// Times in `before` go into the composition as listed, so they have to be in time order already
// for `after` to show where the new marker was inserted.
struct MarkerCase {
    const char* name;
    std::vector<double> before;
    double playhead;
    std::vector<double> after;
};

struct MarkerTest : EditorFixture, ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, LandsAtThePlayheadInTimeOrder) {
    model::Project project = project_with({solid_layer(1)});
    // The old markers are written into the project before it is opened, so they count as no step
    // and the one step expected below belongs to add_marker.
    for (const double t : GetParam().before) model::mut(project.comps, 0).markers.push_back({t, 0, "old"});
    open(project);
    session().playhead = GetParam().playhead;
    add_marker(editor, host);
    EXPECT_EQ(times(comp_in_view().markers), GetParam().after);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Add marker");
}

// A finite playhead out of range is clamped, not refused: -1 gives a marker at 0, and 200000 gives
// one at 100000. A marker at 2 between 1 and 3 has to land in the middle, which appending would
// fail.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerTest,
                         ::testing::Values(MarkerCase{"BeforeZero", {}, -1, {0}},
                                           MarkerCase{"PastTheLongestComposition", {}, 200000, {100000}},
                                           MarkerCase{"BetweenTwo", {1, 3}, 2, {1, 2, 3}}),
                         testing::case_name<MarkerCase>);

TEST_F(MarkerCommandsTest, ANewMarkerGoesAfterOthersAtItsTime) {
    model::Project project = project_with({solid_layer(1)});
    model::mut(project.comps, 0).markers = {{2, 0, "a"}, {2, 0, "b"}};
    open(project);
    session().playhead = 2;
    add_marker(editor, host);
    ASSERT_EQ(comp_in_view().markers.size(), 3u);
    // The new marker has an empty label, which tells it from "a" and "b" at the same time 2.
    // Finding it at index 2 shows that equal times keep their order of arrival.
    EXPECT_EQ(comp_in_view().markers[2].label, "");
    EXPECT_EQ(comp_in_view().markers[1].label, "b");
}

TEST_F(MarkerCommandsTest, WithALayerSelectedTheMarkerGoesOnThatLayer) {
    open(project_with({solid_layer(1), solid_layer(2)}));
    // Layer 2 comes first in the selection though second in the project. The marker goes to that
    // one layer, not to both and not to the composition.
    select({2, 1});
    session().playhead = 4;
    add_marker(editor, host);
    EXPECT_EQ(times(layer(2).markers), std::vector<double>{4});
    EXPECT_TRUE(layer(1).markers.empty());
    EXPECT_TRUE(comp_in_view().markers.empty());
}

struct RefusedMarker {
    const char* name;
    std::size_t markers;  // already on layer 1
    std::uint64_t selected;  // 0: none
    double playhead;
    const char* toast;
};

struct RefusedMarkerTest : EditorFixture, ::testing::WithParamInterface<RefusedMarker> {};

TEST_P(RefusedMarkerTest, ChangesNothing) {
    model::Layer l = solid_layer(1);
    // Identical markers are enough here, since the count alone shows whether one was added.
    l.markers.assign(GetParam().markers, model::Marker{1, 0, ""});
    open(project_with({l}));
    if (GetParam().selected) select({GetParam().selected});
    session().playhead = GetParam().playhead;
    add_marker(editor, host);
    EXPECT_EQ(layer(1).markers.size(), GetParam().markers);
    EXPECT_TRUE(comp_in_view().markers.empty());
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(toasts(), std::vector<std::string>{GetParam().toast});
}

// With 20000 markers the list is full, so a usable time of 2 is still refused. NaN cannot be
// clamped to a nearest bound as -1 can, so it is refused too. Selected id 5 names no layer, and
// the marker must not fall back to the composition.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMarkerTest,
    ::testing::Values(RefusedMarker{"AFullList", 20000, 1, 2, "That value cannot be used."},
                      RefusedMarker{"NoTime", 0, 0, std::numeric_limits<double>::quiet_NaN(),
                                    "That value cannot be used."},
                      RefusedMarker{"SelectedLayerGone", 0, 5, 2, "Select a layer first."}),
    testing::case_name<RefusedMarker>);

struct WorkAreaCase {
    const char* name;
    Command command;
    Span before;
    double playhead;
    Span after;
};

struct WorkAreaTest : EditorFixture, ::testing::WithParamInterface<WorkAreaCase> {};

TEST_P(WorkAreaTest, PlacesAnEndAtThePlayhead) {
    model::Project project = project_with({solid_layer(1)});
    model::Composition& c = model::mut(project.comps, 0);
    // At 25 frames a second a frame lasts 0.04 s, which the expected ends in the cases below
    // depend on.
    c.rate = {25, 1};
    c.work_area = GetParam().before;
    open(project);
    session().playhead = GetParam().playhead;
    GetParam().command(editor, host);
    const Span& area = comp_in_view().work_area;
    // Stops the test on a mismatch, so that the dereferences of both optionals below are valid.
    ASSERT_EQ(area.has_value(), GetParam().after.has_value());
    if (area) {
        EXPECT_DOUBLE_EQ(area->first, GetParam().after->first);
        EXPECT_DOUBLE_EQ(area->second, GetParam().after->second);
    }
    // The step is recorded under this label even when the command clears the area.
    EXPECT_EQ(last_label(), "Work area");
}

// Without an area, the end that is not being set comes from the whole composition, 0 to 10. The
// start is the playhead itself, while the end includes the playhead's frame: 4 gives 4 + 1/25 =
// 4.04. Near the end of the composition it stops at 10, so 9.99 does not give 10.03. Ends that
// would cross, such as a start at 6 with the end at 5, remove the area.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkAreaTest,
    ::testing::Values(WorkAreaCase{"StartWithoutOne", set_work_area_start, std::nullopt, 3, std::pair{3.0, 10.0}},
                      WorkAreaCase{"StartKeepsTheEnd", set_work_area_start, std::pair{2.0, 5.0}, 1, std::pair{1.0, 5.0}},
                      WorkAreaCase{"StartAfterTheEnd", set_work_area_start, std::pair{2.0, 5.0}, 6, std::nullopt},
                      WorkAreaCase{"StartBeforeZero", set_work_area_start, std::nullopt, -2, std::pair{0.0, 10.0}},
                      WorkAreaCase{"EndWithoutOne", set_work_area_end, std::nullopt, 4, std::pair{0.0, 4.04}},
                      WorkAreaCase{"EndAtTheLastFrame", set_work_area_end, std::nullopt, 9.99, std::pair{0.0, 10.0}},
                      WorkAreaCase{"EndKeepsTheStart", set_work_area_end, std::pair{2.0, 5.0}, 7, std::pair{2.0, 7.04}},
                      WorkAreaCase{"EndBeforeTheStart", set_work_area_end, std::pair{2.0, 5.0}, 1, std::nullopt}),
    testing::case_name<WorkAreaCase>);

TEST_F(MarkerCommandsTest, TheWorkAreaRefusesAPlayheadThatIsNoTime) {
    open(project_with({solid_layer(1)}));
    session().playhead = std::numeric_limits<double>::quiet_NaN();
    // Both commands run in the same session, so the toast list gathers one refusal from each.
    for (const Command command : {set_work_area_start, set_work_area_end}) command(editor, host);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"That value cannot be used.", "That value cannot be used."}));
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
