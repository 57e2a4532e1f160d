/*
 * Turns one effect of a layer into inspector rows, driven by its catalogue entry: the kind of each
 * parameter picks sliders or a colour field, and each option becomes a switch. Puppet pins and
 * tone curves get rows of their own, before and after these. Numbers are shown in display units at
 * the playhead, while colours are read at time 0. Handlers hold the shared effect control and a
 * copy of the parameter's key, so they stay usable after the rows are built.
 */
#include "effect_param_rows.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "animation/animated_ops.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/effect_defaults.hpp"
#include "editor/commands/effect_row_edits.hpp"
#include "editor/commands/value_rows.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/animated_slider_row.hpp"
#include "model/catalogue.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "model/write/effect_write.hpp"
#include "ui/color/custom_color.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// One slider of parameter `spec`, `part` of its value, shown over `min`..`max`.
gui::AnyElement param_slider(const LayerInspectorFrame& frame, const model::ParamSpec& spec,
                             const SharedEffectControl& effect, std::string id, std::string label, double min,
                             double max, std::size_t part) {
    // The cast carries the number over unchanged, so the two enums must give the same value to
    // each kind that reaches this function.
    const auto kind = static_cast<animation::Kind>(spec.kind);
    const commands::ValueRow row{frame.control, commands::effect_param_path(effect->index, spec.key), kind, false, part,
                                 spec.unit};
    // The slider works in shown units both ways: `shown_value` converts for display, and the edit
    // gets the unit along with the shown number. `part` picks the component, 0 for X or a single
    // number and 1 for Y.
    return unit_slider(
        std::move(id), std::move(label), commands::shown_value(frame.layer, row, frame.session.playhead), min, max,
        spec.unit,
        controller::run_on_editor_with<double>(frame.weak, [effect, key = std::string(spec.key), kind, unit = spec.unit,
                                                            part](Editor& e, EditorHost& host, double shown) {
            commands::scrub_effect_value(e, host, *effect, key, kind, unit, part, shown);
        }));
}

// The colour at layer time 0, whatever the playhead; white when it does not read.
gui::Rgb8 shown_colour(const model::Layer& layer, const std::string& path) {
    const std::optional<document::StoredProperty> stored =
        document::read_layer_property(layer, path, animation::Kind::Color, false);
    if (!stored) return {255, 255, 255};
    const std::vector<double> rgba = animation::param_sample(stored->first, 0.0);
    // Three channels are needed for the swatch. A shorter sample falls back to white instead of
    // reading past its end, and a stored alpha is ignored in favour of 1.
    if (rgba.size() < 3) return {255, 255, 255};
    return commands::swatch_rgb8(model::Color{rgba[0], rgba[1], rgba[2], 1.0});
}

gui::AnyElement colour_row(const LayerInspectorFrame& frame, const model::ParamSpec& spec,
                           const SharedEffectControl& effect) {
    const std::size_t i = effect->index;
    return inspector_colour_row(
        frame, std::string(spec.label()),
        ui::color::CustomColor(
            fmt::format("fxc-{}-{}", i, spec.key), shown_colour(frame.layer, commands::effect_param_path(i, spec.key)),
            controller::run_on_editor_with<gui::Rgb8>(
                frame.weak, [effect, key = std::string(spec.key)](Editor& e, EditorHost& host, gui::Rgb8 c) {
                    commands::set_effect_colour(e, host, *effect, key, c.r, c.g, c.b);
                })));
}

void add_param_rows(std::vector<gui::AnyElement>& rows, const LayerInspectorFrame& frame, const model::ParamSpec& spec,
                    const SharedEffectControl& effect, LayerBox box) {
    const std::string id = fmt::format("fxp-{}-{}", effect->index, spec.key);
    const std::string label(spec.label());
    // Catalogue limits are in stored units. With a scale of 100, a range of 0 to 1 gives a slider
    // from 0 to 100.
    const double scale = document::display_scale(spec.unit);
    switch (spec.kind) {
        case model::ParamKind::Number:
        case model::ParamKind::Angle:
            rows.push_back(param_slider(frame, spec, effect, id, label, spec.min * scale, spec.max * scale, 0));
            return;
        case model::ParamKind::Vec2: {
            // A place spans the box and as much again on each side; a shift or a size
            // spans the same from 0.
            const double w = box.b.x - box.a.x;
            const double h = box.b.y - box.a.y;
            // For a box from x 50 to x 150 the width is 100. A point's X slider then runs from -50
            // to 250, while that of a shift or size starts from 0 and runs from -100 to 200.
            const animation::Vec2 from =
                commands::is_point_param(effect->drawn.effect, spec.key) ? box.a : animation::Vec2{0, 0};
            rows.push_back(param_slider(frame, spec, effect, id + "-x", label + " X", from.x - w, from.x + 2 * w, 0));
            rows.push_back(param_slider(frame, spec, effect, id + "-y", label + " Y", from.y - h, from.y + 2 * h, 1));
            return;
        }
        case model::ParamKind::Color: rows.push_back(colour_row(frame, spec, effect)); return;
        // These kinds add no row. They are named instead of left to a default, so that a compiler
        // can warn when a new kind is not handled.
        case model::ParamKind::Vec3:
        case model::ParamKind::Path: return;
    }
}

// Whether the effect's stored form holds `key` as true.
bool option_on(const std::optional<platform::json::Value>& form, std::string_view key) {
    // The order of the tests matters: the form must exist before it is asked for its type, and the
    // key is looked up only in an object that contains it. A value that is not a boolean counts as
    // off.
    if (!form || !form->is_object() || !form->contains(key)) return false;
    const platform::json::Value& value = (*form)[key];
    return value.is_boolean() && value.get<bool>();
}

gui::AnyElement pins_row(const LayerInspectorFrame& frame, const model::effects::Puppet& puppet,
                         const SharedEffectControl& effect) {
    // One keyed pin is enough to show the switch as on. An effect without pins shows it as off.
    const bool keyed = std::any_of(puppet.pins.begin(), puppet.pins.end(),
                                   [](const model::PuppetPin& pin) { return animation::animated_has_keys(pin.to); });
    // The layer time is taken when the row is built, so a click passes on the time the row was
    // drawn for.
    return inspector_switch_row(frame, fmt::format("pins-animate-{}", effect->index),
                                model::ui_string(UiRow::AnimateThePins), keyed,
                                [effect, t = layer_time(frame)](Editor& e, EditorHost& host, bool on) {
                                    commands::set_pins_animated(e, host, *effect, t, on);
                                });
}

}  // namespace

std::vector<gui::AnyElement> effect_param_rows(const LayerInspectorFrame& frame, const model::EffectNode& node,
                                               const SharedEffectControl& effect, LayerBox box) {
    std::vector<gui::AnyElement> rows;
    const model::EffectEntry* entry = model::find_effect_entry(node.effect);
    // A kind without an entry gets no rows at all, because this return comes before the puppet and
    // curve rows too.
    if (!entry) return rows;
    if (const auto* puppet = std::get_if<model::effects::Puppet>(&node.effect))
        rows.push_back(pins_row(frame, *puppet, effect));
    for (const model::ParamSpec& spec : entry->params) add_param_rows(rows, frame, spec, effect, box);
    if (!entry->switches.empty()) {
        // Options are known here only by their key, so their state is read from the effect's
        // serialized form. It is written once for all switches, and not at all for a kind without
        // options. If writing fails, the form is empty and each switch shows as off.
        auto written = model::write::serialize_effect(node);
        const std::optional<platform::json::Value> form =
            written ? std::optional<platform::json::Value>(std::move(*written)) : std::nullopt;
        for (const model::SwitchSpec& spec : entry->switches) {
            rows.push_back(inspector_switch_row(
                frame, fmt::format("fxt-{}-{}", effect->index, spec.key), std::string(spec.label()),
                option_on(form, spec.key), [effect, key = std::string(spec.key)](Editor& e, EditorHost& host, bool on) {
                    commands::set_drawn_effect_option(e, host, *effect, key, on);
                }));
        }
    }
    if (const auto* curves = std::get_if<model::effects::Curves>(&node.effect)) {
        for (gui::AnyElement& row : curve_rows(*curves, effect, frame.weak)) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace editor::views
