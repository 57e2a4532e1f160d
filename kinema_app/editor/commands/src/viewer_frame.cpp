/*
 * Finds the cached preview frame that matches what the viewer should show now and publishes it.
 * viewer_quality supplies one part of the key built by viewer_key, and both the list of cached
 * frames and the lookup start from that key. A changed revision, composition, quality or region
 * therefore makes older frames stop matching without their being removed. The layer boxes and
 * expression problems are taken from the same frame as the pixels, so clicks are tested against
 * the picture on show.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/sessions/session_time.hpp"
#include "editor/commands/editor_tick.hpp"

namespace editor::commands {

namespace {

constexpr double kLeastZoom = 0.001;

// Makes `to` equal to `from`, copying only when they differ; true when they did.
template <class T>
bool take_if_changed(T& to, const T& from) {
    if (to == from) return false;
    to = from;
    return true;
}

}  // namespace

std::uint32_t viewer_quality(const Editor& editor, const EditorHost& host) {
    // A chosen resolution wins over the zoom; 0 means that the zoom decides.
    if (editor.preview_resolution != 0) return std::min(editor.preview_resolution, kCoarsestPreview);
    double zoom = host.viewer_pixel_zoom();
    if (!(zoom >= kLeastZoom)) zoom = kLeastZoom;  // NaN too
    // The quality is a whole divisor: zoom 0.4 gives 2.5, rounded down to 2. Zooms above 1 give 0
    // and are raised to 1 below. The cap is tested while the value is still a double, before the
    // cast.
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
        // Giving the copy the shown frame number leaves every other part of the key to be
        // compared. The numbers come out in the cache map's order.
        same.frame = shown->frame;
        if (same == *shown) frames.push_back(key.frame);
    }
    return frames;
}

bool show_cached_viewer_frame(Editor& editor, EditorHost& host) {
    const std::optional<document::PreviewFrameKey> key = viewer_key(editor, host);
    const std::optional<CompView> view = current_view(editor);
    if (!key || !view) return false;
    const auto cached = editor.preview_cache.map.find(*key);
    // An entry without pixels counts as not cached.
    if (cached == editor.preview_cache.map.end() || !cached->second.pixels) return false;
    const document::PreviewFrame& frame = cached->second;
    const kinema_app::editor::gpu_view::ViewerFrame shown{frame.pixels,        frame.covered.x,      frame.covered.y,
                                                          frame.covered.width, frame.covered.height, frame.width,
                                                          frame.height};
    const bool redrawn = editor.viewer_frame->publish(shown);
    if (redrawn) host.redraw_viewer();
    // The three copies are made in statements of their own, because joining the calls with ||
    // would skip the later ones after the first change.
    const bool boxes = take_if_changed(editor.layer_boxes, frame.outlines);
    // Kept in step with the boxes: layer_box_at ignores them when this differs from the current
    // view.
    const bool boxes_of = take_if_changed(editor.layer_boxes_of, *view);
    const bool problems = take_if_changed(editor.expression_problems, frame.failures);
    return redrawn || boxes || boxes_of || problems;
}

}  // namespace editor::commands
