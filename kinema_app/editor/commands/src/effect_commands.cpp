/*
 * Adds effects to layers and edits the effects they have. An effect picked from the list goes to
 * the selected layers, except the cut-out, which takes only footage and may have to wait for its
 * model. Work that can finish later, or that comes from a control, carries the session number and
 * composition id it was made for, so it does not land in whatever is on screen by then. The edits
 * run on a project copy, where a refusal drops the whole change.
 */
#include "editor/commands/effect_commands.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "document/editable_layer.hpp"
#include "document/layer_attachment_edits.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/card_edits.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/effect_defaults.hpp"
#include "editor/commands/layer_box_size.hpp"
#include "editor/commands/panel_tabs.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

// Those of `ids` that name picture or video layers of `comp`, in the same order.
std::vector<std::uint64_t> footage_layers(const model::Composition& comp, const std::vector<std::uint64_t>& ids) {
    std::vector<std::uint64_t> kept;
    const model::Layers& layers = comp.layers;
    for (const std::uint64_t id : ids) {
        const std::size_t l = model::position_of(layers, id);
        // position_of answers with the size of the list for an id that is not there, so layers
        // deleted since are skipped.
        if (l == layers.size()) continue;
        const model::ContentKind kind = model::content_kind(layers[l].content);
        if (kind == model::ContentKind::Image || kind == model::ContentKind::Video) kept.push_back(id);
    }
    return kept;
}

// Adds the entry's effect to `layers` of composition `comp_id` of the document numbered
// `session_number`. Each effect is built for the layer's drawn box while that composition
// is the one on screen, else for the composition's size. When done on the document on
// screen, its inspector shows the effects tab and its tour takes the step.
void add_effect_in(Editor& editor, EditorHost& host, const model::EffectEntry& entry,
                   const std::vector<std::uint64_t>& layers, std::uint32_t session_number, std::uint64_t comp_id) {
    const document::DocumentSession* live = current_session(editor);
    // Both the document and the composition must match, as drawn boxes exist only for the current
    // view. It is settled before the edit and reused afterwards.
    const bool on_screen = live && live->session_number == session_number && live->comp_in_view == comp_id;
    std::vector<document::LayerBox> boxes;
    // boxes[i] belongs to layers[i]. The list stays empty off screen, so it may be indexed only
    // when on_screen is set.
    if (on_screen)
        for (const std::uint64_t id : layers) boxes.push_back(layer_box(editor, id));
    const EditOutcome outcome = run_edit_in(
        editor, host, session_number, entry.name(),
        [&](model::Project& copy, const document::DocumentSession& s) -> Change {
            const std::size_t c = model::position_of(copy.comps, comp_id);
            if (c == copy.comps.size()) return refuse(Refusal::NoComp);
            // A 1920 by 1080 composition gives a box from (0, 0) to (1920, 1080).
            const document::LayerBox comp_frame{
                {0, 0}, {static_cast<double>(copy.comps[c].width), static_cast<double>(copy.comps[c].height)}};
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const document::LayerBox& box = on_screen ? boxes[i] : comp_frame;
                // One refusal ends the whole edit: if the second of three layers refuses, the
                // first does not get its effect either, since it was added only to the copy.
                const Refusal added = document::add_effect(copy.comps, comp_id, layers[i], effect_defaults(entry, box));
                if (added != Refusal::Done) return refuse(added);
            }
            return document::clone_selection(s.selection);
        });
    // A refused or unchanged edit, or one made off screen, leaves the inspector tab and the tour
    // as they were.
    if (outcome != EditOutcome::Done || !on_screen) return;
    editor.inspector_tab = kEffectsTab;
    document::advance_tour(editor.documents, host, "effect");
}

// The cut-out once the people model is on the machine: on the document and composition it
// was asked for, on those layers that are still footage there.
EditorStep cut_out_later(const model::EffectEntry& entry, std::vector<std::uint64_t> layers,
                         const document::DocumentSession& session) {
    // The step keeps a pointer to the entry, which must therefore outlive the wait; the caller
    // passes one from the catalogue. The document is kept by number, because a reference to the
    // session could dangle if it closed meanwhile.
    return [entry = &entry, layers = std::move(layers), number = session.session_number,
            comp_id = session.comp_in_view](Editor& editor, EditorHost& host) {
        const document::DocumentSession* asked = document::find_session(editor.documents, number);
        if (!asked) return;
        const model::Comps& comps = document::current_project(*asked).comps;
        const std::size_t c = model::position_of(comps, comp_id);
        // A composition gone since is refused by the edit.
        const std::vector<std::uint64_t> still = c == comps.size() ? layers : footage_layers(comps[c], layers);
        // If no footage is left among the layers, the step ends silently.
        if (!still.empty()) add_effect_in(editor, host, *entry, still, number, comp_id);
    };
}

// The effect row's edit on composition `comp_id` of the document numbered `session_number`.
void edit_effect_list_in(Editor& editor, EditorHost& host, std::uint32_t session_number, std::uint64_t comp_id,
                         std::uint64_t layer, std::size_t index, const document::EffectStackOp& change) {
    // Both ids come from the caller, so this works for a document or composition that is not in
    // view. The selection is handed back as it was.
    run_edit_in(editor, host, session_number, ui_text(UiRow::StepChangeEffect),
                [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                    const Refusal done = document::apply_effect_stack_op(copy.comps, comp_id, layer, index, change);
                    if (done != Refusal::Done) return refuse(done);
                    return document::clone_selection(s.selection);
                });
}

}  // namespace

void apply_effect_to_selection(Editor& editor, EditorHost& host, const model::EffectEntry& entry,
                               const std::vector<std::uint64_t>& layers) {
    if (const document::DocumentSession* live = current_session(editor))
        add_effect_in(editor, host, entry, layers, live->session_number, live->comp_in_view);
}

void add_effect_from_list(Editor& editor, EditorHost& host, std::string_view effect_id) {
    const auto entry = std::find_if(model::EFFECT_CATALOGUE.begin(), model::EFFECT_CATALOGUE.end(),
                                    [&](const model::EffectEntry& e) { return e.id == effect_id; });
    // An unknown id is ignored without a message.
    if (entry == model::EFFECT_CATALOGUE.end()) return;
    const std::vector<std::uint64_t> selected = document::selected_layer_ids(editor.documents);
    if (selected.empty()) return show_text_toast(host, UiRow::SelectALayerFirst);
    // Other effects go to the whole selection, whatever the layers contain. Only the cut-out goes
    // on to the footage filter below.
    if (entry->id != model::effects::Cutout::id) return apply_effect_to_selection(editor, host, *entry, selected);
    const model::Composition* comp = document::comp_in_view(editor.documents);
    std::vector<std::uint64_t> footage = comp ? footage_layers(*comp, selected) : std::vector<std::uint64_t>{};
    if (footage.empty()) return show_text_toast(host, UiRow::SelectCutoutLayer);
    // Waits only if the model is missing and the manager can supply it. Otherwise the effect is
    // added at once, even without the model. The session can be dereferenced because footage was
    // found in its composition.
    if (!host.model_installed("people") && host.model_manager_ready())
        return host.with_people_model(cut_out_later(*entry, std::move(footage), *current_session(editor)));
    // Selected layers that are not footage are left out quietly as long as at least one is.
    apply_effect_to_selection(editor, host, *entry, footage);
}

void toggle_effect(Editor& editor, EditorHost& host, std::uint64_t layer, std::size_t index) {
    edit_effect_list(editor, host, layer, index, {document::EffectStackOp::Code::Toggle, {}, false});
}

void edit_effect_list(Editor& editor, EditorHost& host, std::uint64_t layer, std::size_t index,
                      document::EffectStackOp change) {
    // Targets the document and composition current at the time of the call, and does nothing
    // without an open document.
    if (const document::DocumentSession* live = current_session(editor))
        edit_effect_list_in(editor, host, live->session_number, live->comp_in_view, layer, index, change);
}

void change_effect(Editor& editor, EditorHost& host, const EffectOption& option) {
    // The option names its own document and composition, so a change made through a control
    // reaches the effect it was built for even after the view has moved on.
    edit_effect_list_in(editor, host, option.session_number, option.comp, option.layer, option.index,
                        {document::EffectStackOp::Code::SetFlag, option.name, option.value});
}

// The box comes from the caller and is passed on to the reset. The edit targets the composition
// named by the control, and its outcome is deliberately dropped.
void reset_effect(Editor& editor, EditorHost& host, const LayerControl& layer, std::size_t index,
                  const document::LayerBox& box) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepChangeEffect), layer, [&](model::Comps& comps) {
        return cards::reset_effect(comps, layer.comp, layer.layer, index, box);
    });
}

}  // namespace editor::commands
