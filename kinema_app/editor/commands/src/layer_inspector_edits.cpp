/*
 * Carries out the inspector's changes to solids, lights, cameras, parents, expressions and the
 * composition background, and keeps its preset and channel choices. Changes to the project go
 * through an edit frame: those on a control's layer or composition use the ids the control was
 * drawn with, while the background goes to the composition in view. Preset and channel choices are
 * written straight to the editor state, followed by a notify so that the host learns of them.
 */
#include "editor/commands/layer_inspector_edits.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>

#include "document/expression_edit.hpp"
#include "document/layer_attachment_edits.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/expression_channels.hpp"
#include "model/content.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

constexpr double kDepthOfFieldAperture = 20.0;

// The light kinds in segment order.
constexpr std::array<model::LightKind, 4> kLightSegments{model::LightKind::Point, model::LightKind::Spot,
                                                         model::LightKind::Parallel, model::LightKind::Ambient};

// Runs `change` on the content of kind C of the control's layer; other layers stay as
// they are.
template <class C, class F>
void edit_content(Editor& editor, EditorHost& host, UiRow label, const LayerControl& control, F&& change) {
    (void)change_control_layer(editor, host, ui_text(label), control, [&](model::Layer& layer) {
        // A layer whose content is of another kind still answers Done, so a control that no longer
        // fits its layer does nothing and reports no refusal.
        if (C* content = std::get_if<C>(&layer.content)) change(*content);
        return Refusal::Done;
    });
}

// The edit frame on the control's composition, its layers not looked up.
template <class F>
void edit_control_comp(Editor& editor, EditorHost& host, UiRow label, const LayerControl& control, F&& change) {
    (void)change_control_comps(editor, host, ui_text(label), control, [&](model::Comps& comps) {
        const std::size_t c = model::position_of(comps, control.comp);
        // position_of answers the size when the id is not found.
        if (c == comps.size()) return Refusal::NoComp;
        return change(comps, model::mut(comps, c));
    });
}

}  // namespace

void set_solid_colour(Editor& editor, EditorHost& host, const LayerControl& solid, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b) {
    const model::AnimColor colour = swatch_colour(r, g, b);
    edit_content<model::content::Solid>(editor, host, UiRow::StepColour, solid,
                                        [&](model::content::Solid& s) { s.color = colour; });
}

void set_light_colour(Editor& editor, EditorHost& host, const LayerControl& light, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b) {
    const model::AnimColor colour = swatch_colour(r, g, b);
    edit_content<model::Light>(editor, host, UiRow::StepChangeLight, light, [&](model::Light& l) { l.color = colour; });
}

void set_light_kind(Editor& editor, EditorHost& host, const LayerControl& light, std::uint8_t segment) {
    // Too high a segment is held to the last kind: 9 becomes 3, Ambient.
    const model::LightKind kind = kLightSegments[std::min<std::size_t>(segment, kLightSegments.size() - 1)];
    edit_content<model::Light>(editor, host, UiRow::StepChangeLight, light, [&](model::Light& l) { l.kind = kind; });
}

std::uint8_t light_segment(model::LightKind kind) {
    const auto* at = std::find(kLightSegments.begin(), kLightSegments.end(), kind);
    // A kind missing from the list would give 4, one past the last segment.
    return static_cast<std::uint8_t>(at - kLightSegments.begin());
}

void set_camera_aim(Editor& editor, EditorHost& host, const LayerControl& camera, bool on) {
    edit_content<model::Camera>(editor, host, UiRow::StepChangeCamera, camera,
                                [&](model::Camera& c) { c.two_node = on; });
}

void set_camera_depth_of_field(Editor& editor, EditorHost& host, const LayerControl& camera, bool on) {
    edit_content<model::Camera>(editor, host, UiRow::StepChangeCamera, camera, [&](model::Camera& c) {
        c.depth_of_field = on;
        const double* aperture = c.aperture.constant();
        // With an aperture of 0 turned on as it is, the switch would have no opening to work with,
        // so a constant 0 becomes 20. Other constants, and apertures with no constant value, are
        // kept, and turning the switch off leaves the aperture alone.
        if (on && aperture && *aperture == 0.0) c.aperture = kDepthOfFieldAperture;
    });
}

void film_with_camera(Editor& editor, EditorHost& host, const LayerControl& camera) {
    edit_control_comp(editor, host, UiRow::StepChangeCamera, camera, [&](model::Comps&, model::Composition& comp) {
        // The layer is looked up here because edit_control_comp only finds the composition;
        // without this check a missing id could become the active camera.
        const std::size_t at = model::position_of(comp.layers, camera.layer);
        if (at == comp.layers.size()) return Refusal::NoLayer;
        // Not a camera: nothing changes, so no step is made.
        if (!std::holds_alternative<model::Camera>(comp.layers[at].content)) return Refusal::Done;
        comp.active_camera = camera.layer;
        return Refusal::Done;
    });
}

void clear_layer_parent(Editor& editor, EditorHost& host, const LayerControl& layer) {
    (void)change_control_layer(editor, host, ui_text(UiRow::StepFollow), layer, [](model::Layer& l) {
        // Clearing needs just the layer itself, whereas set_layer_parent has to hand over the
        // compositions.
        l.parent.reset();
        return Refusal::Done;
    });
}

void set_layer_parent(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint64_t target) {
    edit_control_comp(editor, host, UiRow::StepFollow, layer, [&](model::Comps& comps, model::Composition&) {
        // set_parent takes ids and does its own lookup, so the composition already found goes
        // unused; its part here is the NoComp refusal.
        return document::set_parent(comps, layer.comp, layer.layer, target);
    });
}

void set_expression_enabled(Editor& editor, EditorHost& host, const LayerControl& layer, std::string_view path,
                            animation::Kind kind, bool on) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepExpression), layer, [&](model::Comps& comps) {
        // EnableExpression carries only the switch, so no expression text is passed along.
        return document::set_property_expression(comps, layer.comp, layer.layer, path, kind,
                                                 document::EnableExpression{on});
    });
}

void set_comp_background(Editor& editor, EditorHost& host, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const model::Color colour = swatch_colour(r, g, b);
    (void)run_edit(editor, host, ui_text(UiRow::StepCompositionSettings),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       // There is no LayerControl to name a composition, so the one in view when
                       // the edit runs is taken.
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       comp->background = colour;
                       return document::clone_selection(session.selection);
                   });
}

void choose_expression_channel(Editor& editor, EditorHost& host, std::uint8_t segment) {
    editor.inspector_property =
        kExpressionChannels[std::min<std::size_t>(segment, kExpressionChannels.size() - 1)].path;
    // The pending input belongs to the channel just left, and must not be applied to the new one.
    editor.expression_input.reset();
    host.notify();
}

void set_preset_length(Editor& editor, EditorHost& host, double seconds) {
    // NaN and infinity are dropped without a notify, and the previous length stays.
    if (!std::isfinite(seconds)) return;
    editor.preset_duration = seconds;
    host.notify();
}

void choose_preset_movement(Editor& editor, EditorHost& host, std::uint8_t segment) {
    // Held to the three segments 0 to 2, so 7 is stored as 2.
    editor.preset_ease = std::min<std::uint8_t>(segment, 2);
    host.notify();
}

void choose_preset_group(Editor& editor, EditorHost& host, std::uint8_t segment) {
    editor.preset_category = std::min<std::uint8_t>(segment, 2);
    host.notify();
}

}  // namespace editor::commands
