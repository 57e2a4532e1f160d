/*
 * Changes one setting of the layer a LayerControl names, as a labelled step. Simple fields go
 * through change_control_layer, which hands the lambda that layer; edits that need a neighbouring
 * layer, the composition or a document function get the whole composition list from
 * change_control_comps. Speed and solid size use the scrub variant. Every lambda answers a
 * Refusal, and those that write fields directly finish their checks before the first write.
 */
#include "editor/commands/layer_settings.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "document/layer_property_edits.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

constexpr double kMinSpeedPercent = 1;
constexpr double kMaxSpeedPercent = 10000;
// Floor for the old stretch used as a divisor, so a layer with stretch 0 does not cause a division
// by zero.
constexpr double kMinStretch = 0.000001;

// A slider's pixel value: rounded half away from zero, at least 1, at most the largest
// 32-bit size; nothing for a value that is not a number.
std::optional<std::uint32_t> pixels_of(double value) {
    // Must come first: every comparison with NaN is false, so it would slip past both limits and
    // reach the cast.
    if (std::isnan(value)) return std::nullopt;
    const double rounded = std::round(value);
    constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
    // Tested before the cast, because converting a double outside the integer's range is
    // undefined. Positive infinity ends here too.
    if (rounded >= static_cast<double>(kMax)) return kMax;
    // Takes zero, negative values and minus infinity: 0.4 rounds to 0 and becomes 1, while 2.5
    // rounds to 3 and passes.
    if (rounded < 1) return 1u;
    return static_cast<std::uint32_t>(rounded);
}

}  // namespace

void choose_matte(Editor& editor, EditorHost& host, const LayerControl& layer, std::optional<model::MatteMode> mode) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepStencil), layer, [&](model::Comps& comps) {
        model::Composition* comp = model::find_comp_mut(comps, layer.comp);
        if (!comp) return Refusal::NoComp;
        const std::size_t at = model::position_of(comp->layers, layer.layer);
        if (at == comp->layers.size()) return Refusal::NoLayer;
        // Stays empty when no mode is given, and storing it then removes the layer's matte.
        std::optional<model::Matte> matte;
        if (mode) {
            // The matte is the layer right after this one in the list, so the last layer has none
            // to use: of three layers, index 2 is refused and index 1 takes index 2.
            if (at + 1 == comp->layers.size()) return Refusal::NoLayer;
            matte = model::Matte{comp->layers[at + 1].id, *mode};
        }
        // This lambda receives all compositions rather than a checked layer, so it tests the lock
        // itself before asking for write access.
        if (comp->layers[at].locked) return Refusal::Locked;
        model::mut(comp->layers, at).matte = matte;
        return Refusal::Done;
    });
}

void choose_blend_mode(Editor& editor, EditorHost& host, const LayerControl& layer, model::BlendMode mode) {
    (void)change_control_layer(editor, host, ui_text(UiRow::StepBlend), layer, [mode](model::Layer& found) {
        found.blend = mode;
        return Refusal::Done;
    });
}

// A locked layer accepts a new label, unlike a new blend mode, which leaves the locked argument at
// its default.
void choose_label_colour(Editor& editor, EditorHost& host, const LayerControl& layer, model::LabelColor label) {
    (void)change_control_layer(
        editor, host, ui_text(UiRow::StepLabel), layer,
        [label](model::Layer& found) {
            found.label = label;
            return Refusal::Done;
        },
        WhenLocked::Allow);
}

// Stores the given value, so repeating the call changes nothing further; time_reverse flips the
// flag instead.
void set_play_backwards(Editor& editor, EditorHost& host, const LayerControl& layer, bool on) {
    (void)change_control_layer(editor, host, ui_text(UiRow::StepPlayBackwards), layer, [on](model::Layer& found) {
        found.reversed = on;
        return Refusal::Done;
    });
}

void set_source_time(Editor& editor, EditorHost& host, const LayerControl& layer, bool on) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepSourceTime), layer, [&](model::Comps& comps) {
        return document::toggle_time_remap(comps, layer.comp, layer.layer, on);
    });
}

void scrub_layer_speed(Editor& editor, EditorHost& host, const LayerControl& layer, double percent) {
    (void)scrub_control_comps(editor, host, ui_text(UiRow::StepChangeSpeed), layer, [&](model::Comps& comps) {
        // Out-of-range speeds are refused, not clamped. The finite test is needed for NaN, which
        // would pass both comparisons.
        if (!std::isfinite(percent) || percent < kMinSpeedPercent || percent > kMaxSpeedPercent)
            return Refusal::Invalid;
        const document::EditableLayer found = control_layer(comps, layer);
        if (!found.layer) return found.refusal;
        model::Layer& changed = *found.layer;
        const double stretch = percent / 100;
        // Ratio of new to old stretch, by which the in and out points move away from or towards
        // the fixed start. With start 2, in 3, out 6 and stretch 1, 200 percent gives q = 2, so in
        // becomes 4 and out 10.
        const double q = stretch / std::max(changed.stretch, kMinStretch);
        changed.out_point = changed.start + (changed.out_point - changed.start) * q;
        changed.in_point = changed.start + (changed.in_point - changed.start) * q;
        // Written last, since q is computed from the old stretch.
        changed.stretch = stretch;
        return Refusal::Done;
    });
}

void scrub_solid_size(Editor& editor, EditorHost& host, const LayerControl& layer, SolidSide side, double value) {
    (void)scrub_control_comps(editor, host, ui_text(UiRow::StepSolidSize), layer, [&](model::Comps& comps) {
        const std::optional<std::uint32_t> n = pixels_of(value);
        if (!n) return Refusal::Invalid;
        const bool width = side == SolidSide::Width;
        // Both sides receive the same number, but exactly one of the two flags is true, so only
        // the chosen side is meant to change.
        return document::set_solid_size(comps, layer.comp, layer.layer, width, *n, !width, *n);
    });
}

void fit_solid_to_composition(Editor& editor, EditorHost& host, const LayerControl& layer) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepSolidSize), layer, [&](model::Comps& comps) {
        const std::size_t c = model::position_of(comps, layer.comp);
        if (c == comps.size()) return Refusal::NoComp;
        // The size is copied out before the call, which receives the same composition list for
        // writing.
        const std::uint32_t w = comps[c].width;
        const std::uint32_t h = comps[c].height;
        return document::set_solid_size(comps, layer.comp, layer.layer, true, w, true, h);
    });
}

}  // namespace editor::commands
