// The sheets' Cancel button in a kit window: its text in each UI language and its click,
// which closes the open sheet.

#include "editor/views/sheet_cancel_button.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "platform/ui_language.hpp"

namespace editor::views {
namespace {

// Each test opens a sheet that holds just the button and counts how often that sheet closes.
class SheetCancelButtonTest : public gui::testing::GuiTest {
protected:
    SheetCancelButtonTest() { gui_kit::init(app); }
    // The language is global to the process, so it is put back to 0; otherwise tests that run
    // later would read their texts in the last language set here.
    ~SheetCancelButtonTest() override { platform::set_current_ui_language(0); }

    // A kit window with a sheet open that holds the button.
    gui::Window& open_sheet() {
        // The window is opened with kit_root, so the dialog opened below has a root that can show
        // it.
        gui::Window& w = open([](gui::Window&, auto&) -> gui::AnyElement { return gui::div().size_full(); }, {600, 400},
                              gui_kit::kit_root);
        gui_kit::Dialog sheet;
        sheet.content = [](gui::Window&, gui::App&) { return sheet_cancel_button(); };
        sheet.on_close = [this](gui::Window&, gui::App&) { ++closed; };
        gui_kit::open_dialog(w, app, std::move(sheet));
        // Draws at once, so the caller can look up the button straight away.
        w.draw_now();
        return w;
    }

    // Calls of on_close, so a sheet that reports its closing twice is noticed.
    int closed = 0;
};

TEST_F(SheetCancelButtonTest, ReadsTheWidgetLibrarysCancelInEachLanguage) {
    // The position in this list is the language number; the loop bound must match its length.
    const char* const texts[] = {"Cancel", "Abbrechen", "Annuler", "Cancelar", "Mégse", "Zrušiť", "Anulare"};
    for (std::uint8_t language = 0; language < 7; ++language) {
        // Set before the sheet is opened and drawn, so that the button is built in this language.
        platform::set_current_ui_language(language);
        gui::Window& w = open_sheet();
        const gui::ElementRecord* button = w.find("sheet-cancel");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->label, texts[language]);
        EXPECT_EQ(button->bounds.size.height, 32) << "medium";
    }
}

TEST_F(SheetCancelButtonTest, AClickClosesTheSheet) {
    gui::Window& w = open_sheet();
    ASSERT_NE(w.find("dialog:0"), nullptr);
    gui::testing::click(w, bounds_of(w, "sheet-cancel").center());
    // The dialog's record remains from the last draw, so a new one is needed before asking whether
    // it is gone.
    w.draw_now();
    EXPECT_EQ(w.find("dialog:0"), nullptr);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace editor::views
