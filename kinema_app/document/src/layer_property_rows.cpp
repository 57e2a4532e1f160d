/*
 * Lists a layer's properties as rows, each with a path into the layer, a label, a value kind, a
 * unit and a section. list_layer_properties passes one vector by reference through the helpers, so
 * the order of its calls is the order of the rows: transform, time remap, source, text or shape
 * items, masks, effects. Outside the transform rows, a PropertyRowContext carries that vector, a
 * path prefix such as /masks/0, an item label and the section, and rows are appended through it.
 * Groups of shape items are walked by recursion with a longer prefix. Optional parts give rows
 * while they are present, and the layer itself is not changed.
 */
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "document/property_rows.hpp"
#include "document/shape_item_label.hpp"
#include "model/catalogue.hpp"
#include "model/content.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"

namespace document {

namespace {

using animation::Kind;
using model::UiRow;
using Rows = std::vector<PropertyRow>;

// "Mask {n}" or "Animator {n}" for the item at `index`.
std::string numbered(UiRow row, std::size_t index) {
    // Labels count from 1 while paths count from 0: the mask at /masks/0 is labelled with the
    // number 1.
    const std::string n = std::to_string(index + 1);
    return platform::fill_placeholders(model::ui_text(row), {{"n", n}});
}

// The layer's transform and time-remap rows: property objects, vectors shown with two
// components on a 2D layer.
void transform_rows(const model::Layer& layer, Rows& rows) {
    const model::ContentKind content = model::content_kind(layer.content);
    // Builds rows directly instead of through push, which has no argument for the number of
    // components shown. The paths are complete and there is no item label, since these rows belong
    // to the layer itself.
    const auto add = [&](std::string_view path, UiRow label, Kind kind, ValueUnit unit, unsigned dims,
                         PropertySection section) {
        rows.push_back(PropertyRow{std::string(path), std::string(model::ui_text(label)), std::nullopt, dims, true,
                                   kind, unit, section});
    };
    // An audio layer has no transform rows but can still get the source time row below, which is
    // why that test stands outside this block.
    if (content != model::ContentKind::Audio) {
        const bool camera = content == model::ContentKind::Camera;
        const bool camera_or_light = camera || content == model::ContentKind::Light;
        // Affects how many components are shown, not the kind: position stays a Vec3 on a 2D
        // layer.
        const unsigned vector = layer.three_d ? 3 : 2;
        const PropertySection section = PropertySection::Transform;
        if (!camera_or_light) add("/transform/anchor", UiRow::RowPivot, Kind::Vec3, ValueUnit::Px, vector, section);
        add("/transform/position", UiRow::RowPosition, Kind::Vec3, ValueUnit::Px, vector, section);
        // The unit is Percent although the layer holds scale as a factor, where 1 is full size;
        // new_footage_layer writes 0.48 for a picture shrunk to 48 percent.
        if (!camera_or_light) add("/transform/scale", UiRow::RowSize, Kind::Vec3, ValueUnit::Percent, vector, section);
        // A camera gets the two tilt rows even when it is not marked as 3D. A light gets them when
        // it is, like other layers, and orientation depends on the 3D mark alone, for cameras too.
        if (layer.three_d || camera) {
            add("/transform/rotation_x", UiRow::RowTiltForward, Kind::Angle, ValueUnit::Degrees, 1, section);
            add("/transform/rotation_y", UiRow::RowTurnSideways, Kind::Angle, ValueUnit::Degrees, 1, section);
        }
        add("/transform/rotation", UiRow::RowRotation, Kind::Angle, ValueUnit::Degrees, 1, section);
        if (layer.three_d)
            add("/transform/orientation", UiRow::RowOrientation, Kind::Vec3, ValueUnit::Degrees, 3, section);
        if (!camera_or_light)
            add("/transform/opacity", UiRow::RowOpacity, Kind::Number, ValueUnit::Percent, 1, section);
    }
    if (layer.time_remap)
        add("/time_remap", UiRow::RowSourceTime, Kind::Number, ValueUnit::Seconds, 1, PropertySection::Time);
}

// Appends one row of the context's item with its label row.
void push(PropertyRowContext& context, std::string_view name, UiRow label, Kind kind, ValueUnit unit) {
    push_property_path(context, name, model::ui_text(label), kind, unit);
}

// Visitor for the rows that belong to the layer's content, chosen by the content's type. It holds
// a reference to the context, so the context must outlive the visit.
struct SourceRows {
    PropertyRowContext& context;

    void operator()(const model::content::Solid&) const {
        push(context, "color", UiRow::PaintColour, Kind::Color, ValueUnit::Plain);
    }
    void operator()(const model::content::Audio&) const {
        push(context, "level", UiRow::RowVolume, Kind::Number, ValueUnit::Decibels);
    }
    void operator()(const model::Camera& camera) const {
        push(context, "zoom", UiRow::RowZoom, Kind::Number, ValueUnit::Px);
        // A camera without a second node has no aim row, because the point it would aim at is
        // listed for two-node cameras alone.
        if (camera.two_node) push(context, "point_of_interest", UiRow::RowAimsAt, Kind::Vec3, ValueUnit::Px);
        // Focus distance and blur amount are listed only while depth of field is on, though the
        // camera holds a focus distance either way, as new_camera_layer shows.
        if (camera.depth_of_field) {
            push(context, "focus_distance", UiRow::RowFocusDistance, Kind::Number, ValueUnit::Px);
            push(context, "aperture", UiRow::RowBlurAmount, Kind::Number, ValueUnit::Px);
        }
    }
    void operator()(const model::Light& light) const {
        push(context, "color", UiRow::PaintColour, Kind::Color, ValueUnit::Plain);
        push(context, "intensity", UiRow::RowBrightness, Kind::Number, ValueUnit::Percent);
        const bool spot = light.kind == model::LightKind::Spot;
        // A parallel light is aimed but has no cone, a spot light has both, and other kinds such
        // as a point light have neither.
        if (spot || light.kind == model::LightKind::Parallel)
            push(context, "point_of_interest", UiRow::RowAimsAt, Kind::Vec3, ValueUnit::Px);
        if (spot) {
            push(context, "cone_angle", UiRow::RowCone, Kind::Number, ValueUnit::Degrees);
            push(context, "cone_feather", UiRow::RowConeSoftness, Kind::Number, ValueUnit::Percent);
        }
    }
    // Catches the content types without an overload above, such as Null, Image, Video and Precomp.
    // Text and shape content land here as well and get their rows from list_layer_properties
    // instead. A new content type therefore compiles without a change here but yields no source
    // rows until it has an overload.
    void operator()(const auto&) const {}
};

void text_rows(const model::TextLayer& text_layer, Rows& rows) {
    // Rows about the text as a whole carry no item label; the animators below make a context of
    // their own to have one.
    PropertyRowContext context{rows, "/content", std::nullopt, PropertySection::Text};
    push(context, "style/size", UiRow::RowTextSize, Kind::Number, ValueUnit::Px);
    push(context, "style/tracking", UiRow::RowLetterSpacing, Kind::Number, ValueUnit::Plain);
    push(context, "fill", UiRow::RowTextColour, Kind::Color, ValueUnit::Plain);
    if (text_layer.path) push(context, "path/offset", UiRow::RowStartAlongThePath, Kind::Number, ValueUnit::Px);
    if (text_layer.stroke) {
        push(context, "stroke/color", UiRow::RowOutlineColour, Kind::Color, ValueUnit::Plain);
        push(context, "stroke/width", UiRow::RowOutlineWidth, Kind::Number, ValueUnit::Px);
    }
    for (std::size_t i = 0; i < text_layer.animators.size(); ++i) {
        const model::Animator& animator = text_layer.animators[i];
        // An unnamed animator at index 1 has the prefix /content/animators/1 and a label with the
        // number 2. A name given by the user replaces the label but never the path.
        PropertyRowContext own{rows, fmt::format("/content/animators/{}", i),
                               animator.name.empty() ? numbered(UiRow::AnimatorN, i) : animator.name,
                               PropertySection::Text};
        push(own, "selector/start", UiRow::RowRangeStart, Kind::Number, ValueUnit::Percent);
        push(own, "selector/end", UiRow::RowRangeEnd, Kind::Number, ValueUnit::Percent);
        push(own, "selector/offset", UiRow::RowRangeShift, Kind::Number, ValueUnit::Percent);
        push(own, "selector/amount", UiRow::RowStrength, Kind::Number, ValueUnit::Percent);
        // The range rows above are listed for each animator, while the rows from here on appear
        // for the properties this animator holds.
        if (animator.position) push(own, "position", UiRow::RowPosition, Kind::Vec2, ValueUnit::Px);
        if (animator.scale) push(own, "scale", UiRow::RowSize, Kind::Vec2, ValueUnit::Percent);
        if (animator.rotation) push(own, "rotation", UiRow::RowRotation, Kind::Angle, ValueUnit::Degrees);
        if (animator.opacity) push(own, "opacity", UiRow::RowOpacity, Kind::Number, ValueUnit::Percent);
        if (animator.fill) push(own, "fill", UiRow::RowTextColour, Kind::Color, ValueUnit::Plain);
        if (animator.tracking) push(own, "tracking", UiRow::RowLetterSpacing, Kind::Number, ValueUnit::Plain);
        if (animator.blur) push(own, "blur", UiRow::RowBlur, Kind::Number, ValueUnit::Px);
    }
}

void mask_rows(const model::Layer& layer, Rows& rows) {
    for (std::size_t i = 0; i < layer.masks.size(); ++i) {
        PropertyRowContext context{rows, fmt::format("/masks/{}", i), numbered(UiRow::MaskN, i),
                                   PropertySection::Masks};
        push(context, "path", UiRow::RowShape, Kind::Path, ValueUnit::Plain);
        push(context, "feather", UiRow::RowSoftEdge, Kind::Number, ValueUnit::Px);
        push(context, "opacity", UiRow::RowOpacity, Kind::Number, ValueUnit::Percent);
        push(context, "expansion", UiRow::RowGrow, Kind::Number, ValueUnit::Px);
    }
}

void effect_rows(const model::Layer& layer, Rows& rows) {
    for (std::size_t i = 0; i < layer.effects.size(); ++i) {
        const model::EffectEntry* entry = model::find_effect_entry(layer.effects[i].effect);
        // An effect that is not in the catalogue has no known parameters and is passed over, but
        // `i` still counts it so that paths keep matching layer.effects. If the second of three
        // effects is unknown, the prefixes are /effects/0 and /effects/2.
        if (!entry) continue;
        PropertyRowContext context{rows, fmt::format("/effects/{}", i), std::string(entry->name()),
                                   PropertySection::Effects};
        // The rows follow the catalogue's parameter list, not the values stored in the effect. The
        // cast relies on the catalogue's kind numbers matching those of animation::Kind, so the
        // two must be changed together.
        for (const model::ParamSpec& param : entry->params)
            push_property_path(context, param.key, param.label(), static_cast<Kind>(param.kind), param.unit);
    }
}

// The rows of one shape item of the context's item prefix.
struct ShapeItemRows {
    // Refers to the context made for one item in list_shape_item_properties. Unlike SourceRows,
    // this visitor has no catch-all, so a new shape item type does not compile until its rows are
    // written here.
    PropertyRowContext& context;

    void operator()(const model::Group& group) const {
        push(context, "transform/position", UiRow::RowPosition, Kind::Vec2, ValueUnit::Px);
        push(context, "transform/scale", UiRow::RowSize, Kind::Vec2, ValueUnit::Percent);
        push(context, "transform/rotation", UiRow::RowRotation, Kind::Angle, ValueUnit::Degrees);
        push(context, "transform/opacity", UiRow::RowOpacity, Kind::Number, ValueUnit::Percent);
        // The group's own rows come first, then those of its children one level deeper: a group at
        // /content/items/0 lists its third child under /content/items/0/items/2. The prefix is a
        // temporary string that lives until the call returns, which is long enough because the
        // callee formats it into strings of its own. The same vector is passed on, so the rows
        // stay in one flat list.
        list_shape_item_properties(group.items, context.prefix + "/items", context.rows);
    }
    void operator()(const model::shape::Rect&) const {
        push(context, "size", UiRow::RowSize, Kind::Vec2, ValueUnit::Px);
        push(context, "position", UiRow::RowPosition, Kind::Vec2, ValueUnit::Px);
        push(context, "roundness", UiRow::RowRoundness, Kind::Number, ValueUnit::Px);
    }
    void operator()(const model::shape::Ellipse&) const {
        push(context, "size", UiRow::RowSize, Kind::Vec2, ValueUnit::Px);
        push(context, "position", UiRow::RowPosition, Kind::Vec2, ValueUnit::Px);
    }
    void operator()(const model::shape::Star& star) const {
        push(context, "points", UiRow::RowPoints, Kind::Number, ValueUnit::Plain);
        push(context, "outer_radius", UiRow::RowOuterRadius, Kind::Number, ValueUnit::Px);
        // A polygon has a single radius, so the inner one is listed for real stars alone.
        if (!star.polygon) push(context, "inner_radius", UiRow::RowInnerRadius, Kind::Number, ValueUnit::Px);
        push(context, "outer_roundness", UiRow::RowRoundness, Kind::Number, ValueUnit::Percent);
        push(context, "rotation", UiRow::RowRotation, Kind::Angle, ValueUnit::Degrees);
        push(context, "position", UiRow::RowPosition, Kind::Vec2, ValueUnit::Px);
    }
    void operator()(const model::shape::Path&) const {
        push(context, "path", UiRow::RowPath, Kind::Path, ValueUnit::Plain);
    }
    void operator()(const model::FillItem& fill) const {
        push_paint_paths(fill.paint, context);
        push(context, "opacity", UiRow::RowOpacity, Kind::Number, ValueUnit::Percent);
    }
    void operator()(const model::StrokeItem& stroke) const {
        push_paint_paths(stroke.paint, context);
        push(context, "width", UiRow::RowLineWidth, Kind::Number, ValueUnit::Px);
        push(context, "opacity", UiRow::RowOpacity, Kind::Number, ValueUnit::Percent);
    }
    void operator()(const model::shape::Trim&) const {
        push(context, "start", UiRow::RowDrawFrom, Kind::Number, ValueUnit::Percent);
        push(context, "end", UiRow::RowDrawTo, Kind::Number, ValueUnit::Percent);
        // The rows whose path ends in "offset" differ in unit: an angle in degrees here, a
        // percentage for a text animator's range, pixels along a text path and a plain number for
        // a repeater.
        push(context, "offset", UiRow::RowShift, Kind::Angle, ValueUnit::Degrees);
    }
    void operator()(const model::Repeater&) const {
        push(context, "copies", UiRow::RowCopies, Kind::Number, ValueUnit::Plain);
        push(context, "offset", UiRow::RowShiftCopies, Kind::Number, ValueUnit::Plain);
        push(context, "position", UiRow::RowPosition, Kind::Vec2, ValueUnit::Px);
        push(context, "scale", UiRow::RowSize, Kind::Vec2, ValueUnit::Percent);
        push(context, "rotation", UiRow::RowRotation, Kind::Angle, ValueUnit::Degrees);
        push(context, "start_opacity", UiRow::RowFirstCopyOpacity, Kind::Number, ValueUnit::Percent);
        push(context, "end_opacity", UiRow::RowLastCopyOpacity, Kind::Number, ValueUnit::Percent);
    }
    void operator()(const model::shape::Offset&) const {
        push(context, "amount", UiRow::RowGrowAmount, Kind::Number, ValueUnit::Px);
    }
    void operator()(const model::shape::Wiggle&) const {
        push(context, "size", UiRow::RowWiggleSize, Kind::Number, ValueUnit::Px);
        push(context, "detail", UiRow::RowDetail, Kind::Number, ValueUnit::Plain);
        push(context, "speed", UiRow::RowWigglesPerSecond, Kind::Number, ValueUnit::Plain);
    }
    void operator()(const model::shape::RoundCorners&) const {
        push(context, "radius", UiRow::RowCornerRadius, Kind::Number, ValueUnit::Px);
    }
};

}  // namespace

// Calls itself through ShapeItemRows for groups, so nesting depth is recursion depth. An empty
// list adds no rows.
void list_shape_item_properties(const std::vector<model::ShapeItem>& items, std::string_view prefix, Rows& rows) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A new context for each item keeps one item's prefix and label from leaking into the
        // next.
        PropertyRowContext context{rows, fmt::format("{}/{}", prefix, i), shape_item_label(items[i]),
                                   PropertySection::Shapes};
        std::visit(ShapeItemRows{context}, items[i].v);
    }
}

std::vector<PropertyRow> list_layer_properties(const model::Layer& layer) {
    Rows rows;
    transform_rows(layer, rows);
    // Shares `rows` with the calls around it, so it must be visited after the transform rows and
    // before the text and shape rows to keep the sections in order.
    PropertyRowContext source{rows, "/content", std::nullopt, PropertySection::Source};
    std::visit(SourceRows{source}, layer.content);
    if (const auto* text_layer = std::get_if<model::TextLayer>(&layer.content)) text_rows(*text_layer, rows);
    if (const auto* shape = std::get_if<model::content::Shape>(&layer.content))
        list_shape_item_properties(shape->items, "/content/items", rows);
    mask_rows(layer, rows);
    effect_rows(layer, rows);
    return rows;
}

}  // namespace document
