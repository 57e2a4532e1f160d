// New layers and masks: where they go, their ids, what ends selected, and the refusals.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/new_layers.hpp"
#include "editor/commands/edit_frame.hpp"
#include "command_feedback.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

using Command = void (*)(Editor&, EditorHost&);

// Instantiations of this are stored as plain function pointers in the table below, so the
// signature has to stay in step with `is_kind`.
template <class Kind>
bool shows(const model::Content& content) {
    return std::holds_alternative<Kind>(content);
}

// One row drives a whole test pass. `label` does double duty as the failure trace and as the undo
// label the command is expected to leave.
struct NewLayerCase {
    Command command;
    const char* label;
    bool (*is_kind)(const model::Content&);
    const char* tour_step;  // empty when the command records none
};

// Three tests walk this table, so a new row is checked for placement, for its tour step and for
// its behaviour without a document. A row whose command switches the inspector tab also needs the
// last of those tests changed, since it names `new_text` directly.
const NewLayerCase kNewLayers[] = {
    {new_null, "New helper", shows<model::content::Null>, ""},
    {new_solid, "New solid colour", shows<model::content::Solid>, ""},
    {new_text, "New text", shows<model::TextLayer>, "text"},
    {new_shape, "New shape", shows<model::content::Shape>, "shape"},
    {new_light, "New light", shows<model::Light>, ""},
    {new_camera, "New camera", shows<model::Camera>, ""},
    {new_adjustment, "New adjustment layer", shows<model::content::Adjustment>, ""},
};

// The tour steps a command that records `step` leaves: one, or none for "".
std::vector<std::string> tour_of(const char* step) {
    // Wrapping the pointer in a string_view tests the text, not the address: "" gives an empty
    // list and "text" gives {"text"}.
    return std::string_view(step).empty() ? std::vector<std::string>{} : std::vector<std::string>{step};
}

struct NewLayerTest : EditorFixture {};

TEST_F(NewLayerTest, EachKindGoesInFrontOfTheFirstSelectedLayerAndIsSelectedAlone) {
    for (const NewLayerCase& c : kNewLayers) {
        SCOPED_TRACE(c.label);
        // Dropping the documents gives each row a fresh history. Otherwise the step count of 1
        // below would not hold after the first row.
        editor.documents = {};
        // The ids are out of order on purpose. The new id is the highest plus one, 5 + 1 = 6, and
        // neither the layer count plus one (4) nor the last layer's id plus one (4 as well).
        open(project_with({solid_layer(1), solid_layer(5), solid_layer(3)}));
        select({5, 3});
        c.command(editor, host);
        // In front means later in the list. Layer 5 comes first in the selection, so 6 lands right
        // after it; placing it by layer 3 would have put it at the end.
        EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 5, 6, 3}));
        EXPECT_TRUE(c.is_kind(layer(6).content));
        // Comparing the whole selection also proves that 5 and 3 were dropped from it.
        EXPECT_EQ(session().selection, only_layer(6));
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), c.label);
    }
}

TEST_F(NewLayerTest, GoesOnTopWithoutASelectedLayerOfTheComposition) {
    // Layer 42 does not exist in the project, so a selection that names only it has to act like an
    // empty one: the new layer is appended with id 2 + 1 = 3.
    const std::vector<std::vector<std::uint64_t>> selections = {{}, {42}};
    for (const auto& selected : selections) {
        editor.documents = {};
        open(project_with({solid_layer(1), solid_layer(2)}));
        select(selected);
        new_null(editor, host);
        EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2, 3}));
    }
}

TEST_F(NewLayerTest, TakesIdOneInAnEmptyComposition) {
    // With no layers there is no highest id to build on, and numbering starts at 1.
    open(project_with({}));
    new_solid(editor, host);
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1}));
}

TEST_F(NewLayerTest, AMissingCompositionIsRefused) {
    open(project_with({solid_layer(1)}));
    // No composition has id 9, so the command has a document but nowhere to put the layer.
    session().comp_in_view = 9;
    EXPECT_EQ(feedback_of(host, [&] { new_null(editor, host); }), testing::frame_refusal("That composition is gone."));
    EXPECT_EQ(steps(), 0u);
}

TEST_F(NewLayerTest, TextAndShapeTakeTheirTourStepWhetherDoneOrRefused) {
    for (const NewLayerCase& c : kNewLayers) {
        SCOPED_TRACE(c.label);
        // Composition 1 exists, so the command succeeds there; 9 does not, so it is refused. The
        // expected tour step is the same for both.
        for (const std::uint64_t comp : {1u, 9u}) {
            editor.documents = {};
            // The recorded tour steps belong to the host and outlive the editor's documents, so
            // they need clearing separately or earlier passes would show up here.
            host.documents.tour_steps.clear();
            open(project_with({}));
            session().template_origin = 0;
            session().comp_in_view = comp;
            c.command(editor, host);
            std::vector<std::string> steps_taken;
            // Only the step's name, the second half of the pair, is compared.
            for (const auto& tour_step : host.tour_steps()) steps_taken.push_back(tour_step.second);
            EXPECT_EQ(steps_taken, tour_of(c.tour_step));
        }
    }
}

TEST_F(NewLayerTest, WithoutADocumentOnlyTextSwitchesToTheTextTab) {
    for (const NewLayerCase& c : kNewLayers) {
        SCOPED_TRACE(c.label);
        // `new_text` leaves the tab at 1, so it is put back before each row; otherwise the rows
        // after it would fail.
        editor.inspector_tab = 0;
        // An empty Feedback means the command stays silent, unlike `new_mask`, which asks for a
        // layer even without a document.
        EXPECT_EQ(feedback_of(host, [&] { c.command(editor, host); }), testing::Feedback{});
        EXPECT_EQ(editor.inspector_tab, c.command == new_text ? 1 : 0);
        EXPECT_TRUE(host.tour_steps().empty());
    }
}

TEST_F(NewLayerTest, ShapeIsAnEllipseSizedToTheShorterSide) {
    open(project_with({}));
    new_shape(editor, host);
    EXPECT_EQ(layer(1).name, "Ellipse");
    // The ellipse sits inside a group, which is the layer's single top-level item. `std::get`
    // throws if either level holds another kind, which fails the test.
    const auto& items = std::get<model::content::Shape>(layer(1).content).items;
    ASSERT_EQ(items.size(), 1u);
    const auto& group = std::get<model::Group>(items[0].v);
    const auto& ellipse = std::get<model::shape::Ellipse>(group.items.at(0).v);
    // The composition is 1920 by 1080, and 324 is 0.3 of the shorter side, 1080. `constant()`
    // gives a pointer to an unanimated value, so the size must not be keyed here.
    EXPECT_EQ(*ellipse.size.constant(), (animation::Vec2{324, 324}));
}

struct NewMaskTest : EditorFixture {
    // Needs a layer with at least one mask, as `back()` on an empty list is undefined. The test
    // asserts the mask count before calling it.
    const model::Mask& last_mask(std::uint64_t id) { return layer(id).masks.back(); }
};

TEST_F(NewMaskTest, InsetsTheCompositionSizeWithoutDrawnBoundsAndFocusesTheMask) {
    model::Layer masked = solid_layer(2);
    // One mask is there already, so the new one is appended at index 1, the index the focus check
    // expects.
    masked.masks.resize(1);
    open(project_with({solid_layer(1), masked}));
    // Layer 2 is first in the selection and so is the one that gets the mask, although layer 1
    // comes first in the project.
    select({2, 1});
    new_mask(editor, host);
    ASSERT_EQ(layer(2).masks.size(), 2u);
    const auto& path = *last_mask(2).path.constant();
    std::vector<animation::Vec2> corners;
    for (const animation::Vertex& v : path.vertices) {
        corners.push_back(v.point);
        EXPECT_EQ(v.in_tangent, animation::Vec2{});
        EXPECT_EQ(v.out_tangent, animation::Vec2{});
    }
    // No drawn box was added, so the 1920 by 1080 composition size is used, inset by a tenth on
    // each side: x from 192 to 1920 - 192 = 1728, y from 108 to 1080 - 108 = 972. The corners run
    // from the top left through the top right.
    EXPECT_EQ(corners, (std::vector<animation::Vec2>{{192, 108}, {1728, 108}, {1728, 972}, {192, 972}}));
    EXPECT_TRUE(path.closed);
    EXPECT_EQ(last_mask(2).mode, model::MaskMode::Add);
    EXPECT_EQ(session().selection.focus, (document::MaskFocus{2, 1}));
    // Focusing the mask keeps both layers selected, in their order.
    EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{2, 1}));
    EXPECT_EQ(last_label(), "New mask");
}

TEST_F(NewMaskTest, RefusesWithTheReasonAndChangesNothing) {
    model::Layer full = solid_layer(3);
    // 64 masks is already the limit, so one more is refused.
    full.masks.resize(64);
    // With nothing selected the toast comes directly; a selected layer that is gone, locked or
    // full is refused by way of the edit frame. The first two share their text and differ only in
    // that route.
    struct Case {
        std::vector<std::uint64_t> selected;
        testing::Feedback said;
    };
    const Case cases[] = {
        {{}, testing::direct_toast("Select a layer first.")},
        {{9}, testing::frame_refusal("Select a layer first.")},
        {{2}, testing::frame_refusal("This layer is locked. Unlock it to change it.")},
        {{3}, testing::frame_refusal("That value cannot be used.")},
    };
    // One project serves every case, which works because a refusal leaves no step and no change
    // behind.
    open(project_with({solid_layer(1), testing::locked(solid_layer(2)), full}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toasts.at(0));
        select(c.selected);
        EXPECT_EQ(feedback_of(host, [&] { new_mask(editor, host); }), c.said);
        EXPECT_EQ(steps(), 0u);
    }
}

TEST_F(NewMaskTest, WithoutADocumentAsksForALayer) {
    EXPECT_EQ(feedback_of(host, [&] { new_mask(editor, host); }), testing::direct_toast("Select a layer first."));
}

struct AddAssetTest : EditorFixture {
    // Asset 7 is the only asset in the project. Its duration is what bounds the new layer's out
    // point.
    void open_with_video(double asset_duration) {
        model::Project project = project_with({solid_layer(1), solid_layer(2)});
        model::Asset asset;
        asset.id = 7;
        asset.name = "clip";
        asset.kind = model::AssetKind::Video;
        asset.width = 640;
        asset.height = 360;
        asset.duration = asset_duration;
        project.assets.push_back(asset);
        open(std::move(project));
    }
};

TEST_F(AddAssetTest, GoesOnTopAtThePlayheadWithinTheComposition) {
    // `out` is the playhead plus the duration, cut at the composition's end: 2 + 4 = 6, while 8 +
    // 4 = 12 becomes 10. From 9.99 that cut would leave 0.01 s, less than a frame, so the layer
    // keeps one whole frame and ends slightly past 10.
    struct Case {
        double duration, playhead, out;
    };
    // Composition: 10 s at 30 fps.
    const Case cases[] = {{4, 2, 6}, {4, 8, 10}, {4, 9.99, 9.99 + 1.0 / 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playhead);
        editor.documents = {};
        open_with_video(c.duration);
        // Selecting the bottom layer shows that the selection does not steer placement here, as it
        // does for the other new layers: 3 still goes on top.
        select({1});
        session().playhead = c.playhead;
        add_asset_layer(editor, 7, host);
        ASSERT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2, 3}));
        EXPECT_EQ(std::get<model::content::Video>(layer(3).content).asset, 7u);
        EXPECT_EQ(layer(3).in_point, c.playhead);
        EXPECT_EQ(layer(3).start, c.playhead);
        EXPECT_DOUBLE_EQ(layer(3).out_point, c.out);
        EXPECT_EQ(session().selection, only_layer(3));
        EXPECT_EQ(last_label(), "Add layer");
    }
}

TEST_F(AddAssetTest, AnUnknownAssetIsRefused) {
    open_with_video(4);
    // The project holds asset 7 only, so id 8 matches nothing.
    add_asset_layer(editor, 8, host);
    EXPECT_EQ(toasts().back(), "There is nothing to do here.");
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
