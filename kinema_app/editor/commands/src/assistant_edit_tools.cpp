/*
 * Carries out the assistant's changes to a project: new layers, new text, a keyframe, an animation
 * preset. Each tool hands a change to run_tool_edit, which checks that the call's document is
 * still the current one, runs the change on a copy and answers the call. The two adding tools go
 * through add_tool_layer, which shares the steps of placing, numbering and selecting. A change
 * returns its selection and its success text together, and the text is sent once the edit is known
 * to be done.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "animation/key_ops.hpp"
#include "assistant_call_document.hpp"
#include "document/editable_layer.hpp"
#include "document/history/live_selection.hpp"
#include "document/layer_builders.hpp"
#include "document/presets/animation_preset.hpp"
#include "document/property_rows.hpp"
#include "document/shape_builder.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/assistant_tools.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "editor/commands/new_key_settings.hpp"
#include "model/edit_access.hpp"
#include "model/new_layer.hpp"
#include "model/ui_rows.hpp"
#include "platform/placeholders.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

// What an assistant's change answers: the selection after it and the success text.
struct ToolEdit {
    document::Selection selection;
    std::string answer;
};
using ToolChange = tl::expected<ToolEdit, std::string>;

// `change(copy, session, composition)` on a copy of the call's document with the call's
// composition, committed as "AI: {step}"; the call hears the change's answer when a step
// was made, else "Nothing changed.". Only the current document is changed: when another
// is shown now, only the call is told.
template <class F>
void run_tool_edit(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for, const PendingCall& call,
                   std::string_view step, F&& change) {
    // call_document has already answered the call when it returns null, so returning here must not
    // answer again. A non-null result also proves that asked_for holds a value, which the change
    // below relies on.
    const document::DocumentSession* session = call_document(editor, asked_for, call);
    if (!session) return;
    std::string answer;
    // The label is put together at run time, so the edit is given the string itself to own rather
    // than a view of it.
    std::string label = platform::fill_placeholders(ui_text(UiRow::AiStep), {{"step", std::string(step)}});
    const EditOutcome outcome =
        run_owned_label_edit_in(editor, host, session->session_number, std::move(label),
                                [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                                    ToolChange changed = change(copy, s, asked_for->comp);
                                    // The reason goes to the edit as its error; the assistant
                                    // hears the fixed sentence below instead.
                                    if (!changed) return tl::unexpected(std::move(changed.error()));
                                    // The answer is kept outside the change because an edit can
                                    // still end without a step after the change succeeded; it is
                                    // sent only for the outcome Done.
                                    answer = std::move(changed->answer);
                                    return std::move(changed->selection);
                                });
    if (outcome == EditOutcome::Done) {
        call(std::move(answer));
    } else {
        answer_failure(call, std::string(kNothingChanged));
    }
}

// Puts the layer `build(composition)` answers on top of the call's composition with the
// next id, selected alone while that composition is in view; `answer` is filled with the
// new id. A refusal of `build` refuses the edit.
template <class Build>
void add_tool_layer(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for, const PendingCall& call,
                    UiRow step, std::string_view answer, Build build) {
    run_tool_edit(
        editor, host, asked_for, call, ui_text(step),
        [&](model::Project& copy, const document::DocumentSession& s, std::uint64_t comp_id) -> ToolChange {
            model::Composition* comp = model::find_comp_mut(copy.comps, comp_id);
            if (!comp) return refuse(Refusal::NoComp);
            // The builder sees the composition as const: it can read its size or settings but
            // leaves adding the layer to add_on_top.
            tl::expected<model::Layer, Refusal> layer = build(std::as_const(*comp));
            if (!layer) return refuse(layer.error());
            // The id exists only after the layer is added, which is why the answer is formatted
            // last. No id means the layer could not be added, and the edit is refused.
            const std::optional<std::uint64_t> id = add_on_top(*comp, std::move(*layer));
            if (!id) return refuse(Refusal::Invalid);
            // The answer is a parameter, so fmt checks it at run time rather than while compiling;
            // it needs one placeholder for the id, as in "Layer added with id 7."
            return ToolEdit{document::selection_after_adding(s, comp_id, *id), fmt::format(fmt::runtime(answer), *id)};
        });
}

// Builds the layer for a kind's name. The colour matters to solids and shapes alone; the other
// kinds ignore it.
model::Layer layer_of_kind(const model::Composition& comp, const AddLayerArguments& arguments) {
    const std::string& kind = arguments.kind;
    if (kind == "null") return document::new_null_layer(comp);
    if (kind == "solid") return document::new_solid_layer(comp, arguments.color);
    if (kind == "camera") return document::new_camera_layer(comp);
    if (kind == "adjustment") return document::new_adjustment_layer(comp);
    // The light is what remains when no name matches, so a further kind needs its own test above
    // this line.
    if (kind != "shape") return document::new_light_layer(comp);
    return document::new_centred_shape_layer(comp, document::ShapeKind::Rectangle, arguments.color,
                                             std::string(ui_text(UiRow::ShapeRectangle)));
}

}  // namespace

void run_add_layer_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for,
                        const PendingCall& call, const AddLayerArguments& arguments) {
    add_tool_layer(editor, host, asked_for, call, UiRow::StepAddLayer, "Layer added with id {}.",
                   [&](const model::Composition& comp) -> tl::expected<model::Layer, Refusal> {
                       model::Layer layer = layer_of_kind(comp, arguments);
                       // The builder has already given the layer a name; it stays unless the call
                       // brings its own.
                       if (arguments.name) layer.name = *arguments.name;
                       return layer;
                   });
}

void run_add_text_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for,
                       const PendingCall& call, const AddTextArguments& arguments) {
    add_tool_layer(editor, host, asked_for, call, UiRow::StepNewText, "Text added with id {}.",
                   [&](const model::Composition& comp) -> tl::expected<model::Layer, Refusal> {
                       // An infinite size or coordinate, or one that is not a number, is refused
                       // before a layer is built, so it cannot reach the project.
                       if (!std::isfinite(arguments.size) || !std::isfinite(arguments.x) || !std::isfinite(arguments.y))
                           return tl::unexpected(Refusal::Invalid);
                       model::Layer layer = document::new_text_layer(comp, arguments.text, "Helvetica Neue");
                       // Replaces the builder's whole transform, not just its position.
                       layer.transform = model::transform_at(arguments.x, arguments.y);
                       // The layer's content is a variant, so the text part has to be asked for
                       // before its size and fill can be set.
                       if (auto* text = std::get_if<model::TextLayer>(&layer.content)) {
                           text->style.size = arguments.size;
                           text->fill = arguments.color;
                       }
                       return layer;
                   });
}

// Sets the value of one property at one time. The layer and the property row are both found in the
// copy first, and a miss refuses the edit before anything is written.
void run_set_keyframe_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for,
                           const PendingCall& call, const SetKeyframeArguments& arguments) {
    run_tool_edit(editor, host, asked_for, call, ui_text(UiRow::StepKeyframe),
                  [&](model::Project& copy, const document::DocumentSession& s, std::uint64_t comp_id) -> ToolChange {
                      const document::EditableLayer found =
                          document::find_editable_layer(copy.comps, comp_id, arguments.layer);
                      if (!found.layer) return refuse(found.refusal);
                      // Only a property the layer lists may change: no other place in its form.
                      const std::vector<document::PropertyRow> rows = document::list_layer_properties(*found.layer);
                      // Path and kind must both match, so a path given with the wrong kind finds
                      // no row.
                      const auto row = std::find_if(rows.begin(), rows.end(), [&](const document::PropertyRow& r) {
                          return r.path == arguments.path && r.kind == arguments.kind;
                      });
                      if (row == rows.end()) return refuse(Refusal::Nothing);
                      const bool spatial = spatial_path(arguments.path);
                      // The call gives composition time and keys are kept in layer time: 4 s on a
                      // layer that starts at 1.5 s becomes 2.5 s.
                      const double t = arguments.time - found.layer->start;
                      const Refusal set = document::edit_layer_property(
                          *found.layer, row->path, row->kind, row->prop,
                          [&](animation::Param& param, std::optional<animation::Expression>&) {
                              const std::unique_ptr<animation::KeyOps> ops = animation::param_key_ops(param);
                              // The key is made first and then given its value: set_from_parts
                              // works at the same time t, where add_key has just put a key. If
                              // adding is refused, the value is not tried.
                              const Refusal added = ops->add_key(arguments.ease, spatial, t);
                              if (added != Refusal::Done) return added;
                              return ops->set_from_parts(arguments.value, arguments.ease, t);
                          });
                      if (set != Refusal::Done) return refuse(set);
                      // Nothing is added or removed among the layers, so the selection is carried
                      // over as it was.
                      return ToolEdit{document::clone_selection(s.selection), "Keyframe set."};
                  });
}

// Applies an animation preset to one layer, with the preset's own label as the step's name. The
// movement is fixed to Smooth, as the call has no argument for it.
void run_apply_preset_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for,
                           const PendingCall& call, const ApplyPresetArguments& arguments) {
    run_tool_edit(editor, host, asked_for, call, ai_preset_label(arguments.preset),
                  [&](model::Project& copy, const document::DocumentSession& s, std::uint64_t comp_id) -> ToolChange {
                      const document::EditableLayer found =
                          document::find_editable_layer(copy.comps, comp_id, arguments.layer);
                      if (!found.layer) return refuse(found.refusal);
                      // The index needs no check: a layer was just found in the composition with
                      // this id, so position_of finds the composition too.
                      const model::Composition& comp = copy.comps[model::position_of(copy.comps, comp_id)];
                      // The composition's size goes along as floating-point numbers, and the start
                      // and duration are handed over as the call gave them, without the layer's
                      // start taken off here.
                      const Refusal applied = document::apply_animation_preset(
                          *found.layer, static_cast<document::AnimationPreset>(arguments.preset),
                          document::PresetMovement::Smooth, arguments.start, arguments.duration,
                          static_cast<double>(comp.width), static_cast<double>(comp.height));
                      if (applied != Refusal::Done) return refuse(applied);
                      return ToolEdit{document::clone_selection(s.selection), "Animation applied."};
                  });
}

}  // namespace editor::commands
