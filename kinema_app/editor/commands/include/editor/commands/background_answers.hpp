#pragma once
// What the editor does when background work it started answers, and the render queue's
// cancel button. None of them changes a document.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/platform/platform.hpp"
#include "platform/expected.hpp"

namespace editor::commands {

// One effect kind's preview as the preview task drew it; none when it could not.
struct EffectPreview {
    std::string effect_id;
    std::optional<gui::BgraImage> picture;
};

// Keeps the previews in order up to the first one without a picture, each replacing an
// earlier picture of its kind.
void store_effect_previews(Editor& editor, EditorHost& host, std::vector<EffectPreview> previews);

// Tells how saving a frame ended: a passing toast when saved, one that stays when not;
// told even when its document was closed meanwhile.
void report_saved_frame(Editor& editor, EditorHost& host, const tl::expected<void, std::string>& outcome);

// Cancels the render queue's job `job_id`: a queued one at once, a running one is asked to
// stop; a finished one stays as it is.
void cancel_render_job(Editor& editor, EditorHost& host, std::uint64_t job_id);

}  // namespace editor::commands
