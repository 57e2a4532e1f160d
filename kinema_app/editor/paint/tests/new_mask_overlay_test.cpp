#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "animation/animated_ops.hpp"
#include "editor/commands/new_layers.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/paint/overlay_of_editor.hpp"
#include "expected_matchers.hpp"
#include "model/scene/placement.hpp"
#include "platform/geometry/affine.hpp"
#include "render/context.hpp"
#include "render/preview_renderer.hpp"
#include "text-engine/font_context.hpp"

namespace editor::paint {
namespace {

using editor::testing::layer_of;
using editor::testing::placed;
using editor::testing::project_with;
using editor::testing::solid_layer;

std::shared_ptr<text_engine::FontContext> system_fonts() {
    static const auto fonts = std::make_shared<text_engine::FontContext>(text_engine::load_system_fonts());
    return fonts;
}

// A line of text centred on the layer's origin, standing on it: it starts left of and above
// (0, 0).
model::Layer centred_text(std::uint64_t id) {
    model::TextLayer text;
    text.text = "Masks";
    text.style.family = "DejaVu Sans";
    text.style.size = 80.0;
    text.style.align = model::TextAlign::Center;
    text.fill = model::Color{1, 1, 1, 1};
    return placed(layer_of(id, text), 960, 540);
}

struct Row {
    std::string name;
    model::Layer layer;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Boxes drawn from the frame the renderer evaluates, as the viewer gets them.
struct NewMaskOverlayTest : editor::testing::EditorFixture, ::testing::WithParamInterface<Row> {
    render::EvaluatedFrame evaluated() {
        render::RenderContext context = render::new_render_context(system_fonts());
        auto frame = render::evaluate_frame(context, project(), session().comp_in_view, 0);
        EXPECT_THAT(frame, platform::testing::Succeeded());
        return frame ? std::move(*frame) : render::EvaluatedFrame{};
    }
};

// "New mask" keeps the middle of what the layer shows and cuts a tenth off each side, and
// its outline is drawn where the renderer cuts, for content drawn away from the layer's
// (0, 0) as for content drawn from it.
TEST_P(NewMaskOverlayTest, ANewMaskCutsInsideTheContentWhereItsOutlineIsDrawn) {
    const Row& row = GetParam();
    open(project_with({row.layer}));
    select({1});
    const std::vector<render::LayerOutline> outlines = render::layer_outlines(evaluated(), 0);
    ASSERT_EQ(outlines.size(), 1u);
    add_drawn_box(outlines[0]);
    commands::new_mask(editor, host);
    ASSERT_EQ(layer(1).masks.size(), 1u);

    // The mask the renderer cuts with, in the units of the drawn content (its corner at
    // (0, 0)): a tenth of the content's size inside each edge.
    const render::EvaluatedFrame frame = evaluated();
    ASSERT_EQ(frame.layers.size(), 1u);
    const compositor::EvaluatedLayer& drawn = frame.layers[0];
    ASSERT_EQ(drawn.masks.size(), 1u);
    const animation::Path cut = animation::animated_value_at(drawn.masks[0].path, 0);
    const double w = outlines[0].width, h = outlines[0].height;
    const std::vector<animation::Vec2> inset{
        {0.1 * w, 0.1 * h}, {0.9 * w, 0.1 * h}, {0.9 * w, 0.9 * h}, {0.1 * w, 0.9 * h}};
    ASSERT_EQ(cut.vertices.size(), inset.size());
    for (std::size_t i = 0; i < inset.size(); ++i) {
        EXPECT_NEAR(cut.vertices[i].point.x, inset[i].x, 1e-6) << i;
        EXPECT_NEAR(cut.vertices[i].point.y, inset[i].y, 1e-6) << i;
    }

    // The outline runs through the cut's corners placed in the composition.
    const ViewerOverlay overlay = viewer_overlay(editor);
    ASSERT_EQ(overlay.paths.size(), 1u);
    EXPECT_TRUE(overlay.paths[0].closed);
    ASSERT_EQ(overlay.paths[0].points.size(), inset.size());
    const platform::geometry::Affine content_to_comp = model::scene::layer_placement(frame, drawn, 0);
    for (std::size_t i = 0; i < inset.size(); ++i) {
        const OverlayPoint want = platform::geometry::apply(content_to_comp, {inset[i].x, inset[i].y});
        EXPECT_NEAR(overlay.paths[0].points[i].x, want.x, 1e-6) << i;
        EXPECT_NEAR(overlay.paths[0].points[i].y, want.y, 1e-6) << i;
    }
    EXPECT_EQ(overlay.vertices, overlay.paths[0].points) << "the new mask is the one being edited";
}

INSTANTIATE_TEST_SUITE_P(Layers, NewMaskOverlayTest,
                         ::testing::Values(Row{"ShapeAwayFromTheOrigin",
                                               render::testing::filled_path_layer(1, {200, 100}, {600, 400})},
                                           Row{"CentredText", centred_text(1)},
                                           Row{"Solid", placed(solid_layer(1, 400, 200), 300, 200, 1.5)}),
                         editor::testing::case_name<Row>);

}  // namespace
}  // namespace editor::paint
