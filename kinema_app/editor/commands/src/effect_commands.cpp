#include "editor/commands/effect_commands.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "document/editable_layer.hpp"
#include "document/layer_attachment_edits.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/layer_box_size.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

constexpr std::uint8_t kEffectsTab = 2;


// Those of `ids` that name picture or video layers of the current document's composition
// in view, in the same order.
std::vector<std::uint64_t> footage_layers(const Editor& editor, const std::vector<std::uint64_t>& ids) {
    std::vector<std::uint64_t> kept;
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp) return kept;
    const model::Layers& layers = comp->layers;
    for (const std::uint64_t id : ids) {
        const std::size_t l = model::position_of(layers, id);
        if (l == layers.size()) continue;
        const model::ContentKind kind = model::content_kind(layers[l].content);
        if (kind == model::ContentKind::Image || kind == model::ContentKind::Video) kept.push_back(id);
    }
    return kept;
}

// The cut-out once the people model is on the machine: only while the same document still
// shows the same composition, and only on the layers that are still footage.
EditorStep cut_out_later(const model::EffectEntry& entry, std::vector<std::uint64_t> layers,
                         const document::DocumentSession& session) {
    return [entry = &entry, layers = std::move(layers), number = session.session_number,
            comp = session.comp_in_view](Editor& editor, EditorHost& host) {
        const document::DocumentSession* now = document::current_session(editor.documents);
        if (!now || now->session_number != number || now->comp_in_view != comp) return;
        const std::vector<std::uint64_t> still = footage_layers(editor, layers);
        if (!still.empty()) apply_effect_to_selection(editor, host, *entry, still);
    };
}

}  // namespace

void apply_effect_to_selection(Editor& editor, EditorHost& host, const model::EffectEntry& entry,
                               const std::vector<std::uint64_t>& layers) {
    std::vector<std::pair<double, double>> boxes;
    for (const std::uint64_t id : layers) boxes.push_back(layer_box_size(editor, id));
    const EditOutcome outcome =
        run_edit(editor, host, entry.name(), [&](model::Project& copy, const document::DocumentSession& s) -> Change {
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const Refusal added = document::add_effect(copy.comps, s.comp_in_view, layers[i],
                                                           entry.make_default(boxes[i].first, boxes[i].second));
                if (added != Refusal::Done) return refuse(added);
            }
            return live_selection(editor);
        });
    if (outcome != EditOutcome::Done) return;
    editor.inspector_tab = kEffectsTab;
    document::advance_tour(editor.documents, host, "effect");
}

void add_effect_from_list(Editor& editor, EditorHost& host, std::string_view effect_id) {
    const auto entry = std::find_if(model::EFFECT_CATALOGUE.begin(), model::EFFECT_CATALOGUE.end(),
                                    [&](const model::EffectEntry& e) { return e.id == effect_id; });
    if (entry == model::EFFECT_CATALOGUE.end()) return;
    const std::vector<std::uint64_t> selected = document::selected_layer_ids(editor.documents);
    if (selected.empty()) return show_text_toast(host, UiRow::SelectALayerFirst);
    if (entry->id != model::effects::Cutout::id) return apply_effect_to_selection(editor, host, *entry, selected);
    std::vector<std::uint64_t> footage = footage_layers(editor, selected);
    if (footage.empty()) return show_text_toast(host, UiRow::SelectCutoutLayer);
    if (!host.model_installed("people") && host.model_manager_ready())
        return host.with_people_model(cut_out_later(*entry, std::move(footage), *current_session(editor)));
    apply_effect_to_selection(editor, host, *entry, footage);
}

void toggle_effect(Editor& editor, EditorHost& host, std::uint64_t layer, std::size_t index) {
    edit_effect_list(editor, host, layer, index, {document::EffectStackOp::Code::Toggle, {}, false});
}

void edit_effect_list(Editor& editor, EditorHost& host, std::uint64_t layer, std::size_t index,
                      document::EffectStackOp change) {
    run_edit(editor, host, ui_text(UiRow::StepChangeEffect),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 const Refusal done = document::apply_effect_stack_op(copy.comps, s.comp_in_view, layer, index, change);
                 if (done != Refusal::Done) return refuse(done);
                 return live_selection(editor);
             });
}

void change_effect(Editor& editor, EditorHost& host, const EffectOption& option) {
    edit_effect_list(editor, host, option.layer, option.index,
                {document::EffectStackOp::Code::SetFlag, option.name, option.value});
}

void reset_effect(Editor& editor, EditorHost& host, std::uint64_t layer, std::size_t index, double width,
                  double height) {
    run_edit(editor, host, ui_text(UiRow::StepChangeEffect),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 const document::EditableLayer found = document::find_editable_layer(copy.comps, s.comp_in_view, layer);
                 if (!found.layer) return refuse(found.refusal);
                 std::vector<model::EffectNode>& effects = found.layer->effects;
                 if (index >= effects.size()) return refuse(Refusal::Nothing);
                 const model::EffectEntry* entry = model::find_effect_entry(effects[index].effect);
                 if (!entry) return refuse(Refusal::Nothing);
                 effects[index].effect = entry->make_default(width, height);
                 return live_selection(editor);
             });
}

}  // namespace editor::commands
