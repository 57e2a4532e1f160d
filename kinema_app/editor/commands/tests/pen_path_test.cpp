// Committing the pen path: a mask of the focused drawn layer or a new shape layer, the
// undo step each makes, and the refusals.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "command_feedback.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/pen_path.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::box_of;
using testing::EditorFixture;
using testing::layer_of;
using testing::locked;
using testing::project_with;
using testing::solid_layer;

// These are composition coordinates. Starting at (10, 20) and not at zero lets the mask test tell
// converted points from unconverted ones.
const std::vector<CompPoint> kTriangle = {{10, 20}, {110, 20}, {60, 120}};

// Zero tangents on every vertex make all the segments straight.
animation::Path path_of(const std::vector<animation::Vec2>& points, bool closed) {
    animation::Path path;
    path.closed = closed;
    for (const animation::Vec2& p : points) path.vertices.push_back({p, {}, {}});
    return path;
}

// Each case has to go through `open_drawn` and then `commit`, because whether a path becomes a
// mask depends on the selection and the drawn boxes set up there.
struct PenPathTest : EditorFixture {
    // Opens `layers` with layer 1 selected and drawn by `box`, and a template tour running.
    // Asset 7 is a sound file.
    void open_drawn(std::vector<model::Layer> layers, render::LayerOutline box = box_of(1)) {
        editor.documents = {};
        // Drawn boxes are kept on the editor, apart from the documents, so a box left by an
        // earlier case would make a layer count as drawn when it should not.
        editor.layer_boxes.clear();
        host.documents.tour_steps.clear();
        model::Project project = project_with(std::move(layers));
        model::Asset sound = testing::movie_asset(7);
        sound.kind = model::AssetKind::Audio;
        project.assets.push_back(std::move(sound));
        open(std::move(project));
        // A template origin is set so that tour steps are recorded; an empty `tour()` then means
        // the command recorded none.
        session().template_origin = document::template_origin_of(document::TemplateKind::Logo);
        select({1});
        add_drawn_box(box);
    }
    // Fills the point list as if the user had clicked the points, replacing what was there. The
    // tests then check that the commit emptied it.
    void commit(std::vector<CompPoint> points, bool closed) {
        editor.pen_points = std::move(points);
        commit_pen_path(editor, host, closed);
    }
    std::vector<std::string> tour() {
        std::vector<std::string> taken;
        for (const auto& step : host.tour_steps()) taken.push_back(step.second);
        return taken;
    }
    // Checks the wrapping that every pen shape shares, a single untransformed group named "Path",
    // and returns what is inside. The reference points into the open document, so do not hold it
    // across another edit.
    const std::vector<model::ShapeItem>& group_items(std::uint64_t id) {
        const auto& items = std::get<model::content::Shape>(layer(id).content).items;
        EXPECT_EQ(items.size(), 1u);
        const auto& group = std::get<model::Group>(items.at(0).v);
        EXPECT_EQ(group.name, "Path");
        EXPECT_EQ(group.transform, model::ShapeTransform{});
        return group.items;
    }
};

TEST_F(PenPathTest, FewerThanTwoPointsOnlyEmptyTheList) {
    for (const std::size_t count : {0u, 1u}) {
        for (const bool closed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << count << " points, closed " << closed);
            open_drawn({solid_layer(1)});
            // Taken after the project is opened, so that notifications from the setup are not
            // counted. The list changes without an undo step, and the host must still hear of it.
            const std::size_t notified = host.documents.notified;
            // Takes the first `count` points of the triangle: none, or just (10, 20).
            commit(std::vector<CompPoint>(kTriangle.begin(), kTriangle.begin() + static_cast<std::ptrdiff_t>(count)),
                   closed);
            EXPECT_TRUE(editor.pen_points.empty());
            EXPECT_EQ(steps(), 0u);
            EXPECT_GT(host.documents.notified, notified);
            EXPECT_TRUE(toasts().empty());
            EXPECT_TRUE(tour().empty());
        }
    }
}

TEST_F(PenPathTest, AnOpenPathIsAStrokedShapeOnTopEvenOverADrawnSolid) {
    open_drawn({solid_layer(1), solid_layer(5), solid_layer(3)});
    commit(kTriangle, false);
    EXPECT_TRUE(editor.pen_points.empty());
    // The shape goes to the end of the list although layer 1 is selected, unlike `new_shape`,
    // which inserts in front of the selected layer. The id is the highest plus one, 5 + 1 = 6.
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 5, 3, 6}));
    EXPECT_TRUE(layer(1).masks.empty());
    EXPECT_EQ(session().selection, only_layer(6));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "New shape");
    EXPECT_EQ(tour(), std::vector<std::string>{"shape"});

    const model::Layer& shape = layer(6);
    EXPECT_EQ(shape.name, "Path");
    // With a default transform the layer's own units equal the composition's, so the drawn points
    // can be stored unchanged.
    EXPECT_EQ(shape.transform, model::Transform3{});
    EXPECT_EQ(shape.in_point, 0);
    EXPECT_EQ(shape.out_point, comp_in_view().duration);
    const auto& items = group_items(6);
    // The path comes first and its paint second. An open path gets a stroke and no fill.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<model::shape::Path>(items[0].v).path,
              model::AnimPath(path_of({{10, 20}, {110, 20}, {60, 120}}, false)));
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{model::Color{0.88, 0.21, 0.48, 1}};
    stroke.width = 8.0;
    stroke.cap = model::LineCap::Round;
    stroke.join = model::LineJoin::Round;
    EXPECT_EQ(std::get<model::StrokeItem>(items[1].v), stroke);
}

TEST_F(PenPathTest, AClosedPathMasksOnlyADrawnLayerThatTakesMasks) {
    // `masked` is the expected outcome. When it is false the closed path is not refused but
    // becomes a new shape layer, with no toast.
    struct Case {
        const char* name;
        model::Layer focused;
        bool drawn;
        bool selected;
        bool masked;
    };
    const Case cases[] = {
        {"drawn solid", solid_layer(1), true, true, true},
        {"drawn text", layer_of(1, model::TextLayer{}), true, true, true},
        {"solid not drawn", solid_layer(1), false, true, false},
        {"nothing selected", solid_layer(1), true, false, false},
        {"shape", layer_of(1, model::content::Shape{}), true, true, false},
        {"audio", layer_of(1, model::content::Audio{7}), true, true, false},
        {"helper", layer_of(1, model::content::Null{}), true, true, false},
        {"camera", layer_of(1, model::Camera{}), true, true, false},
        {"light", layer_of(1, model::Light{}), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Layer 7 does not exist, so a box for it leaves layer 1 without a drawn box.
        open_drawn({c.focused}, box_of(c.drawn ? 1 : 7));
        // `open_drawn` selects layer 1 itself, so the empty selection has to be set afterwards.
        if (!c.selected) select({});
        commit(kTriangle, true);
        EXPECT_EQ(layer(1).masks.size(), c.masked ? 1u : 0u);
        EXPECT_EQ(toasts(), std::vector<std::string>{});
        EXPECT_EQ(layer_ids().size(), c.masked ? 1u : 2u);
        EXPECT_EQ(last_label(), c.masked ? "New mask" : "New shape");
        EXPECT_EQ(tour(), c.masked ? std::vector<std::string>{} : std::vector<std::string>{"shape"});
        // A masked case adds no layer, so there is no layer 2 to look into.
        if (c.masked) continue;
        const auto& items = group_items(2);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_TRUE(std::get<model::shape::Path>(items[0].v).path.constant()->closed);
        // A closed path is filled where an open one is stroked, in the same colour.
        EXPECT_EQ(std::get<model::FillItem>(items[1].v),
                  (model::FillItem{model::SolidPaint{model::Color{0.88, 0.21, 0.48, 1}}, 1.0, model::FillRule::NonZero}));
    }
}

TEST_F(PenPathTest, AMaskLiesInTheLayersOwnCoordinatesAndIsFocused) {
    model::Layer masked = solid_layer(1);
    masked.masks.push_back({});
    masked.masks.push_back({});
    // The box draws layer 1 scaled by 2 across and 4 down, offset by (10, 20). Undoing that takes
    // (110, 20) to (100 / 2, 0) = (50, 0) and (60, 120) to (50 / 2, 100 / 4) = (25, 25).
    open_drawn({masked, solid_layer(2)}, box_of(1, 2, 4, 10, 20));
    select({1, 2});
    commit(kTriangle, true);
    EXPECT_TRUE(editor.pen_points.empty());
    ASSERT_EQ(layer(1).masks.size(), 3u);
    model::Mask expected;
    expected.path = path_of({{0, 0}, {50, 0}, {25, 25}}, true);
    // The two existing masks push the new one to index 2. Comparing whole masks also checks that
    // everything but the path keeps its default.
    EXPECT_EQ(layer(1).masks[2], expected);
    EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(session().selection.focus, (std::optional<document::MaskFocus>{document::MaskFocus{1, 2}}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "New mask");
}

TEST_F(PenPathTest, RefusalsChangeNothingAndStillEmptyThePath) {
    model::Layer full = solid_layer(1);
    full.masks.resize(64);
    // The flattened box has a horizontal scale of 0, so composition points cannot be turned back
    // into layer coordinates. The missing composition leaves no layer to mask, and the commit goes
    // down the shape route, which is why only that case records a tour step.
    struct Case {
        const char* name;
        model::Layer layer;
        render::LayerOutline box;
        std::uint64_t comp_in_view;
        const char* text;
        bool shape_attempt;  // the tour hears "shape" after it
    };
    const Case cases[] = {
        {"locked layer", locked(solid_layer(1)), box_of(1), 1, "This layer is locked. Unlock it to change it.", false},
        {"64 masks", full, box_of(1), 1, "That value cannot be used.", false},
        {"flattened box", solid_layer(1), box_of(1, 0, 1), 1, "That value cannot be used.", false},
        {"composition gone", solid_layer(1), box_of(1), 9, "That composition is gone.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_drawn({c.layer}, c.box);
        // Has to follow `open_drawn`, which opens a new session and would discard the value.
        session().comp_in_view = c.comp_in_view;
        const model::Project* before = &project();
        EXPECT_EQ(feedback_of(host, [&] { commit(kTriangle, true); }), testing::frame_refusal(c.text));
        EXPECT_TRUE(editor.pen_points.empty());
        EXPECT_EQ(steps(), 0u);
        // Compares addresses, not contents: a refused edit must leave the very same project object
        // in place.
        EXPECT_EQ(&project(), before);
        EXPECT_EQ(tour(), c.shape_attempt ? std::vector<std::string>{"shape"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace editor::commands
