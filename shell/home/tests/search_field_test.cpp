#include "shell/home/search_field.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"

namespace shell::home {
namespace {

class SearchField : public gui::testing::GuiTest {
protected:
    SearchField() { gui_kit::init(app); }

    // A window with the search box over `input`, its placeholder shown while the input is
    // empty, and a key hint after it when `with_hint`.
    gui::Window& open_field(bool with_hint) {
        return open([this, with_hint](gui::Window& w, gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
            if (!input) {
                input = cx.app().new_entity<gui_kit::InputState>(
                    [&](gui::Context<gui_kit::InputState>& c) { return gui_kit::InputState(w, c); });
            }
            const bool empty = cx.app().read(*input).text().empty();
            gui::AnyElement hint;
            if (with_hint) hint = gui::div().id("hint").child("Ctrl K");
            return gui::div().p(20).w(360).child(
                search_field(*input, "Search documents", empty, std::move(hint), cx.app()));
        });
    }
    const gui::ElementRecord* input_record(gui::Window& w) const {
        return w.find(std::string("input:") + std::to_string(input->id()));
    }

    std::optional<gui::Entity<gui_kit::InputState>> input;
};

TEST_F(SearchField, ThePlaceholderShowsOnlyWhileTheInputIsEmpty) {
    gui::Window& w = open_field(false);
    frame(w);
    ASSERT_NE(w.find("search-placeholder"), nullptr);
    const gui::ElementRecord* box = input_record(w);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->bounds.contains(w.find("search-placeholder")->bounds.center()));  // over the input
    gui::testing::click(w, box->bounds.center());  // the placeholder lets the click through
    frame(w);
    gui::testing::type(w, "cat");
    frame(w);
    EXPECT_EQ(app.read(*input).text(), "cat");
    EXPECT_EQ(w.find("search-placeholder"), nullptr);
    app.update(*input, [](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& cx) { s.set_text("", cx); });
    frame(w);
    EXPECT_NE(w.find("search-placeholder"), nullptr);
}

TEST_F(SearchField, TheIconComesFirstAndTheTrailingElementLast) {
    gui::Window& w = open_field(true);
    frame(w);
    const gui::ElementRecord* box = input_record(w);
    const gui::ElementRecord* hint = w.find("hint");
    const gui::ElementRecord* field = w.find("search-field");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_GE(box->bounds.left(), field->bounds.left() + 10 + 16 + 6);  // inner space, icon, gap
    EXPECT_GE(hint->bounds.left(), box->bounds.right());
    EXPECT_LE(hint->bounds.right(), field->bounds.right());
    EXPECT_EQ(field->bounds.size.height, 32);
}

}  // namespace
}  // namespace shell::home
