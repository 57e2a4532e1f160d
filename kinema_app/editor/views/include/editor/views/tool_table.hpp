#pragma once
// What the viewer's tools are called, look like and say about themselves.

#include <string_view>
#include <vector>

#include "editor/editor.hpp"
#include "model/ui_rows.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

struct ToolFacts {
    Tool tool;
    model::UiRow label;
    model::UiRow about;
    std::string_view keystroke;  // binding notation
    std::string_view other_name;  // empty when none
    std::string_view icon;  // name in the icon set, "hand" for "icons/hand.svg"
    model::UiRow hint;
    bool basic;  // offered in basic mode
};

const ToolFacts& tool_facts(Tool tool);

// The tools offered, in number order: all of them in advanced mode, else the basic ones.
std::vector<Tool> shown_tools(bool advanced);

// The tooltip of a tool's button.
ui::components::tooltip::Tip tool_tip(Tool tool);

// What the current tool does; the region mode and a text edit in progress speak first.
std::string_view tool_hint(const Editor& editor);

}  // namespace editor::views
