/*
 * Renders `DocTitle` in a real window and checks positions, text and colour as painted. Each test
 * calls `show`, which opens the window and lets it settle, then finds the parts by their element
 * ids.
 */
#include "ui/chrome/doc_title.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "component_fixture.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "ui/palette.hpp"

namespace ui::chrome {
namespace {

const gui::Hsla kBadge = gui::hsla(0.95f, 0.7f, 0.5f, 1);

class DocTitleTest : public ui::testing::ComponentTest {
protected:
    // Joins the text actually painted in the area, so a shortened label gives its shortened form,
    // not the string passed in.
    static std::string text_in(const gui::Window& w, gui::Bounds area) {
        std::string out;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, area))
            out += gui::testing::painted_text(t);
        return out;
    }

    gui::Window& show(std::string title, std::optional<std::string> status) {
        // Captures by value because the window may call the builder again after `show` has
        // returned.
        gui::Window& w = open(
            [title, status](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
                DocTitle doc(title, kBadge, "icons/orbit.svg");
                // The id comes with the status, so looking up "save-state" also tells whether a
                // status was built.
                if (status) doc.status(*status).status_id("save-state");
                return gui::div().size_full().flex_row().items_start().child(std::move(doc));
            },
            {600, 100});
        settle(w);
        return w;
    }
};

TEST_F(DocTitleTest, ShowsTheBadgeTheNameAndTheStatus) {
    gui::Window& w = show("Intro", "Edited");
    const gui::Bounds name = bounds_of(w, "doc-title");
    const gui::Bounds status = bounds_of(w, "save-state");
    EXPECT_EQ(text_in(w, name), "Intro");
    EXPECT_EQ(text_in(w, status), "Edited");
    // Badge at 4, 18 wide, then 8 to the name and 8 to the status.
    EXPECT_FLOAT_EQ(name.left(), 4 + 18 + 8);
    EXPECT_FLOAT_EQ(status.left(), name.right() + 8);
    // The point lies in the badge, which begins at x = 4, but left of its 12 px icon, which begins
    // at 4 + 3 = 7, so only the badge's colour is sampled.
    EXPECT_TRUE(ui::testing::painted_as(w.render_image(), {6, 2}, kBadge, current_palette(app).background));
}

TEST_F(DocTitleTest, WithoutAStatusOnlyTheBadgeAndNameShow) {
    gui::Window& w = show("Intro", std::nullopt);
    EXPECT_NE(w.find("doc-title"), nullptr);
    EXPECT_EQ(w.find("save-state"), nullptr);
}

// Eighty wide letters far exceed the limit, which forces the ellipsis; the status must still
// follow 8 after the cut name.
TEST_F(DocTitleTest, ALongNameIsCutAt260) {
    gui::Window& w = show(std::string(80, 'W'), "Saved");
    const gui::Bounds name = bounds_of(w, "doc-title");
    EXPECT_FLOAT_EQ(name.size.width, 260);
    EXPECT_NE(text_in(w, name).find("…"), std::string::npos);
    EXPECT_FLOAT_EQ(bounds_of(w, "save-state").left(), name.right() + 8);
}

}  // namespace
}  // namespace ui::chrome
