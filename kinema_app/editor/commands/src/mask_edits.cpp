#include "editor/commands/mask_edits.hpp"

#include <cstddef>
#include <optional>
#include <utility>
#include <variant>

#include "document/history/live_selection.hpp"
#include "document/layer_attachment_edits.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/card_edits.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

// Hands mask `mask` of the layer to `change(layer, mask, selection, session)` as one
// "Change mask" step; `selection` is the document's own, kept unless the change alters it.
// The change answers a Refusal: anything but Done refuses the step.
template <class F>
void edit_mask(Editor& editor, EditorHost& host, const LayerControl& control, std::uint32_t mask, F change) {
    (void)edit_control_layer(editor, host, ui_text(model::UiRow::StepChangeMask), control,
                             [&](model::Layer& found, const document::DocumentSession& session) -> Change {
                                 if (mask >= found.masks.size()) return refuse(Refusal::Nothing);
                                 document::Selection selection = document::clone_selection(session.selection);
                                 const Refusal changed = change(found, mask, selection, session);
                                 if (changed != Refusal::Done) return refuse(changed);
                                 return selection;
                             });
}

// A text that followed the removed mask follows no path; one that followed a later mask
// follows it at its new index.
void follow_removed_mask(model::Layer& layer, std::uint32_t removed) {
    auto* text = std::get_if<model::TextLayer>(&layer.content);
    if (!text || !text->path) return;
    if (text->path->mask == removed) {
        text->path.reset();
    } else if (text->path->mask > removed) {
        --text->path->mask;
    }
}

// A text that followed a mask after the one copied follows it to its new index.
void follow_inserted_mask(model::Layer& layer, std::uint32_t before) {
    auto* text = std::get_if<model::TextLayer>(&layer.content);
    if (text && text->path && text->path->mask > before) ++text->path->mask;
}

// A focus on the removed mask of that layer goes; one on a later mask follows it to its
// new index.
void focus_after_removed_mask(std::optional<document::MaskFocus>& focus, std::uint64_t layer, std::uint32_t removed) {
    if (!focus || focus->layer != layer) return;
    if (focus->mask == removed) {
        focus.reset();
    } else if (focus->mask > removed) {
        --focus->mask;
    }
}

}  // namespace

void choose_mask_mode(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask,
                      model::MaskMode mode) {
    edit_mask(editor, host, layer, mask,
              [mode](model::Layer& found, std::size_t i, document::Selection&, const document::DocumentSession&) {
                  found.masks[i].mode = mode;
                  return Refusal::Done;
              });
}

void set_mask_inverted(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask, bool inverted) {
    (void)change_control_comps(editor, host, ui_text(model::UiRow::StepChangeMask), layer, [&](model::Comps& comps) {
        return cards::set_mask_inverted(comps, layer.comp, layer.layer, mask, !inverted);
    });
}

void duplicate_mask(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask) {
    edit_mask(editor, host, layer, mask,
              [&](model::Layer& found, std::size_t i, document::Selection& selection,
                  const document::DocumentSession& session) {
                  if (found.masks.size() >= document::kMaxLayerMasks) return Refusal::Nothing;
                  model::Mask copy = found.masks[i];
                  found.masks.insert(found.masks.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(copy));
                  follow_inserted_mask(found, mask);
                  if (!in_view(session, layer)) return Refusal::Done;
                  auto& focus = selection.focus;
                  if (focus && focus->layer == layer.layer && focus->mask > mask) ++focus->mask;
                  document::keys_after_inserted_entry(selection.keys, layer.layer, "/masks", mask);
                  return Refusal::Done;
              });
}

void delete_mask(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask) {
    edit_mask(editor, host, layer, mask,
              [&](model::Layer& found, std::size_t i, document::Selection& selection,
                  const document::DocumentSession& session) {
                  found.masks.erase(found.masks.begin() + static_cast<std::ptrdiff_t>(i));
                  follow_removed_mask(found, mask);
                  if (!in_view(session, layer)) return Refusal::Done;
                  focus_after_removed_mask(selection.focus, layer.layer, mask);
                  document::keys_after_removed_entry(selection.keys, layer.layer, "/masks", mask);
                  return Refusal::Done;
              });
}

void toggle_mask_edit_points(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask,
                             bool focused) {
    const document::DocumentSession* live = current_session(editor);
    if (!live || !in_view(*live, layer)) return;
    document::Selection selection = live_selection(editor);
    if (focused) {
        selection.focus.reset();
    } else {
        selection.focus = document::MaskFocus{layer.layer, mask};
    }
    selection.shape_item.reset();
    document::set_selection(editor.documents, host, std::move(selection));
}

}  // namespace editor::commands
