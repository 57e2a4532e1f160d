/*
 * Clears the editor's preview frame cache, pending requests and renderer together.
 */
#include "editor/editor.hpp"

namespace editor {

void empty_preview_caches(Editor& editor) {
    document::frame_cache_clear(editor.preview_cache);
    editor.preview_requested.clear();
    editor.preview_renderer.reset();
}

}  // namespace editor
