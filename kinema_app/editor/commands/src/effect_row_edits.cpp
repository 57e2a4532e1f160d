/*
 * Edits effects from their drawn rows, either as single steps or as scrubs that continue over
 * several calls. Both paths find the layer and then the effect in the working copy before they
 * change anything, so a control whose effect is gone gets a refusal. A scrub also updates the
 * caller's control after each success, because the next call finds the effect by comparing it with
 * that copy. The curve functions read and write a master curve as offsets from the straight line y
 * = x at fixed levels.
 */
#include "editor/commands/effect_row_edits.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "animation/animated_ops.hpp"
#include "animation/track.hpp"
#include "document/ops/model_gate.hpp"
#include "editor/commands/card_edits.hpp"
#include "editor/commands/new_key_settings.hpp"
#include "editor/commands/value_rows.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

// The cut-out's option that needs the subject model.
constexpr std::string_view kSubjectOption = "subject";

// `change(comps, at)` with the effect's place in the working copy, once its layer may be
// changed; Nothing when the effect is gone.
template <class F>
Refusal on_drawn_effect(model::Comps& comps, const EffectControl& effect, F&& change) {
    const document::EditableLayer found = control_layer(comps, effect.layer);
    // The layer's own refusal is passed on, so the reason it cannot be changed is not lost.
    if (!found.layer) return found.refusal;
    const std::optional<std::size_t> at = effect_position(*found.layer, effect);
    if (!at) return Refusal::Nothing;
    return std::forward<F>(change)(*found.layer, *at);
}

// One step "Change effect" on the effect's document: `change(comps, at)` on the working copy.
template <class F>
void change_drawn_effect(Editor& editor, EditorHost& host, const EffectControl& effect, F&& change) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepChangeEffect), effect.layer, [&](model::Comps& comps) {
        // The layer found is dropped here because these changes address it by composition and
        // layer id.
        return on_drawn_effect(comps, effect, [&](model::Layer&, std::size_t at) { return change(comps, at); });
    });
}

// A gesture step `label`; on success `effect` names the effect as the change left it.
template <class F>
void scrub_effect(Editor& editor, EditorHost& host, UiRow label, EffectControl& effect, F&& change) {
    std::optional<EffectControl> changed;
    const EditOutcome outcome =
        scrub_control_comps(editor, host, ui_text(label), effect.layer, [&](model::Comps& comps) {
            return on_drawn_effect(comps, effect, [&](model::Layer& layer, std::size_t at) {
                const Refusal done = change(layer, at);
                // Taken after the change, so the copy holds the new values. With the old copy, the
                // next scrub call would no longer match the effect by value.
                if (done == Refusal::Done) changed = EffectControl{effect.layer, at, layer.effects[at], effect.unique};
                return done;
            });
        });
    // The control moves on only when the whole step succeeded; after a refusal it still names the
    // effect as it was.
    if (outcome == EditOutcome::Done && changed) effect = std::move(*changed);
}

// The curve with its point at `level` lifted by `offset`, added when missing.
animation::PointList lifted(animation::PointList curve, std::size_t level, double offset) {
    // `level` must be below the number of levels; set_curve_level checks that before it gets here.
    const double x = kCurveLevels[level];
    // The offset is limited first and the result second: for x = 0.75, an offset of 0.8 becomes
    // 0.5, and 1.25 is then held at 1.
    const double y = std::clamp(x + std::clamp(offset, -0.5, 0.5), 0.0, 1.0);
    std::vector<animation::Vec2>& points = curve.points;
    // Positions are compared with a tolerance, so a point that differs only by rounding is changed
    // instead of doubled.
    const auto at =
        std::find_if(points.begin(), points.end(), [x](const animation::Vec2& p) { return std::abs(p.x - x) <= 1e-6; });
    if (at != points.end()) {
        at->y = y;
        return curve;
    }
    // Inserting before the first point further right keeps points in order of x; with none further
    // right, the new point goes last.
    const auto after = std::find_if(points.begin(), points.end(), [x](const animation::Vec2& p) { return p.x > x; });
    points.insert(after, animation::Vec2{x, y});
    return curve;
}

// The curve lifted at time 0: a constant replaced, a keyed curve changed in its key at 0,
// which is added when missing. Invalid when the keys do not build a track; Nothing for
// separate parts, which a curve never has.
Refusal lift_curve(model::AnimCurve& curve, std::size_t level, double offset) {
    if (const animation::PointList* constant = curve.constant()) {
        curve = lifted(*constant, level, offset);
        return Refusal::Done;
    }
    const animation::Track<animation::PointList>* track = curve.track();
    if (!track) return Refusal::Nothing;
    // A copy, because the track hands out its keys for reading only.
    std::vector<animation::Key<animation::PointList>> keys = track->keys();
    const auto at0 = std::find_if(keys.begin(), keys.end(), [](const auto& k) { return std::abs(k.time) < 1e-6; });
    // An existing key keeps its time and interpolation. A missing one starts from the curve's
    // shape at the start, so only the lifted level differs from it.
    if (at0 != keys.end()) at0->value = lifted(at0->value, level, offset);
    else
        keys.push_back(animation::key_at(0.0, lifted(animation::points_at_start(curve), level, offset),
                                         animation::Interp::Linear));
    auto rebuilt = animation::track_from_keys(std::move(keys));
    if (!rebuilt) return Refusal::Invalid;
    // The new track was built from keys alone, so the settings that belong to the whole track are
    // carried over by hand; without this a lift would drop loops and wiggle.
    rebuilt->set_spatial(track->spatial());
    rebuilt->loop_in = track->loop_in;
    rebuilt->loop_out = track->loop_out;
    rebuilt->wiggle = track->wiggle;
    // This must come last: `track` points into `curve`, and the assignment replaces what it points
    // to.
    curve = model::AnimCurve(std::move(*rebuilt));
    return Refusal::Done;
}

}  // namespace

void edit_drawn_effect(Editor& editor, EditorHost& host, const EffectControl& effect,
                       const document::EffectStackOp& change) {
    change_drawn_effect(editor, host, effect, [&](model::Comps& comps, std::size_t at) {
        return document::apply_effect_stack_op(comps, effect.layer.comp, effect.layer.layer, at, change);
    });
}

void reset_drawn_effect(Editor& editor, EditorHost& host, const EffectControl& effect, const document::LayerBox& box) {
    change_drawn_effect(editor, host, effect, [&](model::Comps& comps, std::size_t at) {
        return cards::reset_effect(comps, effect.layer.comp, effect.layer.layer, at, box);
    });
}

void set_drawn_effect_option(Editor& editor, EditorHost& host, const EffectControl& effect, const std::string& key,
                             bool on) {
    const document::EffectStackOp change{document::EffectStackOp::Code::SetFlag, key, on};
    // Only switching the subject option on for a cut-out can need the model, and only when it is
    // not installed while the model manager is ready. In every other case the flag is set at once.
    const bool needs_subject = on && key == kSubjectOption &&
                               std::holds_alternative<model::effects::Cutout>(effect.drawn.effect) &&
                               !host.model_installed(document::kSubjectModel) && host.model_manager_ready();
    if (!needs_subject) return edit_drawn_effect(editor, host, effect, change);
    // The effect and the change are captured by value, so the callback does not depend on this
    // call's arguments, and it uses the editor and host it is handed.
    host.with_subject_model([effect, change](Editor& e, EditorHost& h) { edit_drawn_effect(e, h, effect, change); });
}

std::string effect_param_path(std::size_t index, std::string_view key) {
    return fmt::format("/effects/{}/{}", index, key);
}

void scrub_effect_value(Editor& editor, EditorHost& host, EffectControl& effect, const std::string& key,
                        animation::Kind kind, document::ValueUnit unit, std::size_t component, double shown) {
    const animation::Interp code = new_key_interp(host.default_ease());
    scrub_effect(editor, host, UiRow::StepChange, effect, [&](model::Layer& layer, std::size_t at) {
        // The effect's document is the current one here.
        const double t = current_session(editor)->playhead - layer.start;
        // The path is built from the position just found, since the effect may have moved in the
        // stack since it was drawn.
        const ValueRow row{effect.layer, effect_param_path(at, key), kind, false, component, unit};
        return set_row_value(layer, row, shown, code, t);
    });
}

double curve_level_offset(const animation::PointList& curve, std::size_t level) {
    if (level >= std::size(kCurveLevels)) return 0.0;
    const double x = kCurveLevels[level];
    // The reverse of a lift: a point at (0.5, 0.7) reads as 0.2. A level without its own point
    // reads as 0, whatever the curve does between its neighbours.
    for (const animation::Vec2& p : curve.points)
        if (std::abs(p.x - x) <= 1e-6) return p.y - x;
    return 0.0;
}

void set_curve_level(Editor& editor, EditorHost& host, EffectControl& effect, std::size_t level, double offset) {
    scrub_effect(editor, host, UiRow::StepChangeEffect, effect, [&](model::Layer& layer, std::size_t at) {
        auto* curves = std::get_if<model::effects::Curves>(&layer.effects[at].effect);
        // The level is checked here because `lifted` indexes the table with it directly.
        if (!curves || level >= std::size(kCurveLevels)) return Refusal::Nothing;
        // Clamping would let a NaN through, and it would end up in the curve.
        if (!std::isfinite(offset)) return Refusal::Invalid;
        return lift_curve(curves->master, level, offset);
    });
}

}  // namespace editor::commands
