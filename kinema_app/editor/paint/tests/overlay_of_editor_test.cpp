/*
 * Checks what `viewer_overlay` derives from an editor's state, as plain numbers and without
 * painting. A test opens a project, selects layers, and sets whatever else matters (playhead,
 * drawn boxes, drag, pen points, tracker), then compares the returned overlay in composition
 * units. Opening comes before the rest because the session and the current view belong to the open
 * document. Drawn boxes are supplied by hand, since no renderer runs here.
 */
#include "editor/paint/overlay_of_editor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "animation/kind_functions.hpp"
#include "animation/path_builders.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "triangle_mask.hpp"

namespace editor::paint {
namespace {

using editor::testing::box_at;
using editor::testing::project_with;
using editor::testing::solid_layer;
using Interp = animation::Interp;

// Moves from (100, 100) to (300, 100) over its first two seconds, with a triangular mask
// and a puppet pin at (10, 10) of its own units.
model::Layer moving_layer(std::uint64_t id) {
    model::Layer layer = solid_layer(id);
    layer.transform.position.value = animation::Animated<animation::Vec3>(
        *animation::track_from_keys_vec3({animation::key_at(0.0, animation::Vec3{100, 100, 0}, Interp::Linear),
                                          animation::key_at(2.0, animation::Vec3{300, 100, 0}, Interp::Linear)}));
    // The corners are in the layer's own units; at position (100, 100) they show at (100, 100),
    // (200, 100) and (200, 150).
    testing::add_triangle_mask(layer, {0, 0}, {100, 0}, {100, 50});
    model::effects::Puppet puppet;
    // The pin's rest point and its target are both (10, 10), so it is not displaced: with the
    // layer at (100, 100) its marker stands at (110, 110).
    puppet.pins.push_back({{10, 10}, model::AnimVec2(animation::Vec2{10, 10})});
    layer.effects.push_back({true, model::Effect{puppet}});
    return layer;
}

struct OverlayOfEditorTest : editor::testing::EditorFixture {};

TEST_F(OverlayOfEditorTest, WithoutADocumentNothingIsShown) {
    // The guides and the region are switched on so that their absence below comes from the missing
    // document, not from their being off.
    editor.show_grid = true;
    editor.show_safe_areas = true;
    editor.region = render::FrameRect{0, 0, 10, 10};
    EXPECT_EQ(viewer_overlay(editor).frame, std::nullopt);
    EXPECT_FALSE(viewer_overlay(editor).grid);
    EXPECT_FALSE(viewer_overlay(editor).region);
}

TEST_F(OverlayOfEditorTest, ASelectedLayerShowsItsBoxAnchorPathsAndMarkers) {
    open(project_with({moving_layer(1), moving_layer(2)}));
    select({1});
    add_drawn_box(box_at(1, 100, 100, 100, 50));
    // Layer 2 has a box in the same place but is not selected; the single box expected below shows
    // that boxes are filtered by selection.
    add_drawn_box(box_at(2, 100, 100, 100, 50));
    const ViewerOverlay overlay = viewer_overlay(editor);

    EXPECT_EQ(overlay.frame, (OverlayRect{0, 0, 1920, 1080}));
    ASSERT_EQ(overlay.layer_boxes.size(), 1u);
    EXPECT_EQ(overlay.layer_boxes[0].layer, 1u);
    EXPECT_EQ(overlay.anchors, (std::vector<OverlayPoint>{{100, 100}}));

    ASSERT_EQ(overlay.paths.size(), 2u);
    const OverlayPath& motion = overlay.paths[0];
    // 65 points make 64 equal steps over the two seconds between the keys, so index 32 falls at
    // one second, halfway at (200, 100).
    ASSERT_EQ(motion.points.size(), 65u);
    EXPECT_FALSE(motion.closed);
    EXPECT_EQ(motion.points.front(), (OverlayPoint{100, 100}));
    EXPECT_EQ(motion.points[32], (OverlayPoint{200, 100}));
    EXPECT_EQ(motion.points.back(), (OverlayPoint{300, 100}));
    EXPECT_EQ(overlay.paths[1], (OverlayPath{{{100, 100}, {200, 100}, {200, 150}}, true}));

    // The keys, then the pin.
    EXPECT_EQ(overlay.point_markers, (std::vector<OverlayPoint>{{100, 100}, {300, 100}, {110, 110}}));
    // The layer is selected but none of its masks has the focus, and there is no pen path, so no
    // vertices are offered.
    EXPECT_TRUE(overlay.vertices.empty());
}

// The outline follows the curves within a quarter of a viewer pixel at any zoom; the
// vertices stay the four points.
TEST_F(OverlayOfEditorTest, AnEllipseMaskIsOutlinedOnTheEllipse) {
    model::Layer layer = solid_layer(1);
    layer.masks.push_back({});
    layer.masks.back().path = model::AnimPath(animation::ellipse_path(0, 0, 100, 50));
    open(project_with({layer}));
    select({1});
    // The focus names layer 1 and its first mask; it is what makes the mask's vertices show.
    session().selection.focus = document::MaskFocus{1, 0};
    add_drawn_box(box_at(1, 100, 100, 100, 50));
    for (const double zoom : {1.0, 16.0}) {
        SCOPED_TRACE(zoom);
        // The overlay reads the zoom from the host's view, so it has to be set before each call.
        host.view = canvas::surface::ViewTransform{0, 0, zoom, 0};
        const ViewerOverlay overlay = viewer_overlay(editor);
        ASSERT_EQ(overlay.paths.size(), 1u);
        EXPECT_TRUE(overlay.paths[0].closed);
        // More than 16 points for four vertices means the curves were subdivided, not joined by
        // straight chords.
        EXPECT_GT(overlay.paths[0].points.size(), 16u);
        for (const OverlayPoint& p : overlay.paths[0].points) {
            // The 100 x 50 ellipse at (100, 100) has its centre at (150, 125) and radii 50 and 25.
            // Dividing by the radii turns it into a unit circle, so a point on it has length 1.
            const double dx = (p.x - 150) / 50, dy = (p.y - 125) / 25;
            // A quarter of a viewer pixel is 0.25 / zoom composition units, and dividing by the
            // smaller radius, 25, puts it on the unit circle's scale: 0.01 at zoom 1 and 0.000625
            // at zoom 16.
            EXPECT_NEAR(std::hypot(dx, dy), 1, 0.25 / zoom / 25) << p.x << ", " << p.y;
        }
        EXPECT_EQ(overlay.vertices.size(), 4u);
    }
}

// The parent stands at (1000, 500): the path, its key markers and the pin move with it.
TEST_F(OverlayOfEditorTest, AParentedLayersPathAndMarkersGoThroughItsParent) {
    model::Layer parent = solid_layer(1);
    parent.transform.position.value = animation::Animated<animation::Vec3>(animation::Vec3{1000, 500, 0});
    model::Layer child = moving_layer(2);
    child.parent = 1;
    open(project_with({parent, child}));
    select({2});
    const ViewerOverlay overlay = viewer_overlay(editor);
    ASSERT_FALSE(overlay.paths.empty());
    // The child's first key (100, 100) plus the parent's (1000, 500).
    EXPECT_EQ(overlay.paths[0].points.front(), (OverlayPoint{1100, 600}));
    EXPECT_EQ(overlay.paths[0].points.back(), (OverlayPoint{1300, 600}));
    // The pin passes through both layers: (10, 10) + (100, 100) + (1000, 500) = (1110, 610).
    EXPECT_EQ(overlay.point_markers, (std::vector<OverlayPoint>{{1100, 600}, {1300, 600}, {1110, 610}}));
}

// The parent runs from (0, 0) to (1000, 0) over two seconds: at the playhead 1 it stands at
// (500, 0), and the child's whole path is drawn through it there. A single position key
// is no path and marks no key.
TEST_F(OverlayOfEditorTest, ThePathGoesThroughTheParentAtThePlayheadAndNeedsTwoKeys) {
    model::Layer parent = solid_layer(1);
    parent.transform.position.value = animation::Animated<animation::Vec3>(
        *animation::track_from_keys_vec3({animation::key_at(0.0, animation::Vec3{0, 0, 0}, Interp::Linear),
                                          animation::key_at(2.0, animation::Vec3{1000, 0, 0}, Interp::Linear)}));
    model::Layer moving = moving_layer(2);
    moving.parent = 1;
    // Without the mask and the pin, the motion path is the only path and the keys are the only
    // markers, so the counts below can be exact.
    moving.masks.clear();
    moving.effects.clear();
    model::Layer still = solid_layer(3);
    still.transform.position.value = animation::Animated<animation::Vec3>(
        *animation::track_from_keys_vec3({animation::key_at(1.0, animation::Vec3{40, 40, 0}, Interp::Linear)}));
    open(project_with({parent, moving, still}));
    // Set after `open`, since the playhead is part of the session.
    session().playhead = 1;
    struct Case {
        std::uint64_t layer;
        std::vector<OverlayPoint> ends;  // the path's first and last points; none without a path
    };
    for (const Case& c : {Case{2, {{600, 100}, {800, 100}}}, Case{3, {}}}) {
        select({c.layer});
        const ViewerOverlay overlay = viewer_overlay(editor);
        if (c.ends.empty()) {
            EXPECT_TRUE(overlay.paths.empty()) << c.layer;
            EXPECT_TRUE(overlay.point_markers.empty()) << c.layer;
            continue;
        }
        ASSERT_EQ(overlay.paths.size(), 1u) << c.layer;
        // 100 + 500 = 600, and the far end is 300 + 500 = 800. If the parent were sampled at each
        // point's own time, the ends would be 100 and 1300.
        EXPECT_EQ(overlay.paths[0].points.front(), c.ends[0]);
        EXPECT_EQ(overlay.paths[0].points.back(), c.ends[1]);
        // The two keys sit at the ends of the path, so the same list serves for the markers.
        EXPECT_EQ(overlay.point_markers, c.ends);
    }
}

// The pin's target runs from (0, 0) to (200, 0) over two seconds of the layer's own time;
// the layer starts at 1, so at the playhead 2 it is halfway.
TEST_F(OverlayOfEditorTest, PinsStandAtTheLayersOwnTime) {
    model::Layer layer = solid_layer(1);
    layer.start = 1;
    model::effects::Puppet puppet;
    puppet.pins.push_back({{0, 0},
                           model::AnimVec2(*animation::track_from_keys_vec2(
                               {animation::key_at(0.0, animation::Vec2{0, 0}, Interp::Linear),
                                animation::key_at(2.0, animation::Vec2{200, 0}, Interp::Linear)}))});
    layer.effects.push_back({true, model::Effect{puppet}});
    open(project_with({layer}));
    select({1});
    session().playhead = 2;
    // Layer time is 2 - 1 = 1, half of the two seconds, which gives x 100. Using the playhead
    // directly would give 200.
    EXPECT_EQ(viewer_overlay(editor).point_markers, (std::vector<OverlayPoint>{{100, 0}}));
}

TEST_F(OverlayOfEditorTest, FollowSquaresShowOnlyWhileTheFollowedLayerIsSelected) {
    open(project_with({solid_layer(1), solid_layer(2)}));
    TrackerSetup tracker;
    tracker.layer = 1;
    tracker.size = 20;
    tracker.points = {{{50, 60}}};
    tracker.mode = 0;
    // The setup is tied to the view it was made in, so this has to follow `open`.
    tracker.view = *current_view(editor);
    editor.tracker = tracker;
    struct Case {
        std::vector<std::uint64_t> selected;
        std::size_t squares;
    };
    // The second case selects the followed layer after another one: being anywhere in the
    // selection is enough.
    for (const Case& c : {Case{{1}, 1}, Case{{2, 1}, 1}, Case{{2}, 0}, Case{{}, 0}}) {
        select(c.selected);
        const ViewerOverlay overlay = viewer_overlay(editor);
        ASSERT_EQ(overlay.follow_squares.size(), c.squares) << c.selected.size();
        if (c.squares) {
            // Half the size, 10, to each side of (50, 60), written as the left, top, right and
            // bottom edges.
            EXPECT_EQ(overlay.follow_squares[0], (OverlayRect{40, 50, 60, 70}));
        }
    }
}

TEST_F(OverlayOfEditorTest, BoxesDrawnForAnotherViewAreNotShown) {
    open(project_with({moving_layer(1)}));
    select({1});
    editor.layer_boxes = {box_at(1, 100, 100)};
    // The layer is selected and has a box, so this differing view is the only reason for the box
    // to be left out.
    editor.layer_boxes_of = CompView{99, 1};
    EXPECT_TRUE(viewer_overlay(editor).layer_boxes.empty());
}

TEST_F(OverlayOfEditorTest, TheFocusedMaskAndThePenPathShowTheirVertices) {
    open(project_with({moving_layer(1)}));
    select({1});
    session().selection.focus = document::MaskFocus{1, 0};
    add_drawn_box(box_at(1, 100, 100, 100, 50));
    // Pen points are already in composition units: they come out unchanged, while the mask's
    // corners are moved by the layer's (100, 100).
    editor.pen_points = {{5, 5}, {50, 5}};
    const ViewerOverlay overlay = viewer_overlay(editor);
    // Order matters here: the focused mask's vertices come first, then the pen's.
    EXPECT_EQ(overlay.vertices, (std::vector<OverlayPoint>{{100, 100}, {200, 100}, {200, 150}, {5, 5}, {50, 5}}));
    ASSERT_FALSE(overlay.paths.empty());
    // The pen path is the last one in the list and stays open while it is being drawn.
    EXPECT_EQ(overlay.paths.back(), (OverlayPath{{{5, 5}, {50, 5}}, false}));
}

TEST_F(OverlayOfEditorTest, AMarqueeFollowsAShapeOrRegionBeingDrawnOnly) {
    open(project_with({}));
    // The drag is tagged with the current view once, and the tag holds for the three drags tried
    // below.
    editor.drag_of = *current_view(editor);
    editor.drag = drag::DrawRegion{{10, 20}, {30, 5}};
    // The second corner is above the first (y 5 against 20), and the marquee keeps start and end
    // as dragged, without sorting them.
    EXPECT_EQ(viewer_overlay(editor).marquee, (std::pair{OverlayPoint{10, 20}, OverlayPoint{30, 5}}));
    editor.drag = drag::DrawShape{document::ShapeKind::Ellipse, {1, 2}, {3, 4}};
    EXPECT_EQ(viewer_overlay(editor).marquee, (std::pair{OverlayPoint{1, 2}, OverlayPoint{3, 4}}));
    editor.drag = drag::Pan{{1, 1}};
    EXPECT_FALSE(viewer_overlay(editor).marquee);
}

}  // namespace
}  // namespace editor::paint
