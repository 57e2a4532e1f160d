// The layer inspector's transform: one block per property, with its keyframe button and a
// slider per number it shows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/views/animated_slider_row.hpp"
#include "editor/views/key_buttons.hpp"
#include "labelled_property_block.hpp"
#include "layer_inspector_sections.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/section.hpp"

namespace editor::views {

namespace {

using animation::Kind;
using document::ValueUnit;
using model::UiRow;

// What a row, or one slider of it, needs of the layer and the mode: all of the bits set.
enum Needs : std::uint8_t {
    kAny = 0,
    kPlaced = 1,  // a visual layer, a camera or a light
    kVisual = 2,  // anything but sound, cameras and lights
    kSpatial = 4,  // a camera, a light or a 3D layer
    kAdvanced = 8,
};
// The turns about the horizontal and the vertical axis.
constexpr std::uint8_t kTurns = kAdvanced | kPlaced | kSpatial;

// What a slider's range is measured in.
enum class Span : std::uint8_t { Fixed, Width, Height };

// No label, an axis letter (the same in every language) or a catalogue row.
using SliderLabel = std::variant<std::monostate, std::string_view, UiRow>;

struct SliderSpec {
    std::string_view id;  // followed by the layer id
    SliderLabel label;
    std::size_t component;
    double min, max;  // shown units, times the span
    Span span;
    std::uint8_t needs;
};

struct PropertySpec {
    UiRow label;
    std::string_view term;  // the name other programs use; empty for none
    std::string_view path;
    Kind kind;
    ValueUnit unit;
    std::uint8_t needs;
    std::span<const SliderSpec> sliders;
};

constexpr SliderSpec kPosition[] = {
    {"pos-x-", std::string_view("X"), 0, -1, 2, Span::Width, kAny},
    {"pos-y-", std::string_view("Y"), 1, -1, 2, Span::Height, kAny},
    {"pos-z-", std::string_view("Z"), 2, -4, 4, Span::Width, kSpatial},
};
constexpr SliderSpec kSize[] = {
    {"scale-", UiRow::RowSize, 0, 0, 400, Span::Fixed, kAny},
    {"scale-y-", UiRow::RowHeight, 1, 0, 400, Span::Fixed, kAdvanced},
};
constexpr SliderSpec kRotation[] = {{"rot-", {}, 0, -360, 360, Span::Fixed, kAny}};
constexpr SliderSpec kOpacity[] = {{"op-", {}, 0, 0, 100, Span::Fixed, kAny}};
constexpr SliderSpec kTilt[] = {{"rx-", {}, 0, -360, 360, Span::Fixed, kAny}};
constexpr SliderSpec kTurn[] = {{"ry-", {}, 0, -360, 360, Span::Fixed, kAny}};
constexpr SliderSpec kPivot[] = {
    {"anchor-x-", std::string_view("X"), 0, -1, 2, Span::Width, kAny},
    {"anchor-y-", std::string_view("Y"), 1, -1, 2, Span::Height, kAny},
};

constexpr PropertySpec kProperties[] = {
    {UiRow::RowPosition, {}, "/transform/position", Kind::Vec3, ValueUnit::Px, kPlaced, kPosition},
    {UiRow::RowSize, "Scale", "/transform/scale", Kind::Vec3, ValueUnit::Percent, kVisual, kSize},
    {UiRow::RowRotation, {}, "/transform/rotation", Kind::Angle, ValueUnit::Degrees, kVisual, kRotation},
    {UiRow::RowOpacity, {}, "/transform/opacity", Kind::Number, ValueUnit::Percent, kVisual, kOpacity},
    {UiRow::RowTiltForward, {}, "/transform/rotation_x", Kind::Angle, ValueUnit::Degrees, kTurns, kTilt},
    {UiRow::RowTurnSideways, {}, "/transform/rotation_y", Kind::Angle, ValueUnit::Degrees, kTurns, kTurn},
    {UiRow::RowPivot, "Anchor Point", "/transform/anchor", Kind::Vec3, ValueUnit::Px, kAdvanced | kVisual, kPivot},
};

std::uint8_t traits_of(const LayerInspectorFrame& frame) {
    const model::ContentKind kind = model::content_kind(frame.layer.content);
    const bool camera_or_light = kind == model::ContentKind::Camera || kind == model::ContentKind::Light;
    const bool visual = !camera_or_light && kind != model::ContentKind::Audio;
    std::uint8_t traits = kAny;
    if (visual || camera_or_light) traits |= kPlaced;
    if (visual) traits |= kVisual;
    if (camera_or_light || frame.layer.three_d) traits |= kSpatial;
    if (frame.advanced) traits |= kAdvanced;
    return traits;
}

bool shows(std::uint8_t needs, std::uint8_t traits) { return (needs & ~traits) == 0; }

std::string label_text(const SliderLabel& label) {
    if (const auto* axis = std::get_if<std::string_view>(&label)) return std::string(*axis);
    if (const auto* row = std::get_if<UiRow>(&label)) return model::ui_string(*row);
    return {};
}

double span_of(const model::Composition& comp, Span span) {
    switch (span) {
        case Span::Width: return comp.width;
        case Span::Height: return comp.height;
        case Span::Fixed: break;
    }
    return 1.0;
}

gui::AnyElement property_block(const LayerInspectorFrame& frame, const PropertySpec& property, std::uint8_t traits) {
    std::vector<gui::AnyElement> sliders;
    for (const SliderSpec& s : property.sliders) {
        if (!shows(s.needs, traits)) continue;
        const double span = span_of(frame.comp, s.span);
        sliders.push_back(render_animated_slider_row(frame.editor, std::string(s.id) + std::to_string(frame.layer.id),
                                                     label_text(s.label), frame.layer, s.min * span, s.max * span,
                                                     std::string(property.path), property.kind, true, property.unit,
                                                     s.component, frame.weak));
    }
    std::optional<std::string> term;
    if (!property.term.empty()) term = std::string(property.term);
    return labelled_property_block(
        frame.palette, model::ui_string(property.label), std::move(term), std::move(sliders),
        render_key_buttons(frame.editor, frame.layer, property.path, property.kind, frame.weak, frame.app));
}

}  // namespace

gui::AnyElement layer_properties_section(const LayerInspectorFrame& frame) {
    ui::components::section::Section section("props", model::ui_string(UiRow::PropertiesTitle));
    std::move(section).hint(model::ui_string(UiRow::PropertiesAbout));
    const std::uint8_t traits = traits_of(frame);
    for (const PropertySpec& property : kProperties) {
        if (shows(property.needs, traits)) std::move(section).row(property_block(frame, property, traits));
    }
    return section;
}

}  // namespace editor::views
