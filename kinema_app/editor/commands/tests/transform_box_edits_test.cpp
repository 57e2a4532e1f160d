// Filling the composition with one layer's content box.

#include <limits>

#include <gtest/gtest.h>

#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/transform_box_edits.hpp"
#include "model/copy.hpp"

namespace editor::commands {
namespace {

// A box whose width or height is not a finite number would put a NaN or an infinity in the
// anchor and the scale.
TEST(TransformBoxEditsTest, FillRefusesABoxWhoseSizeIsNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const document::LayerBox box :
         {document::LayerBox{{0, 0}, {nan, 100}}, document::LayerBox{{0, nan}, {100, 100}},
          document::LayerBox{{0, 0}, {inf, 100}}, document::LayerBox{{-1e308, 0}, {1e308, 100}}}) {
        model::Project project = testing::project_with({testing::solid_layer(1)});
        const model::Project before = model::clone_project(project);
        EXPECT_EQ(fit_layer_to_comp(project.comps, 1, 1, box), animation::Refusal::Nothing);
        EXPECT_TRUE(model::projects_equal(project, before));
    }
}

}  // namespace
}  // namespace editor::commands
