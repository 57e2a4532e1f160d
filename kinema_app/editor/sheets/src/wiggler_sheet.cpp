#include "editor/sheets/wiggler_sheet.hpp"

#include "editor/commands/key_commands.hpp"
#include "editor/sheets/sheet_frame.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/slider.hpp"

namespace editor::sheets {

using model::ui_string;
using model::UiRow;
using ui::components::slider::Slider;

gui::AnyElement WigglerSheet::render(gui::Window& window, gui::Context<WigglerSheet>& cx) {
    gui::App& app = cx.app();
    const gui::WeakEntity<WigglerSheet> self = cx.weak_entity();
    gui::Div body =
        sheet_column()
            .child(sheet_title(ui_string(UiRow::MenuWiggleKeyframes)))
            .child(sheet_hint(ui_string(UiRow::WiggleHint), app))
            .child(Slider("wiggle-freq", ui_string(UiRow::WiggleTimesASecond), frequency, 0.5, 30)
                       .step(1)
                       .decimals(1)
                       .default_value(0)
                       .on_change(sheet_field<double>(self, [](WigglerSheet& s, double v) { s.frequency = v; })))
            .child(Slider("wiggle-amount", ui_string(UiRow::WiggleHowFar), amount, 0, 500)
                       .step(1)
                       .decimals(0)
                       .default_value(0)
                       .on_change(sheet_field<double>(self, [](WigglerSheet& s, double v) { s.amount = v; })));
    return sheet_layout(
        window, std::move(body),
        sheet_footer(ui_string(UiRow::SheetApply), ui::handler([editor = editor, frequency = frequency,
                                                                amount = amount](gui::Window& w, gui::App& a) {
                         confirm_sheet(w, a, editor, [frequency, amount](Editor& e, EditorHost& host) {
                             commands::wiggle_selected_keys(e, host, frequency, amount);
                         });
                     })));
}

void open_wiggler_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor, double frequency,
                        double amount) {
    open_sheet_layer(window, app, app.new_entity<WigglerSheet>([&](gui::Context<WigglerSheet>&) {
        return WigglerSheet{editor, frequency, amount};
    }),
                     kWigglerSheetWidth);
}

}  // namespace editor::sheets
