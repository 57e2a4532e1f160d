/*
 * Draws the wiggle sheet's two sliders and turns its OK into an editor step. Moving a slider
 * changes only the sheet's own fields, and the editor is first touched when the step runs.
 */
#include "editor/sheets/wiggler_sheet.hpp"

#include "editor/commands/key_commands.hpp"
#include "editor/sheets/sheet_frame.hpp"
#include "model/ui_strings.hpp"

namespace editor::sheets {

using model::ui_string;
using model::UiRow;

gui::AnyElement WigglerSheet::render(gui::Window& window, gui::Context<WigglerSheet>& cx) {
    gui::App& app = cx.app();
    const gui::WeakEntity<WigglerSheet> self = cx.weak_entity();
    gui::Div body = sheet_column()
                        .child(sheet_title(ui_string(UiRow::MenuWiggleKeyframes)))
                        .child(sheet_hint(ui_string(UiRow::WiggleHint), app))
                        .child(sheet_slider("wiggle-freq", ui_string(UiRow::WiggleTimesASecond), frequency, 0.5, 30,
                                            opened_frequency, self, [](WigglerSheet& s, double v) { s.frequency = v; })
                                   .decimals(1))
                        .child(sheet_slider("wiggle-amount", ui_string(UiRow::WiggleHowFar), amount, 0, 500,
                                            opened_amount, self, [](WigglerSheet& s, double v) { s.amount = v; })
                                   .decimals(0));
    return sheet_layout(
        window, std::move(body),
        sheet_ok(ui_string(UiRow::SheetApply), self, [](const WigglerSheet& sheet, gui::App&) -> EditorStep {
            // Captures just the two numbers, not the selection. The command finds the keyframes
            // through the editor it is given when the step runs.
            return [frequency = sheet.frequency, amount = sheet.amount](Editor& e, EditorHost& host) {
                commands::wiggle_selected_keys(e, host, frequency, amount);
            };
        }));
}

void open_wiggler_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor, double frequency,
                        double amount) {
    // The values are given by position, so the order of WigglerSheet's fields counts. The second
    // pair fills the opened values the sliders reset to, and `confirmed` stays false.
    open_sheet(window, app, WigglerSheet{editor, frequency, amount, frequency, amount}, kWigglerSheetWidth);
}

}  // namespace editor::sheets
