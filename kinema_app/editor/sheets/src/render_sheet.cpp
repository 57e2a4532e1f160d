/*
 * Builds the export sheet, with the export queue listed below its options. The controls write rows
 * and indices into a RenderSheet, and each render draws from them. OK translates those into
 * ExportSettings and returns a step that asks for the destination, so no export starts here.
 * Formats are addressed by row, through RENDER_FORMAT_ORDER into RENDER_FORMATS. Rows from
 * kFirstStillRow on skip the codec check and are offered no sound.
 */
#include "editor/sheets/render_sheet.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/export_commands.hpp"
#include "editor/sheets/sheet_frame.hpp"
#include "editor/views/export_queue_list.hpp"
#include "media-core/export_preset.hpp"
#include "media-core/movie_settings.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/checkbox.hpp"
#include "ui/components/segmented.hpp"

namespace editor::sheets {

namespace {

using model::ui_string;
using model::UiRow;

// The order must match RENDER_SCALES, because the index of the pressed segment is what later picks
// the scale. Change both together.
constexpr const char* kScaleLabels[] = {"100%", "50%", "25%"};

// Whether a movie of `format` can be written with the codecs in `writable`.
bool writable_with(exports::ExportFormat format, std::span<const media_core::VideoCodec> writable) {
    // A format without a preset, or whose preset names no codec, counts as writable, since there
    // is no codec to look for.
    const std::optional<std::string_view> id = exports::preset_for_format(format);
    const media_core::ExportPreset* preset = id ? media_core::export_preset_by_id(*id) : nullptr;
    if (!preset || preset->codec == media_core::VideoCodec::None) return true;
    return std::find(writable.begin(), writable.end(), preset->codec) != writable.end();
}

// A choice as wide as its segments.
gui::Div choice(const char* id, std::vector<std::string> labels, std::size_t selected,
                ui::ValueHandler<std::size_t> on_change) {
    ui::components::segmented::SegmentedControl c(id);
    for (std::string& label : labels) c.segment(ui::components::segmented::Segment().label(std::move(label)));
    return gui::div().flex_row().child(std::move(c).selected(selected).on_change(std::move(on_change)));
}

// A check box whose press area ends with its label.
gui::Div check(const char* id, UiRow label, bool on, ui::ValueHandler<bool> on_change) {
    return gui::div().flex_row().child(
        ui::components::checkbox::Checkbox(id, ui_string(label), on).on_change(std::move(on_change)));
}

// The writable codecs are asked for on each render. A row that cannot be written stays in the grid
// with the reason in place of its description, so the position of a tile still equals its row.
gui::Div format_tiles(const RenderSheet& sheet, const gui::WeakEntity<RenderSheet>& self, gui::Window& window,
                      gui::App& app) {
    const std::span<const media_core::VideoCodec> writable = media_core::available_video_codecs();
    std::vector<gui::AnyElement> tiles;
    for (std::size_t row = 0; row < RENDER_FORMAT_ORDER.size(); ++row) {
        const RenderFormat& format = RENDER_FORMATS[RENDER_FORMAT_ORDER[row]];
        const bool available = row_available(row, writable);
        tiles.push_back(choice_tile(window, app,
                                    {.id = gui::ElementId("render-format", static_cast<std::int64_t>(row)),
                                     .name = ui_string(format.name),
                                     .about = ui_string(available ? format.description : UiRow::CannotWriteThisFormat),
                                     .chosen = row == sheet.format_row,
                                     .available = available,
                                     .on_choose = ui::handler([self, row](gui::Window&, gui::App& a) {
                                         change_sheet(a, self, [row](RenderSheet& s) { s.format_row = row; });
                                     })}));
    }
    return tile_grid(std::move(tiles), 2);  // two columns, in row order
}

}  // namespace

// Goes from row to table index to format. A row past the end is held to the last one, which keeps
// the lookup inside the order table.
exports::ExportFormat format_at_row(std::size_t row) {
    return RENDER_FORMATS[RENDER_FORMAT_ORDER[std::min<std::size_t>(row, RENDER_FORMAT_ORDER.size() - 1)]].format;
}

// The row is tested first, so a still format is available whatever codecs the machine has.
bool row_available(std::size_t row, std::span<const media_core::VideoCodec> writable) {
    return row >= kFirstStillRow || writable_with(format_at_row(row), writable);
}

gui::AnyElement RenderSheet::render(gui::Window& window, gui::Context<RenderSheet>& cx) {
    gui::App& app = cx.app();
    const gui::WeakEntity<RenderSheet> self = cx.weak_entity();
    gui::Div column =
        sheet_column()
            .child(sheet_title(ui_string(UiRow::MenuExport)))
            .child(sheet_hint(ui_string(UiRow::RenderSheetHint), app))
            .child(section_label(ui_string(UiRow::RenderFormat), app))
            .child(format_tiles(*this, self, window, app))
            .child(section_label(ui_string(UiRow::ExportRange), app))
            .child(
                choice("render-range", {ui_string(UiRow::RangeWorkArea), ui_string(UiRow::WholeComposition)},
                       use_work_area ? 0 : 1,
                       sheet_field<std::size_t>(self, [](RenderSheet& s, std::size_t i) { s.use_work_area = i == 0; })))
            .child(section_label(ui_string(UiRow::ExportSize), app))
            .child(choice("render-scale", {kScaleLabels[0], kScaleLabels[1], kScaleLabels[2]}, scale_index,
                          sheet_field<std::size_t>(self, [](RenderSheet& s, std::size_t i) { s.scale_index = i; })))
            .child(check("render-blur", UiRow::ExportDizoreBlur, dizore_blur,
                         sheet_field<bool>(self, [](RenderSheet& s, bool on) { s.dizore_blur = on; })));
    // Sound is offered for movie rows only. include_sound is not cleared when a still is chosen,
    // so going back to a movie finds the box as it was left.
    if (format_row < kFirstStillRow) {
        column.child(check("render-sound", UiRow::IncludeSound, include_sound,
                           sheet_field<bool>(self, [](RenderSheet& s, bool on) { s.include_sound = on; })));
    }
    // The queue is read from the editor at each render. Once the editor is gone, the sheet is
    // drawn without the list.
    if (const std::optional<controller::EditorEntity> e = editor.upgrade())
        column.child(views::ExportQueueList(app.read(*e), editor));

    return sheet_layout(
        window, std::move(column),
        sheet_ok(ui_string(UiRow::ChooseWhere), self, [](const RenderSheet& sheet, gui::App&) -> EditorStep {
            exports::ExportSettings settings;
            // The sheet keeps positions, and here they become values. Both lookups hold their
            // index to the table's last entry.
            settings.format = format_at_row(sheet.format_row);
            settings.scale = RENDER_SCALES[std::min<std::size_t>(sheet.scale_index, RENDER_SCALES.size() - 1)];
            settings.use_work_area = sheet.use_work_area;
            settings.dizore_blur = sheet.dizore_blur;
            settings.include_sound = sheet.include_sound;
            // The settings are copied into the step because it runs after the dialog has closed.
            return
                [settings](Editor& ed, EditorHost& host) { commands::prompt_export_destination(ed, host, settings); };
        }));
}

// The sheet is prepared during the editor's update and opened after it, so the editor is not being
// updated while the dialog is put up.
void open_render_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor) {
    std::optional<RenderSheet> sheet;
    controller::update_editor(app, editor, [&](Editor& e, EditorHost&) {
        // With no document open there is nothing to export: `sheet` stays empty and no dialog
        // appears.
        if (!document::current_session(e.documents)) return;
        const model::Composition* comp = document::comp_in_view(e.documents);
        // The range starts on the work area only if the composition in view has one. Without a
        // work area, or without a composition in view, it starts on the whole composition. The
        // remaining options keep their declared defaults.
        sheet = RenderSheet{.editor = editor, .use_work_area = comp && comp->work_area.has_value()};
    });
    if (sheet) open_sheet(window, app, std::move(*sheet), kRenderSheetWidth);
}

}  // namespace editor::sheets
