/*
 * Builds the pieces from which templates are assembled: a composition, text layers, shape items
 * and animations. A template's composition is added to the project first, and the reference
 * returned gives the later helpers the width and height they place things by. The shape helpers
 * touch no project; they return items for the caller to put into a group or layer.
 */
#include "templates/template_parts.hpp"

#include <string>

#include "document/comp_builder.hpp"
#include "document/layer_builders.hpp"
#include "document/templates/build_template.hpp"
#include "model/edit_access.hpp"
#include "model/new_layer.hpp"
#include "row_text.hpp"

namespace document {

namespace templates {

model::Composition& template_comp(model::Project& project, const TemplateInfo& info, std::uint32_t width,
                                  std::uint32_t height, model::Color background) {
    const std::uint64_t id = add_composition(project, row_text(info.name), width, height, info.rate_num, info.rate_den,
                                             info.duration, model::Color{0, 0, 0, 1});
    // add_composition returns only an id, so the new composition is looked up to be edited. The
    // result is dereferenced unchecked because the id was added just above, and the reference
    // returned points into the project's own comps.
    model::Composition& comp = *model::find_comp_mut(project.comps, id);
    // Replaces the opaque black that the composition was created with.
    comp.background = background;
    return comp;
}

void apply_preset(model::Layer& layer, AnimationPreset preset, double at, double length,
                  const model::Composition& comp) {
    // Every preset used here fits the layers it is given.
    (void)apply_animation_preset(layer, preset, PresetMovement::Smooth, at, length, comp.width, comp.height);
}

model::ShapeItem plain_group(std::string_view name, model::Vec2 position, std::vector<model::ShapeItem> items) {
    model::Group group;
    group.name = std::string(name);
    group.items = std::move(items);
    group.transform.position = position;
    return {std::move(group)};
}

model::ShapeItem round_stroke(model::Color colour, double width) {
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{colour};
    stroke.width = width;
    stroke.cap = model::LineCap::Round;
    stroke.join = model::LineJoin::Round;
    return {std::move(stroke)};
}

}  // namespace templates

model::Layer template_text_layer(const model::Composition& comp, std::string text, std::string family,
                                 model::Color colour, double size, double y, std::uint16_t weight) {
    model::Layer layer = new_text_layer(comp, std::move(text), std::move(family));
    // The content is a variant, so the style is reached only when it holds a TextLayer; the
    // placement below applies either way.
    if (auto* content = std::get_if<model::TextLayer>(&layer.content)) {
        content->style.size = size;
        content->style.weight = weight;
        content->style.align = model::TextAlign::Center;
        content->fill = colour;
    }
    // Half the width goes with the centre alignment above: in a composition 1920 wide the layer is
    // placed at x 960.
    layer.transform = model::transform_at(double(comp.width) / 2, y);
    return layer;
}

model::ShapeItem trim_draw_on(double a, double b) {
    model::shape::Trim trim;
    trim.start = 0.0;
    // The start stays at 0 while the end is keyed from 0 at time `a` to 1 at time `b`, so the
    // stroke grows from nothing to its full length.
    trim.end = templates::keyed_track<double>({{a, 0.0}, {b, 1.0}}, 1.0);
    trim.offset = model::Angle{0};
    trim.together = false;
    return {std::move(trim)};
}

}  // namespace document
