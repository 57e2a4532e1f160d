#pragma once
// The three tools that only read: answered at once from the editor and the snapshot.

#include "ai/document_snapshot.hpp"
#include "ai/tool_args.hpp"
#include "bridge/tool_result.hpp"
#include "editor/editor.hpp"

namespace ai {

// The open documents in the editor's order and the composition in view.
bridge::ToolResult app_status(const editor::Editor& editor, const DocumentSnapshot& snapshot);
bridge::ToolResult list_comps(const DocumentSnapshot& snapshot);
// The composition of the given id in the snapshot's project, else the one in view.
bridge::ToolResult list_layers(const LayersArgs& args, const DocumentSnapshot& snapshot);

}  // namespace ai
