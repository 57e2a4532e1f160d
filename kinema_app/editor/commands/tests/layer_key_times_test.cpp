// The key times of a layer's transform properties, as its timeline line shows them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "animation/key_value_services.hpp"
#include "document/property_rows.hpp"
#include "editor/commands/layer_key_times.hpp"
#include "key_test_layers.hpp"
#include "model/catalogue.hpp"
#include "model/text.hpp"

namespace editor::commands {
namespace {

using animation::Interp;
using document::PropertyRow;
using document::PropertySection;
using testing::keyed;
using testing::layer_of;

// Checks that layer_key_times goes through the rows it is given and hands out the key times of the
// transform rows one by one, neither merged nor sorted across rows. The helper pulls times until
// an empty optional marks the end, so a test can compare the whole sequence. One test uses the
// rows the document lists for a layer, the other uses rows made by hand that do not fit the layer.
std::vector<double> all_times(const model::Layer& layer, std::vector<PropertyRow> rows) {
    LayerKeyTimes times = layer_key_times(layer, std::move(rows));
    std::vector<double> out;
    while (const std::optional<double> t = times.next()) out.push_back(*t);
    return out;
}

// A text layer with a mask, a radial blur and an animator, nothing keyed.
model::Layer plain() {
    model::TextLayer text;
    text.text = "Hi";
    model::Animator animator;
    // The animator needs an opacity so that a later case has a content property to key.
    animator.opacity = 0.5;
    text.animators.push_back(std::move(animator));
    model::Layer layer = layer_of(1, std::move(text));
    // One default mask, there so that its feather can be keyed.
    layer.masks.resize(1);
    // The effect comes from the catalogue by its id. The cases below reach for effects[0] as a
    // RadialBlur, so they rely on this entry being found.
    for (const model::EffectEntry& e : model::EFFECT_CATALOGUE)
        if (e.id == "radial-blur") layer.effects.push_back({true, e.make_default(100, 100)});
    return layer;
}

// Two rows keyed at the same time give that time twice. Position comes before opacity, so 3 is
// listed ahead of 0.5 and 2: times rise within a row but may fall back at the next one.
TEST(LayerKeyTimesTest, TransformKeysComeRowByRowInKeyOrder) {
    struct Case {
        const char* name;
        void (*keys)(model::Layer&);
        std::vector<double> want;
    };
    const Case cases[] = {
        {"nothing animated", [](model::Layer&) {}, {}},
        {"position and scale keyed at 1 s",
         [](model::Layer& l) {
             (void)animation::toggle_animation_vec3(l.transform.scale.value, Interp::Linear, false, 1);
             (void)animation::toggle_animation_vec3(l.transform.position.value, Interp::Linear, false, 1);
         },
         {1, 1}},
        {"rows in their order, keys in time order",
         [](model::Layer& l) {
             // The keys are given out of time order on purpose; the expected times are 0.5 and
             // then 2.
             l.transform.opacity.value = keyed({{2, 0}, {0.5, 1}});
             (void)animation::toggle_animation_vec3(l.transform.position.value, Interp::Linear, false, 3);
         },
         {3, 0.5, 2}},
        {"keys of masks, effects, time remapping and content never show",
         [](model::Layer& l) {
             // These four groups have keys at 0, 1, 2, 3, 5 and 6 s, none at 4 s. Any that slipped
             // through would stand out beside the single rotation key.
             l.masks[0].feather = keyed({{1, 0}, {2, 4}});
             std::get<model::effects::RadialBlur>(l.effects[0].effect).amount = keyed({{1, 0}, {3, 1}});
             l.time_remap = model::Prop<double>{keyed({{0, 0}, {5, 5}}), {}};
             std::get<model::TextLayer>(l.content).animators[0].opacity = keyed({{1, 0}, {6, 1}});
             (void)animation::toggle_animation_angle(l.transform.rotation.value, Interp::Linear, 4);
         },
         {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Layer layer = plain();
        // The layer is keyed before its rows are listed, so the rows describe the layer in the
        // state being tested.
        c.keys(layer);
        EXPECT_EQ(all_times(layer, document::list_layer_properties(layer)), c.want);
    }
}

// Only the last row matches the layer in path, kind and section. The second and third name the
// same keyed position, so if either were read, the time 1 would appear twice.
TEST(LayerKeyTimesTest, RowsThatDoNotReadGiveNoTimes) {
    model::Layer layer = plain();
    (void)animation::toggle_animation_vec3(layer.transform.position.value, Interp::Linear, false, 1);
    const auto row = [](std::string path, animation::Kind kind, PropertySection section) {
        PropertyRow r;
        r.path = std::move(path);
        r.kind = kind;
        // Set for every row, so that the path, kind or section is what rules a row out.
        r.prop = true;
        r.section = section;
        return r;
    };
    const std::vector<PropertyRow> rows = {
        row("/transform/skew", animation::Kind::Number, PropertySection::Transform),  // not in the layer's form
        row("/transform/position", animation::Kind::Path, PropertySection::Transform),  // not of that kind
        row("/transform/position", animation::Kind::Vec3, PropertySection::Effects),  // another group's row
        row("/transform/position", animation::Kind::Vec3, PropertySection::Transform),
    };
    // The bad rows come first, which also shows that they are skipped and do not end the walk.
    EXPECT_EQ(all_times(layer, rows), std::vector<double>{1});
}

}  // namespace
}  // namespace editor::commands
