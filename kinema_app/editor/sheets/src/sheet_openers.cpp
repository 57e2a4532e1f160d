/*
 * Fills three slots of the host's parts with callbacks that enter the window through run_in_window
 * and open the matching sheet there. The callbacks keep a reference to the app, so it must outlive
 * them, while the window and the editor are held by handle.
 */
#include "editor/sheets/sheet_openers.hpp"

#include <utility>

#include "editor/controller/editor_window_route.hpp"
#include "editor/sheets/comp_sheet.hpp"
#include "editor/sheets/render_sheet.hpp"
#include "editor/sheets/wiggler_sheet.hpp"

namespace editor::sheets {

void install_sheet_openers(controller::AppEditorHost& host, gui::App& app, gui::WindowHandle window,
                           controller::WeakEditor editor) {
    controller::WindowParts& parts = host.parts();
    parts.open_render_sheet = [&app, window, editor] {
        controller::run_in_window(app, window,
                                  [editor](gui::Window& w, gui::App& a) { open_render_sheet(w, a, editor); });
    };
    parts.open_wiggler = [&app, window, editor](double frequency, double amount) {
        controller::run_in_window(app, window, [editor, frequency, amount](gui::Window& w, gui::App& a) {
            open_wiggler_sheet(w, a, editor, frequency, amount);
        });
    };
    // Only this last callback may move the editor handle; the two above need their own copies
    // first.
    parts.open_comp_sheet = [&app, window, editor = std::move(editor)](CompSheetMode mode) {
        controller::run_in_window(app, window,
                                  [editor, mode](gui::Window& w, gui::App& a) { open_comp_sheet(w, a, editor, mode); });
    };
}

}  // namespace editor::sheets
