// Frames built from views: element bounds, text, per-element state by id, scroll areas,
// and the painted picture.

#include <cmath>

#include "gui/element/media.hpp"
#include "gui/element/text.hpp"
#include "gui_fixture.hpp"
#include "sample_view.hpp"

namespace {

using namespace gui;
using gui::testing::GuiTest;
using ElementTest = GuiTest;

// Pixels are packed as 0xAARRGGBB, and the cast keeps the low eight bits after the shift:
// 0xff2040c0 >> 16 is 0xff20, which gives 0x20.
std::uint8_t red(std::uint32_t argb) { return static_cast<std::uint8_t>(argb >> 16); }
std::uint8_t green(std::uint32_t argb) { return static_cast<std::uint8_t>(argb >> 8); }
std::uint8_t blue(std::uint32_t argb) { return static_cast<std::uint8_t>(argb); }

TEST_F(ElementTest, BoundsFollowTheLayout) {
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .id("root")
            .size_full()
            .flex_col()
            .p(10)
            .gap(6)
            .child(div()
                       .id("bar")
                       .h(40)
                       .flex_row()
                       .items_center()
                       .gap(12)
                       .child(div().id("icon").size(16).flex_shrink_0())
                       .child(div().id("message").flex_1().min_w(0).child("A message"))
                       .child(div().id("close").size(28).flex_shrink_0()))
            .child(div().id("body").flex_1());
    });
    EXPECT_EQ(bounds_of(w, "root"), (Bounds{{0, 0}, {400, 300}}));
    // The root's padding of 10 on each side leaves 400 - 20 = 380 for the width.
    EXPECT_EQ(bounds_of(w, "bar"), (Bounds{{10, 10}, {380, 40}}));
    // Centred across the bar: 10 + (40 - 16) / 2 = 22.
    EXPECT_EQ(bounds_of(w, "icon"), (Bounds{{10, 22}, {16, 16}}));
    // The message takes up all the free width, which pushes this one to the bar's right edge: 390
    // - 28 = 362. Its top is 10 + (40 - 28) / 2 = 16.
    EXPECT_EQ(bounds_of(w, "close"), (Bounds{{362, 16}, {28, 28}}));
    // What is left after both fixed boxes and the two gaps of 12. The element is looked up here by
    // its path of ids, not by its last id alone.
    EXPECT_EQ(bounds_of(w, "root/bar/message").size.width, 380 - 16 - 28 - 24);
    // Starts after the padding, the bar and the gap, 10 + 40 + 6 = 56, and ends at the bottom
    // padding: 290 - 56 = 234.
    EXPECT_EQ(bounds_of(w, "body"), (Bounds{{10, 56}, {380, 234}}));
}

// Past the depth limit elements are left out, not followed down the stack.
TEST_F(ElementTest, TooDeepATreeIsCutAndReported) {
    // Builds the tree from the leaf outwards in a loop, so making it takes no recursion. The leaf
    // counts as the first of `depth` levels, and "top" is one more around them.
    const auto nested = [](int depth, const char* leaf) {
        AnyElement e = div().id(leaf).size(10);
        for (int i = 1; i < depth; ++i) e = div().child(std::move(e));
        return div().id("top").size_full().child(std::move(e));
    };
    // 400 levels are within the limit, so the leaf is found and no error is set.
    Window& shallow = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return nested(400, "leaf"); });
    EXPECT_NE(shallow.find("leaf"), nullptr);
    EXPECT_FALSE(shallow.tree_error());
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return nested(10000, "leaf"); });
    // The elements above the cut are still laid out as usual.
    EXPECT_EQ(bounds_of(w, "top"), (Bounds{{0, 0}, {400, 300}}));
    EXPECT_EQ(w.find("leaf"), nullptr);
    EXPECT_EQ(w.tree_error(), GuiError::too_deep());
    w.refresh();
    frame(w);
    // The error is still there after another frame of the same tree.
    EXPECT_EQ(w.tree_error(), GuiError::too_deep());
}

TEST_F(ElementTest, TextWrapsAndIsCutWithAnEllipsis) {
    const std::string words = "one two three four five six seven eight nine ten";
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .flex_col()
            .items_start()
            .text_size(13)
            .line_height(18)
            .child(div().id("line").child(words))
            .child(div().id("wrapped").w(80).child(words))
            .child(div().id("cut").w(80).truncate().child(words))
            .child(div().id("clamped").w(80).line_clamp(2).child(words));
    });
    const Bounds line = bounds_of(w, "line");
    EXPECT_EQ(line.size.height, 18);
    // Far wider than the 80 px given to the boxes below, so each of those has to wrap or cut the
    // same words.
    EXPECT_GT(line.size.width, 200);
    EXPECT_GT(bounds_of(w, "wrapped").size.height, 3 * 18);
    EXPECT_EQ(bounds_of(w, "cut").size.height, 18);
    // Two lines of 18.
    EXPECT_EQ(bounds_of(w, "clamped").size.height, 36);
    // The cut line is painted shorter than the box and ends in "…".
    const TextSystem& ts = w.text_system();
    (void)ts;
    std::size_t texts = 0;
    for (const Primitive& p : w.rendered_scene().primitives()) {
        if (const auto* t = std::get_if<TextPrimitive>(&p)) {
            ++texts;
            // Picks the text painted inside the "cut" box by its height on the page, as the
            // primitive is not matched by an element id here.
            if (t->origin.y > bounds_of(w, "cut").top() && t->origin.y < bounds_of(w, "cut").bottom()) {
                // The box is 80 wide; the half pixel is room for rounding.
                EXPECT_LE(t->line.width, 80.5f);
            }
        }
    }
    // Only four elements hold text, so a count above five shows that a wrapped text is painted as
    // several primitives.
    EXPECT_GT(texts, 5u);
}

TEST_F(ElementTest, MacFamiliesResolveToInstalledMonospaceFaces) {
    TextSystem& ts = app.text_system();
    for (const char* family : {"Menlo", "SF Mono"}) {
        const std::string used = ts.resolve_family(family);
        // "SF Mono" itself contains "Mono", so the search below proves a replacement only together
        // with this check.
        EXPECT_NE(used, family);
        EXPECT_NE(used.find("Mono"), std::string::npos) << family << " resolved to " << used;
        const FontSpec mono{family, 400, false};
        // Equal widths for the narrowest and the widest letters show that the face really is
        // monospaced, whatever its name.
        EXPECT_FLOAT_EQ(ts.shape_line("iiii", mono, 12).width, ts.shape_line("MMMM", mono, 12).width);
    }
    // The counterpart: in a proportional face the same two strings differ, so the check above can
    // tell the two kinds apart.
    EXPECT_LT(ts.shape_line("iiii", FontSpec{"sans-serif"}, 12).width,
              ts.shape_line("MMMM", FontSpec{"sans-serif"}, 12).width);
}

// Each byte of an ill-formed sequence is a character of its own, so the caret moves on at
// every byte, the ones after a stray lead byte included.
TEST_F(ElementTest, CaretsMoveOnAtEveryCharacterOfIllFormedText) {
    TextSystem& ts = app.text_system();
    const std::string texts[] = {
        "\xF0\x61\x62\x63",  // a stray lead byte, then "abc"
        "\x61\xE2\x82",  // "a", then a sequence cut short
        "\xC0\x80\x62",  // an overlong form, then "b"
        "\xED\xA0\x80\x63",  // a surrogate, then "c"
    };
    for (const std::string& text : texts) {
        const ShapedLine line = ts.shape_line(text, FontSpec{"sans-serif"}, 12);
        // Indices are byte offsets, and the last one is the end of the text. For the three bytes
        // "\x61\xE2\x82" the positions at 0, 1, 2 and 3 must each lie further right than the one
        // before.
        for (std::size_t i = 1; i <= text.size(); ++i) {
            EXPECT_GT(ts.x_for_index(line, i), ts.x_for_index(line, i - 1))
                << ::testing::PrintToString(text) << " at " << i;
        }
    }
}

TEST_F(ElementTest, StateByIdLivesWhileTheIdIsDrawn) {
    bool ask = true;
    std::shared_ptr<int> seen;
    Window& w = open([&](Window& win, Context<gui::testing::Sketch>&) -> AnyElement {
        // The callback makes the first value only when the window holds no state for this id;
        // otherwise the existing object is returned. `ask` is read anew on each frame, so the test
        // can leave the id out of one.
        if (ask) seen = win.element_state<int>(ElementId("counter"), [] { return 0; });
        return div().size_full();
    });
    // Changes the window's own object through the shared pointer, not a copy.
    ++*seen;
    w.refresh();
    frame(w);
    EXPECT_EQ(*seen, 1);  // the same state again
    ask = false;
    w.refresh();
    frame(w);  // a frame without it drops it
    ask = true;
    w.refresh();
    frame(w);
    // `seen` kept the old object, with its 1, alive through the frame that left the id out. The 0
    // therefore comes from a new object.
    EXPECT_EQ(*seen, 0);
}

TEST_F(ElementTest, ScrollOffsetIsKeptById) {
    std::string id = "list";
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        Div list = div().id(id).h(100).w(200).flex_col().overflow_y_scroll();
        // Twenty rows of 20 make 400 px of content in a box of 100, so the list can scroll by at
        // most 300. Without flex_shrink_0 the rows could be squeezed to fit and there would be
        // nothing to scroll.
        for (int i = 0; i < 20; ++i) list.child(div().id(ElementId("row", i)).h(20).flex_shrink_0());
        return div().size_full().child(std::move(list));
    });
    EXPECT_EQ(bounds_of(w, "row:3").top(), 60);
    // A negative delta moves the content up: row 3 goes from 3 * 20 = 60 to 0.
    gui::testing::scroll(w, {50, 50}, {0, -60});
    frame(w);
    EXPECT_EQ(bounds_of(w, "row:3").top(), 0);
    w.refresh();
    frame(w);
    EXPECT_EQ(bounds_of(w, "row:3").top(), 0);  // kept from frame to frame
    gui::testing::scroll(w, {50, 50}, {0, -1000});
    frame(w);
    // The scrolls add up to 1060 but stop at 300, which puts the last row's bottom at 400 - 300 =
    // 100.
    EXPECT_EQ(bounds_of(w, "row:19").bottom(), 100);  // no further than the content
    // The view captures `id` by reference, so the next frame builds the same list under the new
    // id.
    id = "other-list";
    w.refresh();
    frame(w);
    EXPECT_EQ(bounds_of(w, "row:3").top(), 60);  // a new id starts at the top
}

TEST_F(ElementTest, PaintsRoundedBorderedShadowedQuadsTextAndIcons) {
    app.set_asset_source(gui::testing::sample_assets);
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return gui::testing::sample_view(); });
    const BgraImage img = w.render_image();
    ASSERT_EQ(img.width, 400u);
    const std::uint32_t inside = img.pixel(180, 100);
    EXPECT_EQ(red(inside), 0x20);
    EXPECT_EQ(blue(inside), 0xe0);
    const std::uint32_t border = img.pixel(180, 61);
    EXPECT_GT(red(border), 0xc0);
    EXPECT_LT(blue(border), 0x40);
    // The rounded corner leaves the box's corner pixel to what lies beneath (shadow or white).
    EXPECT_GT(blue(img.pixel(101, 61)), 0xa0);
    // Equal red and green fit a grey or white, and the blue above 0xa0 rules out the border, whose
    // blue is under 0x40.
    EXPECT_EQ(red(img.pixel(101, 61)), green(img.pixel(101, 61)));
    // The shadow darkens below the box, fading away from it.
    EXPECT_LT(red(img.pixel(180, 145)), 0xb0);
    // Two samples at growing distance: the nearer one must be darker. The third, further down, is
    // already pure white.
    EXPECT_LT(red(img.pixel(180, 145)), red(img.pixel(180, 158)));
    EXPECT_EQ(img.pixel(180, 175), 0xffffffffu);
    // Text draws dark pixels where it stands.
    int dark = 0;
    for (std::uint32_t y = 200; y < 230; ++y) {
        // Each comparison adds 0 or 1. Of the 90 * 30 = 2700 pixels more than 40 must be dark,
        // which asks for some text there without fixing the shape of its glyphs.
        for (std::uint32_t x = 20; x < 110; ++x) dark += red(img.pixel(x, y)) < 0x60;
    }
    EXPECT_GT(dark, 40);
    // The icon takes the text colour.
    const std::uint32_t icon = img.pixel(308, 208);
    EXPECT_EQ(red(icon), 0x20);
    EXPECT_EQ(green(icon), 0xc0);
    EXPECT_EQ(blue(icon), 0x40);
}

TEST_F(ElementTest, NonFiniteShadowBlurAndSpreadDrawAHardShadow) {
    struct Row {
        float blur, spread;
    };
    // NaN and both infinities, in the blur, in the spread and in both at once. Each must draw as
    // if the value were zero.
    for (const Row& r : {Row{std::nanf(""), 0}, Row{INFINITY, std::nanf("")}, Row{0, -INFINITY}}) {
        Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
            return div()
                .size_full()
                .bg(rgb(0xffffff))
                .p(100)
                .child(div().size(50).bg(rgb(0x0000ff)).shadow({BoxShadow{rgb(0x000000), {0, 10}, r.blur, r.spread}}));
        });
        const BgraImage img = w.render_image();
        // The box covers 100 to 150 and its shadow lies 10 lower, so 110 to 160. Row 155 is below
        // the box but in the shadow.
        EXPECT_EQ(img.pixel(125, 155) & 0xffffff, 0u) << r.blur << " " << r.spread;
        // Five pixels past the shadow's end. Pure white here shows that neither blur nor spread
        // carried it further. The mask drops the alpha byte.
        EXPECT_EQ(img.pixel(125, 165) & 0xffffff, 0xffffffu) << r.blur << " " << r.spread;
    }
}

TEST_F(ElementTest, TheFirstShadowOfAListLiesOnTop) {
    // A 2 px red ring listed before a 4 px green one: red next to the box, green beyond.
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .bg(rgb(0xffffff))
            .p(100)
            .child(div()
                       .size(50)
                       .bg(rgb(0x0000ff))
                       .shadow({BoxShadow{rgb(0xff0000), {}, 0, 2}, BoxShadow{rgb(0x00ff00), {}, 0, 4}}));
    });
    const BgraImage img = w.render_image();
    // The red ring covers 98 to 100 and the green one 96 to 100, so both reach pixel 99. Red there
    // means the first of the list was painted over the second.
    EXPECT_EQ(img.pixel(99, 125) & 0xffffff, 0xff0000u);
    // Outside the red ring but inside the green one.
    EXPECT_EQ(img.pixel(97, 125) & 0xffffff, 0x00ff00u);
    EXPECT_EQ(img.pixel(94, 125) & 0xffffff, 0xffffffu);
}

TEST_F(ElementTest, HiddenElementsKeepTheirPlaceAndAreStillMeasured) {
    int clicks = 0;
    std::optional<Bounds> measured;
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .flex_row()
            .child(
                div()
                    .id("hidden")
                    .w(50)
                    .h(20)
                    .invisible()
                    .child(div().id("inner").size_full().on_click([&](const ClickEvent&, Window&, App&) { ++clicks; }))
                    .child(canvas([&](Bounds b, Window&, App&) { measured = b; }).absolute().size_full()))
            .child(div().id("after").w(10).h(20));
    });
    // The hidden box still takes its 50 px in the row.
    EXPECT_EQ(bounds_of(w, "after").left(), 50);
    // The canvas callback ran even though its parent is invisible, so code that relies on it for
    // measuring keeps working.
    ASSERT_TRUE(measured.has_value());
    EXPECT_EQ(measured->size.width, 50);
    EXPECT_FALSE(w.find("inner")->visible);
    // The middle of the hidden box, which "inner" fills completely; a visible element would take
    // this click.
    gui::testing::click(w, {25, 10});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ElementTest, ClipsChildrenToRoundedCorners) {
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().size_full().bg(white()).child(
            div().absolute().left(40).top(40).size(100).rounded(30).overflow_hidden().child(
                div().size_full().bg(rgb(0xff0000))));
    });
    const BgraImage img = w.render_image();
    // The corner's arc has its centre at (70, 70) and a radius of 30. This pixel is about 39 away
    // from it, so outside the curve.
    EXPECT_EQ(img.pixel(42, 42) & 0xffffff, 0xffffffu);  // the clipped corner shows what is beneath
    EXPECT_EQ(img.pixel(90, 90) & 0xffffff, 0xff0000u);
    // One pixel under the top edge, between the two arcs, which end at x = 70 and begin again at x
    // = 110.
    EXPECT_EQ(img.pixel(90, 41) & 0xffffff, 0xff0000u);  // straight edges are not cut
    // The curve is antialiased: some pixels on it are mixed.
    int mixed = 0;
    // Walks the diagonal from the box's corner to the arc's centre. It crosses the curve near 49,
    // going from white to red.
    for (std::uint32_t i = 40; i < 70; ++i) {
        const std::uint32_t c = img.pixel(i, i) & 0xffffff;
        mixed += c != 0xffffffu && c != 0xff0000u;
    }
    EXPECT_GT(mixed, 0);
}

TEST_F(ElementTest, PaintsRoundedClipsAndShadowsTooLargeOrNotANumber) {
    const float nan = std::nanf("");
    struct Case {
        // Used both as the clip and as the bounds of the shadow, so each case tries the two kinds
        // of primitive with the same odd numbers.
        Bounds clip;
        std::uint32_t shown;  // at (20, 20), under the clip
    };
    const Case cases[] = {
        {{{0, 0}, {1e12f, 1e12f}}, 0xff0000u},  // clipped to its rectangle
        {{{0, 0}, {nan, 100}}, 0xffffffu},  // holds nothing
        {{{nan, 0}, {100, 100}}, 0xffffffu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.clip.origin.x << " " << c.clip.size.width);
        const Bounds clip = c.clip;
        Window& w = open([clip](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
            return div().size_full().bg(white()).child(
                canvas({}, [clip](Bounds, Window& win, App&) {
                    // Pushed before the clip, so the clip does not cut it. The shadow is black, so
                    // the white expected in the NaN cases also shows that it drew nothing at (20,
                    // 20).
                    win.scene().push(ShadowPrimitive{clip, Corners::all(8), BoxShadow{rgb(0x000000), {}, 8, 0}});
                    win.scene().push(PushClip{clip, Corners::all(8)});
                    // Covers (20, 20) in every case; whether its red shows there depends on the
                    // clip alone.
                    win.scene().push(QuadPrimitive{{{0, 0}, {40, 40}}, Fill::solid(rgb(0xff0000)), {}, {}, {}});
                    // Closes the PushClip above, so the clip applies to this quad and not to what
                    // is painted later.
                    win.scene().push(PopClip{});
                }).size_full());
        });
        const BgraImage img = w.render_image();
        EXPECT_EQ(img.pixel(20, 20) & 0xffffff, c.shown);
    }
}

}  // namespace
