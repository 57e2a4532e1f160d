#include "editor/commands/layer_settings.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "document/layer_property_edits.hpp"
#include "editor/commands/layer_in_view_edit.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

constexpr double kMinSpeedPercent = 1;
constexpr double kMaxSpeedPercent = 10000;
constexpr double kMinStretch = 0.000001;

// A slider's pixel value: rounded half away from zero, at least 1, at most the largest
// 32-bit size; nothing for a value that is not a number.
std::optional<std::uint32_t> pixels_of(double value) {
    if (std::isnan(value)) return std::nullopt;
    const double rounded = std::round(value);
    constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
    if (rounded >= static_cast<double>(kMax)) return kMax;
    if (rounded < 1) return 1u;
    return static_cast<std::uint32_t>(rounded);
}

}  // namespace

void choose_matte(Editor& editor, EditorHost& host, std::uint64_t layer, std::optional<model::MatteMode> mode) {
    (void)run_edit(editor, host, ui_text(UiRow::StepStencil),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       const std::size_t at = model::position_of(comp->layers, layer);
                       if (at == comp->layers.size()) return refuse(Refusal::NoLayer);
                       std::optional<model::Matte> matte;
                       if (mode) {
                           if (at + 1 == comp->layers.size()) return refuse(Refusal::NoLayer);
                           matte = model::Matte{comp->layers[at + 1].id, *mode};
                       }
                       if (comp->layers[at].locked) return refuse(Refusal::Locked);
                       model::mut(comp->layers, at).matte = matte;
                       return live_selection(editor);
                   });
}

void choose_blend_mode(Editor& editor, EditorHost& host, std::uint64_t layer, model::BlendMode mode) {
    (void)edit_layer_in_view(editor, host, ui_text(UiRow::StepBlend), layer, WhenLocked::Refuse,
                             [mode](model::Layer& found) {
                                 found.blend = mode;
                                 return Refusal::Done;
                             });
}

void choose_label_colour(Editor& editor, EditorHost& host, std::uint64_t layer, model::LabelColor label) {
    (void)edit_layer_in_view(editor, host, ui_text(UiRow::StepLabel), layer, WhenLocked::Allow,
                             [label](model::Layer& found) {
                                 found.label = label;
                                 return Refusal::Done;
                             });
}

void set_play_backwards(Editor& editor, EditorHost& host, std::uint64_t layer, bool on) {
    (void)edit_layer_in_view(editor, host, ui_text(UiRow::StepPlayBackwards), layer, WhenLocked::Refuse,
                             [on](model::Layer& found) {
                                 found.reversed = on;
                                 return Refusal::Done;
                             });
}

void set_source_time(Editor& editor, EditorHost& host, std::uint64_t layer, bool on) {
    (void)run_edit(editor, host, ui_text(UiRow::StepSourceTime),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       const Refusal done = document::toggle_time_remap(copy.comps, session.comp_in_view, layer, on);
                       if (done != Refusal::Done) return refuse(done);
                       return live_selection(editor);
                   });
}

void scrub_layer_speed(Editor& editor, EditorHost& host, std::uint64_t layer, double percent) {
    (void)run_gesture_edit(editor, host, ui_text(UiRow::StepChangeSpeed),
                           [&](model::Project& copy, const document::DocumentSession& session) -> GestureChange {
                               if (!std::isfinite(percent) || percent < kMinSpeedPercent || percent > kMaxSpeedPercent)
                                   return refuse(Refusal::Invalid);
                               const document::EditableLayer found =
                                   layer_to_edit(copy, session, layer, WhenLocked::Refuse);
                               if (!found.layer) return refuse(found.refusal);
                               model::Layer& changed = *found.layer;
                               const double stretch = percent / 100;
                               const double q = stretch / std::max(changed.stretch, kMinStretch);
                               changed.out_point = changed.start + (changed.out_point - changed.start) * q;
                               changed.in_point = changed.start + (changed.in_point - changed.start) * q;
                               changed.stretch = stretch;
                               return {};
                           });
}

void scrub_solid_size(Editor& editor, EditorHost& host, std::uint64_t layer, SolidSide side, double value) {
    (void)run_gesture_edit(editor, host, ui_text(UiRow::StepSolidSize),
                           [&](model::Project& copy, const document::DocumentSession& session) -> GestureChange {
                               const std::optional<std::uint32_t> n = pixels_of(value);
                               if (!n) return refuse(Refusal::Invalid);
                               const bool width = side == SolidSide::Width;
                               const Refusal done = document::set_solid_size(copy.comps, session.comp_in_view, layer,
                                                                             width, *n, !width, *n);
                               if (done != Refusal::Done) return refuse(done);
                               return {};
                           });
}

void fit_solid_to_composition(Editor& editor, EditorHost& host, std::uint64_t layer) {
    (void)run_edit(editor, host, ui_text(UiRow::StepSolidSize),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       const model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::Nothing);
                       const Refusal done = document::set_solid_size(copy.comps, session.comp_in_view, layer, true,
                                                                     comp->width, true, comp->height);
                       if (done != Refusal::Done) return refuse(done);
                       return live_selection(editor);
                   });
}

}  // namespace editor::commands
