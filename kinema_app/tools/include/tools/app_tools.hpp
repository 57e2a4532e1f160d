#pragma once
// What the editor gives the AI Connect session: the tool table, and whether the editor
// window is waiting for the user. Stateless; main thread only.

#include <span>

#include "gui/app/app.hpp"
#include "tools/tool_table.hpp"

namespace tools {

class AppTools {
public:
    std::span<const ToolSpec> tools() const { return tool_table(); }

    // True exactly while a dialog of the component kit is open in the main window of the
    // app's editor; false when the window, the editor or the window's kit root is missing.
    bool waiting_for_user(gui::App& app) const;
};

}  // namespace tools
