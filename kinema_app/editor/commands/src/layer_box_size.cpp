/*
 * Answers how large a layer is, as a size or as a box, from the outline last drawn for it. A layer
 * with no outline, or a flat one, gets the frame of the composition in view instead, so callers
 * have a size in either case.
 */
#include "editor/commands/layer_box_size.hpp"

#include "document/sessions/session_view.hpp"
#include "editor/commands/drawn_boxes.hpp"

namespace editor::commands {

std::pair<double, double> comp_frame_size(const Editor& editor) {
    if (const model::Composition* comp = document::comp_in_view(editor.documents))
        return {static_cast<double>(comp->width), static_cast<double>(comp->height)};
    // Stands in when no composition is in view.
    return {1920.0, 1080.0};
}

document::LayerBox comp_frame_box(const Editor& editor) {
    const auto [w, h] = comp_frame_size(editor);
    return {{0, 0}, {w, h}};
}

namespace {

// The layer's drawn box when it has an area; a flat line gives the composition's size.
const render::LayerOutline* sized_outline(const Editor& editor, std::uint64_t layer) {
    const render::LayerOutline* drawn = drawn_outline(editor, layer);
    return drawn && drawn->height > 0 ? drawn : nullptr;
}

}  // namespace

std::pair<double, double> layer_box_size(const Editor& editor, std::uint64_t layer) {
    if (const render::LayerOutline* drawn = sized_outline(editor, layer)) return {drawn->width, drawn->height};
    return comp_frame_size(editor);
}

document::LayerBox layer_box(const Editor& editor, std::uint64_t layer) {
    if (const render::LayerOutline* drawn = sized_outline(editor, layer)) return content_box(*drawn);
    return comp_frame_box(editor);
}

}  // namespace editor::commands
