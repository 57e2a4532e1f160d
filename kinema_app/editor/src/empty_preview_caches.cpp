#include "editor/editor.hpp"

namespace editor {

void empty_preview_caches(Editor& editor) {
    const std::uint64_t budget = editor.preview_cache.budget;
    editor.preview_cache = document::PreviewFrameCache{};
    editor.preview_cache.budget = budget;
    editor.preview_renderer.reset();
}

}  // namespace editor
