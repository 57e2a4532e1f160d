// The About dialog in a kit window: the logo, the name and the version in the UI language of
// each frame it is drawn in.

#include "shell/settings/about_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted_text.hpp"
#include "platform/ui_language.hpp"
#include "test_app.hpp"

namespace shell::settings {
namespace {

class AboutDialogTest : public gui::testing::GuiTest {
protected:
    AboutDialogTest() {
        shell::testing::test_app();
        gui_kit::init(app);
    }
    ~AboutDialogTest() override { platform::set_current_ui_language(0); }

    gui::Window& open_about() {
        gui::Window& w = open([](gui::Window&, auto&) -> gui::AnyElement { return gui::div().size_full(); }, {600, 400},
                              gui_kit::kit_root);
        open_about_dialog(w, app);
        w.draw_now();
        return w;
    }

    // The texts painted in the dialog's column, top to bottom.
    std::vector<std::string> texts(gui::Window& w) { return gui::testing::painted_texts_in(w, bounds_of(w, "about")); }
};

TEST_F(AboutDialogTest, ShowsTheNameAndTheVersionInTheLanguageOfEachFrame) {
    gui::Window& w = open_about();
    ASSERT_NE(w.find("about"), nullptr);
    EXPECT_EQ(texts(w), (std::vector<std::string>{"Kinema Works", "Version 1.2.1"}));
    EXPECT_LE(bounds_of(w, "about").size.width, 320);

    platform::set_current_ui_language(4);  // Hungarian, while the dialog is open
    w.refresh();
    w.draw_now();
    EXPECT_EQ(texts(w), (std::vector<std::string>{"Kinema Works", "Verzió: 1.2.1"}));
}

}  // namespace
}  // namespace shell::settings
