/*
 * Builds a new list of viewer controls on each call, from the editor's state and the interface
 * mode. The pointer readout and the error notice come first and appear only while the editor holds
 * a position or an error. Zoom, safe areas and the transparency grid are in both modes; preview
 * quality, grid, region and frame saving are added in advanced mode. Nothing here changes the
 * editor directly: buttons carry shared actions, and the segmented controls hand their index to a
 * handler.
 */
#include "editor/views/viewer_tools.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/actions.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/editor_tips.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/bar_button.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "platform/saturate.hpp"
#include "ui/appearance.hpp"
#include "ui/components/segmented.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using model::UiRow;
using ui::components::segmented::Segment;
using ui::components::segmented::SegmentedControl;

// The widest the error notice may grow before its text is cut off, which keeps a long translation
// from crowding out the other tools.
constexpr float kErrorWidth = 220;

std::string whole_number(double v) { return std::to_string(platform::saturate_i64(std::floor(v))); }

gui::AnyElement pointer_readout(CompPoint at, const ui::Palette& palette) {
    // The placeholders are filled by name, so a translation may put x and y in either order.
    const std::string text = platform::fill_placeholders(model::ui_text(UiRow::PointerReadout),
                                                         {{"x", whole_number(at.x)}, {"y", whole_number(at.y)}});
    return ui::with_text_style(gui::div(), ui::preset::caption)
        .text_color(palette.text_secondary)
        .whitespace_nowrap()
        .flex_shrink_0()
        .child(text);
}

// The notice always reads the same; the message itself is in its tip.
gui::AnyElement render_error_notice(const std::string& error, const ui::Palette& palette) {
    return ui::with_text_style(gui::div().id("render-error"), ui::preset::caption)
        .text_color(palette.danger)
        .max_w(kErrorWidth)
        .truncate()
        .tooltip(controller::render_error_tip(error))
        .child(model::ui_string(UiRow::FrameNotDrawnTitle));
}

// "Fit" stays chosen, so that every press on it fits the view again.
gui::AnyElement zoom_mode() {
    // The selected index is fixed at 0, so "100%" is never shown as chosen, whatever scale the
    // view has. The handler gets 0 for Fit and 1 for 100%.
    return SegmentedControl("zoom-mode")
        .segment(Segment{}.label(model::ui_string(UiRow::MenuFit)))
        .segment(Segment{}.label("100%"))
        .selected(0)
        .report_chosen(true)
        .compact(true)
        .on_change(controller::dispatch_zoom_mode());
}

gui::AnyElement quality(const Editor& editor, const controller::WeakEditor& weak) {
    // The stored resolution doubles as the segment index: 0 is Auto, 1 Full, 2 a half, 3 a third
    // and 4 a quarter. A number above `kCoarsestPreview` shows as Auto. The segments must
    // therefore stay in this order, and a press passes its index straight to
    // `set_preview_quality`.
    const std::uint32_t chosen =
        editor.preview_resolution <= commands::kCoarsestPreview ? editor.preview_resolution : 0;
    return SegmentedControl("quality")
        .segment(Segment{}
                     .label(model::ui_string(UiRow::QualityAuto))
                     .tip(tip_of({UiRow::PreviewQuality, UiRow::PreviewQualityAbout, nullptr, "Resolution"})))
        .segment(Segment{}.label(model::ui_string(UiRow::QualityFull)))
        .segment(Segment{}.label("1/2"))
        .segment(Segment{}.label("1/3"))
        .segment(Segment{}.label("1/4"))
        .selected(chosen)
        .compact(true)
        .on_change(controller::run_on_editor_with<std::size_t>(weak, commands::set_preview_quality));
}

}  // namespace

// The pushes set the order of the list. Because the first two are optional, a control's position
// can change between calls, so it should be told by its id and not by its index.
std::vector<gui::AnyElement> render_viewer_tools(const Editor& editor, const controller::WeakEditor& weak,
                                                 gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const bool advanced = ui::is_advanced_mode(app);
    std::vector<gui::AnyElement> tools;
    if (editor.pointer_position) tools.push_back(pointer_readout(*editor.pointer_position, palette));
    if (editor.render_error) tools.push_back(render_error_notice(*editor.render_error, palette));
    tools.push_back(zoom_mode());
    if (advanced) tools.push_back(quality(editor, weak));
    // The null inside the tip leaves the keystroke empty, so that the last text lands in the
    // other-name slot. The null after the action skips a field to reach the on state.
    tools.push_back(bar_button({"safe",
                                "icons/scan.svg",
                                {UiRow::MenuSafeAreas, UiRow::SafeAreasAbout, nullptr, "Title/Action Safe"},
                                shared_action<kinema::ToggleSafe>(),
                                nullptr,
                                editor.show_safe_areas}));
    tools.push_back(
        bar_button({"checker",
                    "icons/layout-grid.svg",
                    {UiRow::MenuTransparencyGrid, UiRow::TransparencyGridAbout, nullptr, "Transparency Grid"},
                    shared_action<kinema::ToggleChecker>(),
                    nullptr,
                    editor.show_checkerboard}));
    // Basic mode ends here, so a control pushed below this line is for advanced mode only.
    if (!advanced) return tools;
    tools.push_back(bar_button({"grid",
                                "icons/frame.svg",
                                {UiRow::MenuGrid, UiRow::GridAbout},
                                shared_action<kinema::ToggleGrid>(),
                                nullptr,
                                editor.show_grid}));
    // Lit in region mode and also whenever a region is stored, so the button still shows that a
    // region is set after the mode has ended.
    tools.push_back(bar_button({"region",
                                "icons/square-dashed.svg",
                                {UiRow::MenuDrawOnlyPart, UiRow::DrawOnlyPartAbout, nullptr, "Region of Interest"},
                                shared_action<kinema::ToggleRegion>(),
                                nullptr,
                                editor.region_mode || editor.region.has_value()}));
    // Saving a frame is a single act with no on state, so the fields after the action are left at
    // their defaults.
    tools.push_back(bar_button({"save-frame",
                                "icons/image.svg",
                                {UiRow::MenuSaveThisFrame, UiRow::SaveThisFrameAbout, "secondary-alt-s"},
                                shared_action<kinema::SaveFrame>()}));
    return tools;
}

}  // namespace editor::views
