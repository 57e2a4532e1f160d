/*
 * Makes the Cancel button of a sheet, a medium ghost button with the shared "cancel" wording,
 * whose click closes the dialog through the window and touches no editor state.
 */
#include "editor/views/sheet_cancel_button.hpp"

#include <string>

#include "gui-kit/root.hpp"
#include "ui/components/button.hpp"
#include "ui/widget_strings.hpp"

namespace editor::views {

gui::AnyElement sheet_cancel_button() {
    using namespace ui::components::button;
    return Button("sheet-cancel", std::string(ui::common_strings().cancel))
        .size(ButtonSize::Medium)
        .variant(ButtonVariant::Ghost)
        .on_click(ui::handler([](gui::Window& window, gui::App& app) { gui_kit::close_dialog(window, app); }));
}

}  // namespace editor::views
