/*
 * Makes new layer records for a composition, sized and placed from that composition's width,
 * height, rate and duration. The builders start from base_layer, which sets the name, the label
 * colour and an out point that covers the composition, then put in their content and, where the
 * kind needs it, a transform. The footage and precomp builders replace that out point with one
 * bounded by the length of their source. The composition is taken as const and the record is
 * returned by value, so adding the layer to the composition is left to the caller.
 */
#include "document/layer_builders.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/limits.hpp"
#include "model/new_layer.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"
#include "render/timing.hpp"
#include "row_text.hpp"

namespace document {

namespace {

// Never shorter than one frame of the composition.
double out_point_for(const model::Composition& comp, double duration) {
    return std::max(duration, render::frame_seconds(comp.rate));
}

// The composition's duration, raised to the shortest a composition may be.
double host_duration(const model::Composition& comp) { return std::max(comp.duration, model::kMinCompDuration); }

// Fields not set here keep the defaults of model::Layer, so a builder that sets no transform
// returns the default one.
model::Layer base_layer(const model::Composition& comp, std::string name, model::LabelColor label) {
    model::Layer layer;
    layer.name = std::move(name);
    layer.label = label;
    layer.out_point = out_point_for(comp, comp.duration);
    return layer;
}

double half_width(const model::Composition& comp) { return double(comp.width) / 2; }
double half_height(const model::Composition& comp) { return double(comp.height) / 2; }

}  // namespace

model::Layer new_layer_record(const model::Composition& comp, std::vector<model::ShapeItem> items,
                              std::string name) {
    model::Layer layer = base_layer(comp, std::move(name), model::LabelColor::Lavender);
    layer.content = model::content::Shape{std::move(items)};
    return layer;
}

model::Layer new_null_layer(const model::Composition& comp) {
    model::Layer layer = base_layer(comp, row_text(model::UiRow::HelperLayer), model::LabelColor::Gray);
    layer.content = model::content::Null{};
    layer.transform = model::transform_at(half_width(comp), half_height(comp));
    return layer;
}

// The light aims at the middle of the frame on the z = 0 plane from above, left and in front of
// it. In a 1920 by 1080 composition it aims at (960, 540, 0) and stands at (576, 324, -960).
model::Layer new_light_layer(const model::Composition& comp) {
    model::Layer layer = base_layer(comp, row_text(model::UiRow::LightLayer), model::LabelColor::Yellow);
    model::Light light;
    light.kind = model::LightKind::Point;
    light.color = model::Color{1, 1, 1, 1};
    light.point_of_interest = model::Vec3{half_width(comp), half_height(comp), 0};
    layer.content = std::move(light);
    const double w = comp.width, h = comp.height;
    layer.transform.position.value = model::Vec3{0.3 * w, 0.3 * h, -0.5 * w};
    return layer;
}

model::Layer new_camera_layer(const model::Composition& comp) {
    model::Layer layer = base_layer(comp, row_text(model::UiRow::CameraLayer), model::LabelColor::Pink);
    // One value serves as zoom, focus distance and distance from the z = 0 plane, so that plane
    // starts in focus and the three must change together. A width of 1920 gives about 2666.67,
    // hence a camera at z = -2666.67 looking straight at the frame's centre.
    const double zoom = double(comp.width) * 1.3888888888888888;
    model::Camera camera;
    camera.two_node = true;
    camera.zoom = zoom;
    camera.point_of_interest = model::Vec3{half_width(comp), half_height(comp), 0};
    camera.focus_distance = zoom;
    layer.content = std::move(camera);
    layer.transform.position.value = model::Vec3{half_width(comp), half_height(comp), -zoom};
    return layer;
}

model::Layer new_adjustment_layer(const model::Composition& comp) {
    model::Layer layer = base_layer(comp, row_text(model::UiRow::AdjustmentLayer), model::LabelColor::Aqua);
    layer.content = model::content::Adjustment{};
    return layer;
}

model::Layer new_text_layer(const model::Composition& comp, std::string text, std::string family) {
    // A tenth of the height in whole pixels, held to 12 to 400: a height of 1080 gives 108, while
    // a height of 90 gives 9 and is raised to 12.
    const double size = std::clamp(std::round(0.1 * double(comp.height)), 12.0, 400.0);
    // The name is taken before `text` is moved into the content below; after that move the string
    // could no longer be relied on.
    model::Layer layer = base_layer(comp, text_layer_name(text), model::LabelColor::Lavender);
    model::TextLayer content;
    content.text = std::move(text);
    content.style.family = std::move(family);
    content.style.weight = 700;
    content.style.size = size;
    content.style.align = model::TextAlign::Center;
    content.fill = model::Color{1, 1, 1, 1};
    layer.content = std::move(content);
    // The layer is placed below the middle by 0.35 of the text size: with a height of 1080 and
    // size 108, y is 540 + 37.8 = 577.8.
    layer.transform = model::transform_at(half_width(comp), half_height(comp) + 0.35 * size);
    return layer;
}

// Returns the first line that is not blank, trimmed and cut with a limit of 40, or the standard
// text layer name when there is none: "\n  Hello \nWorld" gives "Hello". set_text_at_time calls
// this again on the old text to see whether a layer still has its automatic name, so the result
// must depend on the text alone.
std::string text_layer_name(std::string_view text) {
    while (true) {
        // On the last line `end` is npos, and substr then takes all that remains.
        const std::size_t end = text.find('\n');
        // The white space trimmed off takes a carriage return before the line feed with it.
        const std::string_view line = platform::trim_white_space(text.substr(0, end));
        if (!line.empty()) return std::string(platform::utf8_prefix(line, 40));
        if (end == std::string_view::npos) return row_text(model::UiRow::TextLayer);
        text.remove_prefix(end + 1);
    }
}

model::Layer new_solid_layer(const model::Composition& comp, model::Color color, std::optional<PixelSize> size) {
    const PixelSize s = size.value_or(PixelSize{comp.width, comp.height});
    model::Layer layer = base_layer(comp, row_text(model::UiRow::SolidColourLayer), model::LabelColor::Red);
    // A zero side is raised to 1, so the solid's content has at least one pixel each way.
    layer.content = model::content::Solid{std::max(s.width, 1u), std::max(s.height, 1u), color};
    layer.transform = model::transform_centered(s.width, s.height, comp.width, comp.height);
    return layer;
}

model::Layer new_footage_layer(const model::Composition& comp, const model::Asset& asset) {
    // Indexed by the numeric value of the asset's kind, so the order here must match the
    // enumerators of model::AssetKind, and a new kind needs an entry of its own.
    static constexpr model::LabelColor kLabels[] = {model::LabelColor::Green, model::LabelColor::Aqua,
                                                    model::LabelColor::Orange};
    model::Layer layer = base_layer(comp, asset.name, kLabels[static_cast<std::size_t>(asset.kind)]);
    // An image is untimed even if it has a duration, and footage without a known duration is
    // treated the same way: both last as long as the composition. In a 10 second composition a 4
    // second clip ends at 4 and a 30 second clip at 10.
    const bool timed = asset.kind != model::AssetKind::Image && asset.duration;
    layer.out_point =
        out_point_for(comp, timed ? std::min(*asset.duration, host_duration(comp)) : comp.duration);
    switch (asset.kind) {
        case model::AssetKind::Image: layer.content = model::content::Image{asset.id}; break;
        case model::AssetKind::Video: layer.content = model::content::Video{asset.id}; break;
        // Sound has no picture to place, so it returns before the sizing below and keeps the
        // default transform.
        case model::AssetKind::Audio: layer.content = model::content::Audio{asset.id, 0.0}; return layer;
    }
    // A side of 0 counts as 1, which keeps the divisions for the fitting scale from dividing by
    // zero.
    const double aw = std::max(asset.width, 1u), ah = std::max(asset.height, 1u);
    const double w = comp.width, h = comp.height;
    layer.transform = model::transform_centered(aw, ah, w, h);
    // Fitted into the frame, never enlarged.
    const double s = std::min(w / aw, h / ah);
    // The smaller ratio makes both sides fit: 4000 by 1000 in a 1920 by 1080 frame gives min(0.48,
    // 1.08) = 0.48. Scale is a factor here, with 1 for full size.
    if (s < 1) layer.transform.scale.value = model::Vec3{s, s, 1};
    return layer;
}

model::Layer new_precomp_layer(const model::Composition& comp, const model::Composition& shown) {
    model::Layer layer = base_layer(comp, shown.name, model::LabelColor::Yellow);
    layer.content = model::content::Precomp{shown.id};
    layer.out_point = out_point_for(comp, std::min(shown.duration, host_duration(comp)));
    layer.transform = model::transform_centered(shown.width, shown.height, comp.width, comp.height);
    return layer;
}

}  // namespace document
