/*
 * Holds the fixed table of tools and answers questions from it: the facts of one tool, the tools a
 * mode shows, a tool's tip and the hint for the editor's state. A tool's number is its row index,
 * which is checked at compile time, so lookups need no search. The table stores text ids, and the
 * words themselves are fetched on each call.
 */
#include "editor/views/tool_table.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "model/ui_strings.hpp"

namespace editor::views {
namespace {

using model::UiRow;

// The last field is `basic`: the six rows with true are shown in both modes, the others in
// advanced mode alone. Row order is also the order on screen. The four shape tools share one
// keystroke, one description and one hint.
constexpr std::array<ToolFacts, 13> kTools{{
    {Tool::Select, UiRow::ToolSelect, UiRow::ToolSelectAbout, "v", "", "mouse-pointer-2", UiRow::HintSelectTool, true},
    {Tool::Hand, UiRow::ToolHand, UiRow::ToolHandAbout, "h", "", "hand", UiRow::HintHandTool, true},
    {Tool::Zoom, UiRow::ToolZoom, UiRow::ToolZoomAbout, "z", "Zoom Tool", "zoom-in", UiRow::HintZoomTool, false},
    {Tool::Rotate, UiRow::ToolRotate, UiRow::ToolRotateAbout, "w", "Rotation Tool", "rotate-cw", UiRow::HintRotateTool,
     false},
    {Tool::Orbit, UiRow::ToolOrbit, UiRow::ToolOrbitAbout, "c", "Orbit Camera Tool", "orbit", UiRow::HintOrbitTool,
     false},
    {Tool::PanBehind, UiRow::ToolPivot, UiRow::ToolPivotAbout, "y", "Pan Behind, Anchor Point Tool", "anchor",
     UiRow::HintPivotTool, false},
    {Tool::Pin, UiRow::ToolPins, UiRow::ToolPinsAbout, "secondary-p", "Puppet Pin Tool", "pin", UiRow::HintPinsTool,
     false},
    {Tool::Rectangle, UiRow::ToolRectangle, UiRow::ToolShapeAbout, "q", "Rectangle Tool", "square",
     UiRow::HintShapeTool, true},
    {Tool::Ellipse, UiRow::ToolEllipse, UiRow::ToolShapeAbout, "q", "Ellipse Tool", "circle", UiRow::HintShapeTool,
     true},
    {Tool::Polygon, UiRow::ToolPolygon, UiRow::ToolShapeAbout, "q", "Polygon Tool", "hexagon", UiRow::HintShapeTool,
     false},
    {Tool::Star, UiRow::ToolStar, UiRow::ToolShapeAbout, "q", "Star Tool", "star", UiRow::HintShapeTool, false},
    {Tool::Pen, UiRow::ToolPen, UiRow::ToolPenAbout, "g", "Pen Tool", "pen-tool", UiRow::HintPenTool, true},
    {Tool::Type, UiRow::ToolText, UiRow::ToolTextAbout, "secondary-t", "Type Tool", "type", UiRow::HintTextTool, true},
}};

// `tool_facts` finds a tool's row by its number.
constexpr bool rows_in_tool_order() {
    for (std::size_t i = 0; i < kTools.size(); ++i)
        if (static_cast<std::size_t>(kTools[i].tool) != i) return false;
    return true;
}
// Swapping Hand and Zoom would stop the build here, as row 1 would then hold number 2. Rows left
// out at the end would stop it too, since they are filled with number 0.
static_assert(rows_in_tool_order(), "the rows follow the tools' numbers");

}  // namespace

// A number past the table gives the Select row, so the reference always points at a real row, and
// it stays valid for the whole run.
const ToolFacts& tool_facts(Tool tool) {
    const auto index = static_cast<std::size_t>(tool);
    return index < kTools.size() ? kTools[index] : kTools[0];
}

// The result keeps table order and starts with Select in both modes, which makes index 0 a usable
// fallback for a caller.
std::vector<Tool> shown_tools(bool advanced) {
    std::vector<Tool> tools;
    for (const ToolFacts& t : kTools)
        if (advanced || t.basic) tools.push_back(t.tool);
    return tools;
}

ui::components::tooltip::Tip tool_tip(Tool tool) {
    const ToolFacts& t = tool_facts(tool);
    const auto& strings = model::ui_strings();
    ui::components::tooltip::Tip tip = ui::components::tooltip::Tip(std::string(strings.text(t.label)))
                                           .with_description(std::string(strings.text(t.about)))
                                           .with_keystroke(std::string(t.keystroke));
    // Select and Hand have an empty other name, and for them the tip's field stays as it was
    // constructed.
    if (!t.other_name.empty()) tip.other_name = std::string(t.other_name);
    return tip;
}

// Region mode wins over text editing, and both win over the current tool, so the hint describes
// what is going on now and not just the tool that is chosen.
std::string_view tool_hint(const Editor& editor) {
    if (editor.region_mode) return model::ui_strings().text(UiRow::HintRegionMode);
    if (editor.text_edit) return model::ui_strings().text(UiRow::HintTextEditing);
    return model::ui_strings().text(tool_facts(editor.tool).hint);
}

}  // namespace editor::views
