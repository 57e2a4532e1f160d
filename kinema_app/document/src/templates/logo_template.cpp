/*
 * Builds the logo template at any canvas size: a turning mark inside a ring, with the brand name
 * below. All lengths are fractions of the shorter side, so the 1920 by 1080 and 512 by 512
 * versions share one layout.
 */
#include "document/templates/build_template.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "document/layer_builders.hpp"
#include "document/shape_builder.hpp"
#include "document/templates/template_fields.hpp"
#include "row_text.hpp"
#include "templates/template_parts.hpp"

namespace document {

namespace {

using animation::Angle;
using animation::Vec2;
using templates::keyed_track;

// A square that turns and grows into place.
model::ShapeItem logo_mark(double x, double y, double m) {
    // Starts as the standard polygon with six points and is cut to four below. The fill and the
    // centred outline come from the shared builder, which puts the outline first in the group.
    model::ShapeItem mark = new_shape_layer(ShapeKind::Polygon, templates::kYellow, x, y, 0.16 * m, 0.16 * m);
    auto* group = std::get_if<model::Group>(&mark.v);
    if (!group) return mark;
    if (auto* polygon = group->items.empty() ? nullptr : std::get_if<model::shape::Star>(&group->items.front().v))
        polygon->points = 4.0;
    // The outline is centred on the group's origin, so it turns and grows about its own middle.
    // Growth ends at 1.2 and the turn at 1.4, so the mark settles after reaching full size.
    group->transform.rotation = keyed_track<Angle>({{0.4, Angle{-90}}, {1.4, Angle{0}}}, Angle{0});
    group->transform.scale = keyed_track<Vec2>({{0.4, Vec2{0, 0}}, {1.2, Vec2{1, 1}}}, Vec2{1, 1});
    return mark;
}

// A circle drawn on around the mark.
model::ShapeItem logo_ring(double x, double y, double m) {
    model::shape::Ellipse ellipse;
    // With a shorter side of 1080 the ring is 453.6 across and the mark's box 172.8, which leaves
    // clear space between them.
    ellipse.size = Vec2{0.42 * m, 0.42 * m};
    return templates::plain_group(
        row_text(model::UiRow::ShapeRing), Vec2{x, y},
        {{std::move(ellipse)}, templates::round_stroke(templates::kPink, 0.03 * m), trim_draw_on(0, 1)});
}

}  // namespace

model::Project build_logo_template(std::string_view family, std::string_view brand, std::uint32_t width,
                                   std::uint32_t height) {
    model::Project project;
    // The logo entry is used for both sizes; width and height come from the arguments, not from
    // the entry.
    model::Composition& comp = templates::template_comp(project, *template_info(TemplateKind::Logo), width, height,
                                                        templates::rgb(16, 16, 20));
    const double w = comp.width, h = comp.height;
    // `y0` lifts mark and ring a little above the middle to make room for the name. For 1920 by
    // 1080, `m` is 1080 and `y0` is 540 - 64.8 = 475.2, while the name is placed at 540 + 324 =
    // 864.
    const double m = std::min(w, h), cx = w / 2, cy = h / 2, y0 = cy - 0.06 * m;

    model::Layer& logo = templates::append_layer(
        comp, new_layer_record(comp, {logo_mark(cx, y0, m), logo_ring(cx, y0, m)}, row_text(model::UiRow::Logo)));
    mark_template_field(logo, template_fields::kLogo);

    model::Layer& name =
        templates::append_layer(comp, template_text_layer(comp, std::string(brand), std::string(family),
                                                          templates::kWhite, 0.09 * m, cy + 0.3 * m, 700));
    mark_template_field(name, template_fields::kName);
    templates::apply_preset(name, AnimationPreset::TrackingIn, 1.0, 1.2, comp);
    return templates::with_main(std::move(project));
}

}  // namespace document
