#include "editor/commands/mask_edits.hpp"

#include <cstddef>
#include <variant>

#include "document/sessions/session_view.hpp"
#include "editor/commands/layer_in_view_edit.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

// Hands mask `mask` of the layer to `change(layer, mask)` as one "Change mask" step.
template <class F>
void edit_mask(Editor& editor, EditorHost& host, std::uint64_t layer, std::uint32_t mask, F change) {
    (void)edit_layer_in_view(editor, host, ui_text(model::UiRow::StepChangeMask), layer, WhenLocked::Refuse,
                             [&](model::Layer& found) {
                                 if (mask >= found.masks.size()) return Refusal::Nothing;
                                 change(found, mask);
                                 return Refusal::Done;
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

}  // namespace

void choose_mask_mode(Editor& editor, EditorHost& host, std::uint64_t layer, std::uint32_t mask, model::MaskMode mode) {
    edit_mask(editor, host, layer, mask, [mode](model::Layer& found, std::size_t i) { found.masks[i].mode = mode; });
}

void set_mask_inverted(Editor& editor, EditorHost& host, std::uint64_t layer, std::uint32_t mask, bool inverted) {
    edit_mask(editor, host, layer, mask,
              [inverted](model::Layer& found, std::size_t i) { found.masks[i].inverted = inverted; });
}

void delete_mask(Editor& editor, EditorHost& host, std::uint64_t layer, std::uint32_t mask) {
    edit_mask(editor, host, layer, mask, [mask](model::Layer& found, std::size_t i) {
        found.masks.erase(found.masks.begin() + static_cast<std::ptrdiff_t>(i));
        follow_removed_mask(found, mask);
    });
}

void toggle_mask_point_editing(Editor& editor, EditorHost& host, std::uint64_t layer, std::uint32_t mask,
                               bool focused) {
    document::Selection selection = live_selection(editor);
    if (focused) {
        selection.focus.reset();
    } else {
        selection.focus = document::MaskFocus{layer, mask};
    }
    selection.shape_item.reset();
    document::set_selection(editor.documents, host, std::move(selection));
}

}  // namespace editor::commands
