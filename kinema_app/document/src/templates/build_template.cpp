/*
 * Builds a ready-made project for a template kind, with texts in the given font family. Each
 * builder makes a composition, appends its layers, marks the ones that stand for a template field
 * and puts animation presets on them. Four kinds are built here and passed through `with_main`;
 * the two logo kinds go to a shared builder that does so itself. Positions are written as fixed
 * canvas coordinates, so they hold only for the sizes in the template table.
 */
#include "document/templates/build_template.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/layer_builders.hpp"
#include "document/shape_builder.hpp"
#include "document/templates/template_fields.hpp"
#include "model/catalogue.hpp"
#include "model/edit_access.hpp"
#include "model/new_layer.hpp"
#include "row_text.hpp"
#include "templates/template_parts.hpp"

namespace document {

namespace {

namespace fields = template_fields;
using animation::Vec2;
using animation::Vec3;
using model::UiRow;
using templates::append_layer;
using templates::apply_preset;
using templates::keyed_track;
using templates::rgb;

// Takes the canvas size from the template's own entry, which the fixed coordinates in the builders
// below depend on.
model::Composition& comp_of(model::Project& project, const TemplateInfo& info, model::Color background) {
    return templates::template_comp(project, info, info.width, info.height, background);
}

// The background solid, marked.
void add_background(model::Composition& comp) {
    mark_template_field(append_layer(comp, new_solid_layer(comp, comp.background)), fields::kBackground);
}

model::Project title_animation(const TemplateInfo& info, const std::string& family) {
    model::Project project;
    model::Composition& comp = comp_of(project, info, rgb(20, 18, 31));
    add_background(comp);

    model::shape::Rect line;
    // The group around this line sits at (0, 0), so the rectangle itself carries the canvas
    // position. Its centre x of 960 is the middle of the 1920 wide canvas, and the line runs from
    // 700 to 1220.
    line.position = Vec2{960, 600};
    line.size = Vec2{520, 6};
    // Half the height of 6, which makes the ends fully round.
    line.roundness = 3.0;
    std::vector<model::ShapeItem> items{
        {std::move(line)}, templates::round_stroke(templates::kYellow, 6), trim_draw_on(0.2, 1.2)};
    model::ShapeItem group = templates::plain_group(row_text(UiRow::ShapeLine), Vec2{0, 0}, std::move(items));
    mark_template_field(append_layer(comp, new_layer_record(comp, {std::move(group)}, row_text(UiRow::ShapeLine))),
                        fields::kAccent);

    model::Layer& title = append_layer(
        comp, template_text_layer(comp, row_text(UiRow::TemplateTitleText), family, templates::kWhite, 120, 520, 800));
    mark_template_field(title, fields::kTitle);
    apply_preset(title, AnimationPreset::LettersRise, 0.3, 1.2, comp);

    model::Layer subtitle =
        template_text_layer(comp, row_text(UiRow::TemplateSubtitleText), family, rgb(255, 227, 163), 40, 690, 600);
    // Spacing and capitals belong to text content, so they are set only if the layer holds a text.
    if (auto* text = std::get_if<model::TextLayer>(&subtitle.content)) {
        text->style.tracking = 250.0;
        text->style.all_caps = true;
    }
    model::Layer& placed = append_layer(comp, std::move(subtitle));
    mark_template_field(placed, fields::kSubtitle);
    apply_preset(placed, AnimationPreset::FadeIn, 1.2, 0.8, comp);
    return project;
}

// A left-aligned text at (140, y).
model::Layer lower_third_text(const model::Composition& comp, std::string_view text, const std::string& family,
                              model::Color colour, double size, double y, std::uint16_t weight) {
    model::Layer layer = template_text_layer(comp, std::string(text), family, colour, size, y, weight);
    // Replaces the transform made by the text builder. Together with the left alignment it starts
    // the text at x = 140, which is 40 inside the bar's left edge at 100.
    layer.transform = model::transform_at(140, y);
    if (auto* content = std::get_if<model::TextLayer>(&layer.content)) content->style.align = model::TextAlign::Left;
    return layer;
}

// Slides in from `at`, fades out at the end, shown through the bar.
void animate_lower_third_text(model::Layer& layer, double at, std::uint64_t bar, const model::Composition& comp) {
    apply_preset(layer, AnimationPreset::SlideLeft, at, 0.6, comp);
    // Ends at 5.4 + 0.4 = 5.8, the moment the bar has closed, so the two must be retimed together.
    apply_preset(layer, AnimationPreset::FadeOut, 5.4, 0.4, comp);
    // The bar's alpha masks the text, so the text shows only where the bar has already opened.
    // `bar` must be the id of a layer in the same composition.
    layer.matte = model::Matte{bar, model::MatteMode::Alpha};
}

// Has a fully transparent background and adds no background layer, unlike the other builders here.
// The bar is made first because both texts need its id for their matte.
model::Project lower_third(const TemplateInfo& info, const std::string& family) {
    model::Project project;
    model::Composition& comp = comp_of(project, info, model::Color{0, 0, 0, 0});

    // Placed by its centre: 640 by 150 around (420, 860) covers x from 100 to 740 and y from 785
    // to 935, which takes in the text positions at 850 and 905.
    model::Layer bar_layer = new_layer_record(
        comp, {new_shape_layer(ShapeKind::Rectangle, templates::kPink, 420, 860, 640, 150)}, row_text(UiRow::ShapeBar));
    // Scaled from its left edge.
    bar_layer.transform.anchor.value = Vec3{100, 860, 0};
    // Equal to the anchor, so at full scale the bar stays where it was drawn. Changing only one of
    // the two would shift it.
    bar_layer.transform.position.value = Vec3{100, 860, 0};
    // Only x is animated: the bar opens from 0 to 0.6, holds until 5.2 and closes by 5.8. An x
    // scale of 0 folds it onto the line x = 100.
    bar_layer.transform.scale.value =
        keyed_track<Vec3>({{0, {0, 1, 1}}, {0.6, {1, 1, 1}}, {5.2, {1, 1, 1}}, {5.8, {0, 1, 1}}}, Vec3{1, 1, 1});
    model::Layer& bar = append_layer(comp, std::move(bar_layer));
    mark_template_field(bar, fields::kAccent);
    // The id is kept in place of the reference, because the appends below change the list that
    // `bar` refers into. The matte stores the id as well.
    const std::uint64_t bar_id = bar.id;

    const model::Layer& name = append_layer(
        comp, lower_third_text(comp, row_text(UiRow::TemplatePersonName), family, templates::kWhite, 64, 850, 700));
    const std::uint64_t name_id = name.id;
    const model::Layer& role = append_layer(
        comp, lower_third_text(comp, row_text(UiRow::TemplateJobTitle), family, rgb(255, 227, 238), 36, 905, 500));
    const std::uint64_t role_id = role.id;

    // Both texts are already in the list here, and each is looked up again by its id to get a
    // layer that can be changed.
    model::Layer& named = model::mut(comp.layers, model::position_of(comp.layers, name_id));
    mark_template_field(named, fields::kName);
    animate_lower_third_text(named, 0.4, bar_id, comp);
    model::Layer& job = model::mut(comp.layers, model::position_of(comp.layers, role_id));
    mark_template_field(job, fields::kRole);
    animate_lower_third_text(job, 0.6, bar_id, comp);
    return project;
}

model::Project social_post(const TemplateInfo& info, const std::string& family) {
    model::Project project;
    model::Composition& comp = comp_of(project, info, rgb(42, 27, 77));
    add_background(comp);

    // The first circle is centred at (180, 300) and is 120 across. The repeater's step of 240 is
    // twice that, which leaves a gap between neighbours.
    model::ShapeItem circles = new_shape_layer(ShapeKind::Ellipse, templates::kYellow, 180, 300, 120, 120);
    model::Repeater repeater;
    repeater.copies = 4.0;
    repeater.position = Vec2{240, 0};
    repeater.scale = Vec2{0.85, 0.85};
    repeater.end_opacity = 0.4;
    // The repeater joins the circle's own group, after the ellipse and its fill, and not the
    // layer's outer list.
    if (auto* group = std::get_if<model::Group>(&circles.v)) group->items.push_back({std::move(repeater)});
    model::Layer& shapes =
        append_layer(comp, new_layer_record(comp, {std::move(circles)}, row_text(UiRow::ShapeCircles)));
    mark_template_field(shapes, fields::kAccent);
    apply_preset(shapes, AnimationPreset::Pulse, 0, 1, comp);

    model::Layer headline =
        template_text_layer(comp, row_text(UiRow::TemplateHeadline), family, templates::kWhite, 120, 620, 800);
    if (auto* text = std::get_if<model::TextLayer>(&headline.content)) text->box_width = 900;
    // Goes with the box width of 900: 90 + 900 leaves another 90 of the 1080 wide canvas, so
    // change both together to keep the margins even.
    headline.transform = model::transform_at(90, 620);
    model::Layer& placed = append_layer(comp, std::move(headline));
    mark_template_field(placed, fields::kTitle);
    apply_preset(placed, AnimationPreset::Pop, 0.3, 0.8, comp);
    return project;
}

// The glow effect as the catalogue makes it for the composition; none when it has no glow.
std::optional<model::Effect> default_glow(const model::Composition& comp) {
    // An entry that has no `make_default` is passed over, as there is nothing to call. The maker
    // gets the composition's size to work from.
    for (const model::EffectEntry& entry : model::EFFECT_CATALOGUE)
        if (entry.id == "glow" && entry.make_default) return entry.make_default(comp.width, comp.height);
    return std::nullopt;
}

model::Project text_intro(const TemplateInfo& info, const std::string& family) {
    model::Project project;
    model::Composition& comp = comp_of(project, info, rgb(11, 11, 14));
    add_background(comp);

    model::Layer& title = append_layer(
        comp, template_text_layer(comp, row_text(UiRow::TemplateIntroText), family, templates::kWhite, 140, 580, 900));
    mark_template_field(title, fields::kTitle);
    apply_preset(title, AnimationPreset::Words, 0.2, 1.6, comp);
    // Second preset on the same layer: the title zooms slowly while its words come in.
    apply_preset(title, AnimationPreset::SlowZoom, 0, 5, comp);
    // The glow is optional. Without one in the catalogue the title is built just the same, with no
    // effect added.
    if (auto glow = default_glow(comp)) title.effects.push_back(model::EffectNode{true, std::move(*glow)});
    return project;
}

}  // namespace

model::Project build_template(TemplateKind kind, std::string_view family_text) {
    const TemplateInfo* info = template_info(kind);
    // A kind without a table entry gives an empty project, and the builders below can rely on a
    // valid `info`.
    if (!info) return {};
    const std::string family(family_text);
    switch (kind) {
        case TemplateKind::VideoTitle: return templates::with_main(title_animation(*info, family));
        case TemplateKind::Logo: return build_logo_template(family, row_text(UiRow::TemplateBrandName), 1920, 1080);
        case TemplateKind::LowerThird: return templates::with_main(lower_third(*info, family));
        case TemplateKind::Social: return templates::with_main(social_post(*info, family));
        case TemplateKind::Intro: return templates::with_main(text_intro(*info, family));
        // Same design as the logo at 512 by 512. That builder derives its measures from the size
        // it is given, so it needs no second version.
        case TemplateKind::Lottie: return build_logo_template(family, row_text(UiRow::TemplateBrandName), 512, 512);
    }
    // Reached only by a value that is none of the listed kinds.
    return {};
}

}  // namespace document
