/*
 * Builds the sample project in code, four compositions in all. Each add_ function creates its
 * composition, takes a copy of it for the layer builders to read, finishes a loose layer and then
 * appends it to the project. Ids, not pointers, pass between these steps, and each helper looks
 * its target up again in the project it is given. Whatever is set on a loose layer must be set
 * before the append, because the layer is moved into the project there.
 */
#include "document/demo/demo_project.hpp"

#include <string>
#include <utility>
#include <vector>

#include "document/comp_builder.hpp"
#include "document/demo/keyed_values.hpp"
#include "document/demo/wavy_stroke_group.hpp"
#include "document/expression_edit.hpp"
#include "document/layer_builders.hpp"
#include "document/presets/animation_preset.hpp"
#include "document/shape_builder.hpp"
#include "document/text_animator.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "model/new_layer.hpp"
#include "project_building.hpp"
#include "row_text.hpp"

namespace document {

namespace {

constexpr std::string_view kFontFamily = "Helvetica Neue";

using model::UiRow;

// The demo compositions share the arguments 30 and 1; size, duration and background are chosen by
// the caller.
std::uint64_t add_demo_comp(model::Project& project, UiRow name, std::uint32_t width, std::uint32_t height,
                            double duration, model::Color background) {
    return add_composition(project, row_text(name), width, height, 30, 1, duration, background);
}

// A copy of the composition, for the builders to read its size and duration.
model::Composition comp_copy(const model::Project& project, std::uint64_t comp_id) {
    // position_of answers the list's size for an unknown id, so comp_id has to be one the project
    // already holds.
    return model::clone_comp(project.comps[model::position_of(project.comps, comp_id)]);
}

// Appends the layer with the next free id and answers that id.
std::uint64_t append_layer(model::Project& project, std::uint64_t comp_id, model::Layer layer) {
    return building::append_layer(*model::find_comp_mut(project.comps, comp_id), std::move(layer)).id;
}

// The reference reaches into the project itself, so writes through it are edits. Both ids must
// exist, since neither lookup is tested here.
model::Layer& layer_mut(model::Project& project, std::uint64_t comp_id, std::uint64_t layer_id) {
    model::Composition* comp = model::find_comp_mut(project.comps, comp_id);
    return model::mut(comp->layers, model::position_of(comp->layers, layer_id));
}

model::Layer text_layer(const model::Composition& comp, UiRow text, double size, model::Vec2 at) {
    model::Layer layer = new_text_layer(comp, row_text(text), std::string(kFontFamily));
    if (auto* content = std::get_if<model::TextLayer>(&layer.content)) {
        content->style.size = size;
        content->style.align = model::TextAlign::Center;
    }
    // Replaces the whole transform, so scale, rotation or opacity set earlier would be lost;
    // callers add theirs afterwards.
    layer.transform = model::transform_at(at.x, at.y);
    return layer;
}

// Copies start at full opacity and end at end_opacity, so 0.1 leaves the last ones faint. The
// rotation is in degrees.
model::Repeater repeater(double copies, model::Vec2 position, double rotation, double end_opacity) {
    model::Repeater r;
    r.copies = copies;
    r.position = position;
    r.rotation = model::Angle{rotation};
    r.start_opacity = 1.0;
    r.end_opacity = end_opacity;
    return r;
}

// A closed silhouette for a 1920 by 1080 frame. It starts and ends on the bottom edge at y 1080,
// and the ridge between runs from y 610 at its highest to 790 at its lowest, as y grows downward.
// The vertices have empty tangents, which makes the slopes straight.
model::ShapeItem hills_group() {
    animation::Path outline;
    outline.closed = true;
    for (const model::Vec2 p : {model::Vec2{0, 1080}, model::Vec2{0, 760}, model::Vec2{420, 640}, model::Vec2{900, 790},
                                model::Vec2{1380, 610}, model::Vec2{1920, 770}, model::Vec2{1920, 1080}})
        outline.vertices.push_back(animation::Vertex{p, {}, {}});
    model::Group group;
    group.items.push_back({model::shape::Path{std::move(outline)}});
    group.items.push_back(
        {model::FillItem{model::SolidPaint{model::Color{0.01, 0.01, 0.02, 1}}, 1.0, model::FillRule::NonZero}});
    return {std::move(group)};
}

void add_dancing_lights(model::Project& project) {
    const std::uint64_t id =
        add_demo_comp(project, UiRow::DemoDancingLights, 1920, 1080, 8, model::Color{0.02, 0.03, 0.08, 1});
    const model::Composition comp = comp_copy(project, id);

    // The two ribbons get different seeds, 3 and 9, so that their wiggles differ. Before any
    // wiggle their centre lines span y 380 to 460 and 480 to 560; with strokes 70 wide they
    // overlap a little.
    model::Layer lights = new_layer_record(comp,
                                           {wavy_stroke_group(model::Color{0.2, 0.95, 0.55, 1}, 3, 420),
                                            wavy_stroke_group(model::Color{0.55, 0.3, 0.9, 1}, 9, 520)},
                                           row_text(UiRow::DemoDancingLights));
    lights.blend = model::BlendMode::Screen;
    // Fades in over the first 2 seconds, holds until 6 and sinks to 0.4 at 8, the end of the
    // composition.
    lights.transform.opacity.value = keyed_number({{0, 0}, {2, 1}, {6, 1}, {8, 0.4}});
    append_layer(project, id, std::move(lights));

    // One small star is repeated 24 times. The step of 17 degrees does not divide 360, so the
    // copies scatter instead of closing into an even ring as the fireworks do.
    model::Layer stars = new_layer_record(comp,
                                          {new_shape_layer(ShapeKind::Star, model::Color{1, 1, 1, 1}, 80, 80, 10, 10),
                                           {repeater(24, model::Vec2{77, 13}, 17, 0.3)}},
                                          row_text(UiRow::DemoStars));
    stars.transform.opacity.value = 0.7;
    append_layer(project, id, std::move(stars));

    append_layer(project, id, new_layer_record(comp, {hills_group()}, row_text(UiRow::DemoHills)));

    // The preset changes the loose title before it is appended. Its result is dropped, so the
    // title is added even when the preset is refused.
    model::Layer title = text_layer(comp, UiRow::DemoDancingLights, 110, model::Vec2{960, 900});
    (void)apply_animation_preset(title, AnimationPreset::LettersRise, PresetMovement::Smooth, 1, 1.5, 1920, 1080);
    append_layer(project, id, std::move(title));
}

void add_fireworks(model::Project& project) {
    const std::uint64_t id =
        add_demo_comp(project, UiRow::DemoFireworks, 1080, 1080, 6, model::Color{0.05, 0.02, 0.02, 1});
    const model::Composition comp = comp_copy(project, id);

    // A dot 60 above the origin is turned in steps of 10 degrees; 36 x 10 = 360, so the copies
    // close into a ring of radius 60 around the origin.
    model::Layer burst =
        new_layer_record(comp,
                         {new_shape_layer(ShapeKind::Ellipse, model::Color{1, 0.75, 0.2, 1}, 0, -60, 14, 14),
                          {repeater(36, model::Vec2{0, 0}, 10, 0.1)}},
                         row_text(UiRow::DemoFireworks));
    burst.blend = model::BlendMode::Screen;
    // Puts the ring's centre in the middle of the 1080 square. This has to come before the keys
    // below, because it replaces the transform they are written to.
    burst.transform = model::transform_at(540, 540);
    // The ring's radius of 60 grows from 60 x 0.2 = 12 to 240 at 1.5 seconds, then more slowly to
    // 360 at 6, which still fits the 540 from centre to edge.
    burst.transform.scale.value = keyed_vec3({{0, {0.2, 0.2, 1}}, {1.5, {4, 4, 1}}, {6, {6, 6, 1}}});
    burst.transform.rotation.value = keyed_angle({{0, 0}, {6, 240}});
    burst.transform.opacity.value = keyed_number({{0, 1}, {4, 1}, {6, 0}});
    // The expression edit finds its layer by id, so the burst must be in the project first. If
    // that edit is refused, the burst simply stays at the centre.
    const std::uint64_t layer_id = append_layer(project, id, std::move(burst));
    (void)set_property_expression(project.comps, id, layer_id, "/transform/position", animation::Kind::Vec3,
                                  SetExpression{"wiggle(3, 12)"});
}

void add_letters_rising(model::Project& project) {
    const std::uint64_t id =
        add_demo_comp(project, UiRow::DemoLettersRising, 1920, 1080, 5, model::Color{0.95, 0.94, 0.9, 1});
    const model::Composition comp = comp_copy(project, id);

    model::Layer words = text_layer(comp, UiRow::DemoLetterByLetter, 120, model::Vec2{960, 560});
    if (auto* content = std::get_if<model::TextLayer>(&words.content)) content->fill = model::Color{0.1, 0.1, 0.12, 1};
    const std::uint64_t layer_id = append_layer(project, id, std::move(words));

    // The letters start unseen and 80 pixels low; as the range slides off they rise one by one.
    const auto animator = add_text_animator(project.comps, id, layer_id, TextAnimatorKind::Opacity);
    // Without an animator the composition keeps its text, standing still.
    if (!animator) return;
    // `words` has been moved from, so the stored layer is fetched again to reach the animator just
    // added.
    auto* content = std::get_if<model::TextLayer>(&layer_mut(project, id, layer_id).content);
    if (!content) return;
    // The animator was created for opacity; giving it a position as well lets one selector drive
    // both the fade and the rise.
    model::Animator& rise = content->animators[*animator];
    rise.position = model::AnimVec2(model::Vec2{0, 80});
    // The slide takes 2.5 of the 5 seconds, which leaves the second half for the finished line.
    rise.selector.offset = keyed_number({{0, 0}, {2.5, 1}});
}

void add_picture_wall(model::Project& project) {
    const std::uint64_t id =
        add_demo_comp(project, UiRow::DemoPictureWall, 1920, 1080, 8, model::Color{0.08, 0.08, 0.1, 1});
    const model::Composition comp = comp_copy(project, id);

    // Each picture stands 400 further right and 300 deeper than the one before. They are 600 wide,
    // so without the turn and the depth neighbours would overlap by 200.
    const struct {
        model::Color color;
        model::Vec3 position;
    } pictures[] = {
        {{0.9, 0.3, 0.3, 1}, {360, 540, 0}},
        {{0.95, 0.75, 0.2, 1}, {760, 540, 300}},
        {{0.3, 0.75, 0.45, 1}, {1160, 540, 600}},
        {{0.3, 0.5, 0.95, 1}, {1560, 540, 900}},
    };
    for (const auto& picture : pictures) {
        model::Layer solid = new_solid_layer(comp, picture.color, PixelSize{600, 400});
        solid.three_d = true;
        solid.transform.rotation_y.value = model::Angle{-25};
        solid.transform.position.value = picture.position;
        append_layer(project, id, std::move(solid));
    }

    model::Layer camera = new_camera_layer(comp);
    // The camera travels along the row, from x 300 near the first picture to 1700 beyond the last,
    // while closing in. Its distance in z to the first picture shrinks from 1600 to 900, and to
    // the last from 2500 to 1800.
    camera.transform.position.value = keyed_vec3({{0, {300, 500, -1600}}, {8, {1700, 560, -900}}});
    append_layer(project, id, std::move(camera));
}

}  // namespace

model::Project demo_project() {
    model::Project project;
    add_dancing_lights(project);
    add_fireworks(project);
    add_letters_rising(project);
    add_picture_wall(project);
    // Comes last, so that with_main receives a project that already holds its four compositions.
    return building::with_main(std::move(project));
}

}  // namespace document
