#include <algorithm>
#include <cmath>
#include <vector>

#include "document/sessions/session_time.hpp"
#include "editor/commands/editor_tick.hpp"

namespace editor::commands {

namespace {

constexpr double kLeastZoom = 0.001;

}  // namespace

std::uint32_t viewer_quality(const Editor& editor, const EditorHost& host) {
    if (editor.preview_resolution != 0) return std::min(editor.preview_resolution, kCoarsestPreview);
    double zoom = host.viewer_pixel_zoom();
    if (!(zoom >= kLeastZoom)) zoom = kLeastZoom;  // NaN too
    const double divisor = std::floor(1.0 / zoom);
    if (divisor >= kCoarsestPreview) return kCoarsestPreview;
    return std::max<std::uint32_t>(static_cast<std::uint32_t>(divisor), 1);
}

std::optional<document::PreviewFrameKey> viewer_key(const Editor& editor, const EditorHost& host) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return std::nullopt;
    return document::PreviewFrameKey{
        .session = session->session_number,
        .content_revision = session->content_revision,
        .composition = session->comp_in_view,
        .frame = document::frame_at_time(editor.documents, session->playhead),
        .quality = viewer_quality(editor, host),
        .region = editor.region ? std::optional(document::key_region(*editor.region)) : std::nullopt};
}

std::vector<std::uint64_t> cached_viewer_frames(const Editor& editor, const EditorHost& host) {
    const std::optional<document::PreviewFrameKey> shown = viewer_key(editor, host);
    if (!shown) return {};
    std::vector<std::uint64_t> frames;
    for (const auto& [key, frame] : editor.preview_cache.map) {
        document::PreviewFrameKey same = key;
        same.frame = shown->frame;
        if (same == *shown) frames.push_back(key.frame);
    }
    return frames;
}

void show_cached_viewer_frame(Editor& editor, EditorHost& host) {
    const std::optional<document::PreviewFrameKey> key = viewer_key(editor, host);
    if (!key) return;
    const auto cached = editor.preview_cache.map.find(*key);
    if (cached == editor.preview_cache.map.end() || !cached->second.pixels) return;
    const document::PreviewFrame& frame = cached->second;
    const kinema_app::editor::gpu_view::ViewerFrame shown{frame.pixels,        frame.covered.x,      frame.covered.y,
                                                          frame.covered.width, frame.covered.height, frame.width,
                                                          frame.height};
    if (editor.viewer_frame->publish(shown)) host.redraw_viewer();
}

}  // namespace editor::commands
