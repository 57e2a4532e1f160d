/*
 * Forwards the waiting check to the ai namespace on each call, caching nothing.
 */
#include "tools/app_tools.hpp"

#include "ai/editor_tool_host.hpp"

namespace tools {

bool AppTools::waiting_for_user(gui::App& app) const { return ai::editor_waiting_for_user(app); }

}  // namespace tools
