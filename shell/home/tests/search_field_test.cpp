/*
 * Draws the search field in a test window and checks its placeholder, layout, focus ring, click
 * area and text cutting. The fixture's open_field sets up a view that builds one input on its
 * first render and reuses it afterwards. The tests act on the window or the input, call frame() to
 * draw again, and then read the element records and painted primitives of that frame. A check made
 * before frame() would still see the previous drawing.
 */
#include "shell/home/search_field.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/theme.hpp"
#include "gui_fixture.hpp"

namespace shell::home {
namespace {

constexpr const char* kPlaceholder = "Search documents";

class SearchField : public gui::testing::GuiTest {
protected:
    // Sets up the kit before a window opens, and serves the search icon as the one known asset;
    // another name yields nothing.
    SearchField() {
        gui_kit::init(app);
        app.set_asset_source([](std::string_view name) -> std::optional<std::string> {
            if (name != "icons/search.svg") return std::nullopt;
            return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><circle cx=\"11\" cy=\"11\" "
                   "r=\"8\"/></svg>";
        });
    }

    // A window with a search box `width` wide over `input`, its placeholder shown while the
    // input is empty, and a key hint after it when `with_hint`.
    gui::Window& open_field(bool with_hint, float width = 360, std::string placeholder = kPlaceholder) {
        // The closure runs again on later frames, after open_field has returned, so it takes its
        // settings by value and reaches the input through `this`.
        return open([this, with_hint, width, placeholder](gui::Window& w,
                                                          gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
            // Building the state needs a window, which is why it waits for the first render.
            // Keeping it afterwards lets the typed text and the focus outlive a redraw.
            if (!input) {
                input = cx.app().new_entity<gui_kit::InputState>(
                    [&](gui::Context<gui_kit::InputState>& c) { return gui_kit::InputState(w, c); });
            }
            // Read anew on each render, so the placeholder goes and comes back with the text.
            const bool empty = cx.app().read(*input).text().empty();
            gui::AnyElement hint;
            if (with_hint) hint = gui::div().id("hint").child("Ctrl K");
            return gui::div()
                .p(20)
                .w(width + 40)
                .child(search_field(w, *input, placeholder, empty, std::move(hint), cx.app()));
        });
    }
    // A missing element is reported as a failure and answered with a blank record, so the test can
    // go on without following a null pointer.
    const gui::ElementRecord& record(gui::Window& w, const std::string& path) {
        const gui::ElementRecord* found = w.find(path);
        EXPECT_NE(found, nullptr) << "no element " << path;
        static const gui::ElementRecord none;
        return found ? *found : none;
    }
    // The path holds the entity's id, so `input` must exist: call this after a window has been
    // opened and drawn.
    const gui::ElementRecord& input_record(gui::Window& w) {
        return record(w, std::string("input:") + std::to_string(input->id()));
    }
    bool focused(gui::Window& w) { return w.is_focused(app.read(*input).focus_handle().id()); }
    // The first painted primitive of kind P that `pick` accepts.
    template <class P>
    std::optional<P> painted(gui::Window& w, const std::function<bool(const P&)>& pick) {
        // Searches the last drawn scene in its stored order and returns a copy, so the result
        // stays valid after another frame.
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            if (const auto* found = std::get_if<P>(&p); found != nullptr && pick(*found)) return *found;
        }
        return std::nullopt;
    }

    std::optional<gui::Entity<gui_kit::InputState>> input;
};

TEST_F(SearchField, ThePlaceholderShowsOnlyWhileTheInputIsEmptyAndNamesTheInput) {
    gui::Window& w = open_field(false);
    frame(w);
    const gui::Bounds box = input_record(w).bounds;
    EXPECT_TRUE(box.contains(record(w, "search-placeholder").bounds.center()));  // over the input
    EXPECT_EQ(input_record(w).role, "textbox");
    EXPECT_EQ(input_record(w).label, kPlaceholder);
    gui::testing::click(w, box.center());  // the placeholder lets the click through
    frame(w);
    gui::testing::type(w, "cat");
    frame(w);
    EXPECT_EQ(app.read(*input).text(), "cat");
    EXPECT_EQ(w.find("search-placeholder"), nullptr);
    // The label is the input's name for assistive tools, so it has to stay when the visible
    // placeholder is gone.
    EXPECT_EQ(input_record(w).label, kPlaceholder);
    app.update(*input, [](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& cx) { s.set_text("", cx); });
    frame(w);
    EXPECT_NE(w.find("search-placeholder"), nullptr);
}

TEST_F(SearchField, TheIconTheInputAndTheTrailingElementSitAtFixedOffsets) {
    for (const bool with_hint : {true, false}) {
        SCOPED_TRACE(with_hint ? "with a hint" : "without one");
        // Drops the input of the previous pass, so the new window's first render builds one of its
        // own.
        input.reset();
        gui::Window& w = open_field(with_hint);
        frame(w);
        const gui::Bounds field = record(w, "search-field").bounds;
        const gui::Bounds box = input_record(w).bounds;
        EXPECT_EQ(field.size.height, 32);
        // The field paints a single icon and the hint is plain text, so the first icon found is
        // the right one.
        const std::optional<gui::IconPrimitive> icon =
            painted<gui::IconPrimitive>(w, [](const gui::IconPrimitive&) { return true; });
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->bounds.left(), field.left() + 1 + 10);  // border, side space
        EXPECT_EQ(icon->bounds.size, (gui::Size{16, 16}));
        EXPECT_EQ(icon->bounds.center().y, field.center().y);
        EXPECT_EQ(box.left(), field.left() + 1 + 10 + 16 + 6);  // border, side space, icon, gap
        if (with_hint) {
            const gui::Bounds hint = record(w, "hint").bounds;
            EXPECT_EQ(hint.left(), box.right() + 6);
            // The 11 is the side space of 10 plus the border of 1. Without a hint the input itself
            // stretches to this edge.
            EXPECT_EQ(hint.right(), field.right() - 11);
        } else {
            EXPECT_EQ(box.right(), field.right() - 11);
        }
    }
}

TEST_F(SearchField, TheBorderShowsTheRingWhileTheInputIsFocused) {
    gui::Window& w = open_field(true);
    frame(w);
    // Looks up the field again on each call, so it describes the latest frame. Quads with the same
    // bounds but no left border, such as a plain background, are passed over; if none fits, the
    // empty result equals no colour and the check fails.
    const auto border = [&]() -> std::optional<gui::Hsla> {
        const gui::Bounds field = record(w, "search-field").bounds;
        const std::optional<gui::QuadPrimitive> quad = painted<gui::QuadPrimitive>(
            w, [&](const gui::QuadPrimitive& q) { return q.bounds == field && q.border.left > 0; });
        if (!quad) return std::nullopt;
        return quad->border_color;
    };
    EXPECT_EQ(border(), gui_kit::color(app, "input.border"));
    w.focus(app.read(*input).focus_handle());
    frame(w);
    EXPECT_EQ(border(), gui_kit::color(app, "ring"));
    // If the theme gave both names the same colour, the two checks above would pass without the
    // border changing.
    EXPECT_NE(gui_kit::color(app, "ring"), gui_kit::color(app, "input.border"));
}

TEST_F(SearchField, APressAnywhereInTheRowFocusesTheInput) {
    gui::Window& w = open_field(true);
    frame(w);
    const gui::Bounds field = record(w, "search-field").bounds;
    const float middle = field.center().y;
    // The points follow from the fixed offsets: the icon spans 11 to 27 from the left edge, so 5
    // falls in the side space, 19 is the icon's centre and 30 lies in the gap that ends at 33.
    const struct {
        const char* name;
        gui::Point at;
    } cases[] = {
        {"the side space before the icon", {field.left() + 5, middle}},
        {"the icon", {field.left() + 19, middle}},
        {"the gap after the icon", {field.left() + 30, middle}},
        {"the trailing hint", record(w, "hint").bounds.center()},
        {"the side space after the hint", {field.right() - 5, middle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Focus left over from the previous case would let a dead spot pass, so each case starts
        // unfocused, and the assertion below makes sure of it.
        w.blur();
        frame(w);
        ASSERT_FALSE(focused(w));
        gui::testing::click(w, c.at);
        frame(w);
        EXPECT_TRUE(focused(w));
    }
}

TEST_F(SearchField, ANarrowRowCutsThePlaceholderWithAnEllipsis) {
    const std::string placeholder = "Search documents, templates, samples and guides";
    // Of the 160 pixels, 33 go before the input and 11 after the hint. The remaining 116 are
    // shared by the input, a gap of 6 and the hint, too little for this 47-character text.
    gui::Window& w = open_field(true, 160, placeholder);
    frame(w);
    const gui::Bounds text = record(w, "search-placeholder-text").bounds;
    EXPECT_LE(text.right(), input_record(w).bounds.right());
    // Picks the text by a point one pixel right of and one above its origin, which falls inside
    // the placeholder's box, while the hint's text lies outside it.
    const std::optional<gui::TextPrimitive> line = painted<gui::TextPrimitive>(w, [&](const gui::TextPrimitive& t) {
        return text.contains({t.origin.x + 1, t.origin.y - 1});
    });
    ASSERT_TRUE(line);
    // Half a pixel of slack allows for rounding in the layout.
    EXPECT_LE(line->line.width, text.size.width + 0.5f);
    EXPECT_LT(line->line.length, placeholder.size());  // a cut, not the whole text clipped
}

}  // namespace
}  // namespace shell::home
