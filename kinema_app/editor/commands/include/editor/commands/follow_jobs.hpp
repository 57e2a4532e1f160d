#pragma once
// The follow buttons of the layer inspector: each starts a follow-movement job that follows
// the marked points from the playhead to the end of the work area on a thread of its own.
// Its progress shows in `Editor::following`; its answer comes back to the main thread and
// is applied to the document and composition it was started in. One job at a time.

#include "editor/commands/follow_result.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Starts a job of `kind` for the follow set-up in the current document's composition in
// view. Nothing happens while a job runs, with nothing marked, without a document or
// without the composition, or when the set-up was made in another document or composition.
void start_follow_job(Editor& editor, EditorHost& host, FollowJobKind kind);

}  // namespace editor::commands
