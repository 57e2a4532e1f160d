// Reading and changing a layer's properties through its JSON form.

#include <optional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "animation/animated_ops.hpp"
#include "document/stored_property.hpp"
#include "eval_fixtures.hpp"

namespace document {
namespace {

using animation::Kind;
using animation::Refusal;
using render::testing::solid_layer;

// Edit callback that sets a constant 0.5 and leaves the expression argument alone, which is what
// lets a later test show that an expression outlives an edit of its value.
Refusal to_half(animation::Param& param, std::optional<animation::Expression>&) {
    param = animation::Animated<double>(0.5);
    return Refusal::Done;
}

TEST(StoredProperty, APathIsAJsonPointerIntoTheLayersForm) {
    model::Layer masked = solid_layer(1);
    // With one mask, index 0 is valid and index 1 is the first one out of range.
    masked.masks.resize(1);
    const struct {
        std::string_view path;
        Refusal answer;
    } cases[] = {
        {"/transform/opacity", Refusal::Done},
        {"/masks/0/opacity", Refusal::Done},
        {"/masks/1/opacity", Refusal::Nothing},  // past the last mask
        {"/masks/00/opacity", Refusal::Nothing},  // an index has no leading zero
        {"", Refusal::Nothing},  // the whole layer is no number
        {"transform/opacity", Refusal::Nothing},
        {"/transform~1opacity", Refusal::Nothing},  // one member named "transform/opacity"
        {"/transform/opacity~0", Refusal::Nothing},
        {"/transform/opac~ity", Refusal::Nothing},
    };
    for (const auto& c : cases) {
        // Each path edits a fresh copy, so a successful edit cannot leak into the next case.
        model::Layer layer = masked;
        EXPECT_EQ(edit_layer_property(layer, c.path, Kind::Number, false, to_half), c.answer) << c.path;
        // A successful edit is meant to change the layer, so the comparison with the untouched one
        // applies to refusals.
        if (c.answer != Refusal::Done) {
            EXPECT_EQ(layer, masked) << c.path;
        }
    }
}

TEST(StoredProperty, AnEditKeepsTheExpressionAndARefusalKeepsTheLayer) {
    model::Layer layer = solid_layer(1);
    layer.transform.opacity.expr = animation::Expression{"wiggle(2, 10)", false};
    const model::Layer before = layer;
    EXPECT_EQ(edit_layer_property(layer, "/transform/opacity", Kind::Number, true, to_half), Refusal::Done);
    EXPECT_EQ(layer.transform.opacity.value, animation::Animated<double>(0.5));
    EXPECT_EQ(layer.transform.opacity.expr, before.transform.opacity.expr);

    // The baseline is taken after the first edit: both refusals below must leave 0.5 and the
    // expression in place, not bring back the first state.
    const model::Layer edited = layer;
    EXPECT_EQ(
        edit_layer_property(layer, "/transform/opacity", Kind::Number, true,
                            [](animation::Param&, std::optional<animation::Expression>&) { return Refusal::Invalid; }),
        Refusal::Invalid);
    // A value the layer does not read back: a vector where the opacity stands.
    EXPECT_EQ(edit_layer_property(layer, "/transform/opacity", Kind::Number, true,
                                  [](animation::Param& param, std::optional<animation::Expression>&) {
                                      // The callback itself answers Done here. The Invalid comes
                                      // from edit_layer_property, which must therefore check the
                                      // result after the callback has run and drop it as a whole.
                                      param = animation::Animated<animation::Vec3>(animation::Vec3{1, 2, 3});
                                      return Refusal::Done;
                                  }),
              Refusal::Invalid);
    EXPECT_EQ(layer, edited);
}

// Two edits gather in one form, and the read between them and read_back already sees the new 0.5.
// The layer is checked after read_back, which must carry over both changes, not just the last.
TEST(StoredProperty, OneFormReadsEditsAndReadsBackManyPaths) {
    model::Layer layer = solid_layer(1);
    layer.masks.resize(1);
    std::optional<LayerForm> form = LayerForm::of(layer);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->edit("/transform/opacity", Kind::Number, true, to_half), Refusal::Done);
    EXPECT_EQ(form->edit("/masks/0/feather", Kind::Number, false, to_half), Refusal::Done);
    const auto opacity = form->read("/transform/opacity", Kind::Number);
    ASSERT_TRUE(opacity);
    EXPECT_EQ(opacity->first, animation::Param(animation::Animated<double>(0.5)));
    // read_back is called on an rvalue, so the form counts as used up here; any read or edit
    // belongs before this line.
    EXPECT_EQ(std::move(*form).read_back(layer), Refusal::Done);
    EXPECT_EQ(layer.transform.opacity.value, animation::Animated<double>(0.5));
    EXPECT_EQ(layer.masks[0].feather, animation::Animated<double>(0.5));
}

}  // namespace
}  // namespace document
