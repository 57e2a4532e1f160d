/*
 * Turns the viewer frame's current snapshot into a document picture with its size and pixels, or
 * nothing without a snapshot.
 */
#include "editor/editor.hpp"

namespace editor {

std::optional<document::ViewerPicture> viewer_picture(const Editor& editor) {
    const std::optional<kinema_app::editor::gpu_view::ViewerFrame> shown =
        kinema_app::editor::gpu_view::viewer_frame_snapshot(*editor.viewer_frame);
    if (!shown) return std::nullopt;
    return document::ViewerPicture{shown->pixel_width, shown->pixel_height, shown->pixels};
}

}  // namespace editor
