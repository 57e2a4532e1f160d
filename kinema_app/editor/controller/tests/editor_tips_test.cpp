#include "editor/controller/editor_tips.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "gui_fixture.hpp"
#include "model/ui_strings.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "platform/ui_language.hpp"

namespace editor::controller {
namespace {

namespace drive = gui::testing;

struct EditorTipsTest : gui::testing::GuiTest {
    void TearDown() override { platform::set_current_ui_language(0); }

    // The lines of the tip shown, run together in paint order, while the pointer rests on an element carrying `tip`.
    std::string shown_tip(TipBuilder tip) {
        gui::Window& w = open([tip = std::move(tip)](gui::Window&, auto&) {
            return gui::div().size_full().child(gui::div().id("tipped").w(120).h(30).tooltip(tip));
        });
        drive::mouse_move(w, bounds_of(w, "tipped").center());
        std::string texts;
        if (!app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3))) return texts;
        frame(w);
        // The element itself paints no text: every text of the frame is the tip's.
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {400, 300}}))
            texts += gui::testing::painted_text(t);
        return texts;
    }
};

TEST_F(EditorTipsTest, RowTipShowsTitleDescriptionAndOtherName) {
    EXPECT_EQ(shown_tip(row_tip("Solo", "Shows only this layer", "Isolate")),
              "Solo"
              "Shows only this layer"
              "Also called: Isolate");
}

TEST_F(EditorTipsTest, RenderErrorTipHeadsTheErrorInTheLanguageShownWhenItOpens) {
    const TipBuilder tip = render_error_tip("Out of memory");
    platform::set_current_ui_language(1);
    EXPECT_EQ(shown_tip(tip),
              std::string(model::ui_strings(1).text(model::UiRow::FrameNotDrawnTitle)) + "Out of memory");
}

}  // namespace
}  // namespace editor::controller
