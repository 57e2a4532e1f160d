/*
 * Drives a segmented control in a window with mouse and key events and checks what it reports, how
 * wide it is and what it paints. In the interaction tests the view is built from the fixture's
 * `chosen`; a reported change is written back there and a refresh is requested, so the new choice
 * appears in a later frame. The tests settle the window before reading records or bounds, as these
 * come from frames already laid out. The layout, naming and colour tests build views of their own
 * and do not use that state.
 */
#include "ui/components/segmented.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"

namespace ui::components::segmented {
namespace {

// Leaves the selection and the handler to the caller. The id is the root of the paths used in
// lookups and segments are numbered from 0, so "align/2" is the one labelled Right.
SegmentedControl three_labels(const char* id) {
    return SegmentedControl(id)
        .segment(Segment().label("Left"))
        .segment(Segment().label("Centre"))
        .segment(Segment().label("Right"));
}

class SegmentedTest : public ui::testing::ComponentTest {
protected:
    // Draws `make` every frame; changes chosen by the user become the selection, as a caller
    // would do, and keys that reach the parent are counted.
    gui::Window& open_control(std::function<SegmentedControl()> make, bool handled = true) {
        // `make` is captured by value because the view is built again after this function has
        // returned.
        return open([this, make, handled](gui::Window&, auto&) {
            // Without a handler `chosen` stays 0, so the first segment remains the selected one
            // however often the view is rebuilt.
            SegmentedControl c = make().selected(chosen);
            if (handled) {
                c.on_change(value_handler<std::size_t>([this](std::size_t i, gui::Window& w, gui::App&) {
                    changes.push_back(i);
                    chosen = i;
                    w.refresh();
                }));
            }
            // The parent sees a key only if the control lets it travel on, so this count tells
            // ignored keys from used ones.
            return gui::div()
                .size_full()
                .p(10)
                .on_key_down([this](const gui::KeyDownEvent&, gui::Window&, gui::App&) { ++keys_outside; })
                .child(std::move(c));
        });
    }
    std::size_t chosen = 0;
    std::vector<std::size_t> changes;
    int keys_outside = 0;
};

TEST_F(SegmentedTest, APressChoosesTheSegmentAndFocusesTheControl) {
    gui::Window& w = open_control([] { return three_labels("align"); });
    settle(w);
    EXPECT_FALSE(w.find("align")->focused);

    gui::testing::mouse_down(w, bounds_of(w, "align/2").center());  // chosen on the press
    // Checked before the release: a control that waited for the button to come up would still have
    // reported nothing here.
    EXPECT_EQ(changes, (std::vector<std::size_t>{2}));
    gui::testing::mouse_up(w, bounds_of(w, "align/2").center());
    settle(w);
    EXPECT_TRUE(w.find("align")->focused);
    EXPECT_TRUE(w.find("align/2")->selected);
    EXPECT_FALSE(w.find("align/0")->selected);
    EXPECT_FALSE(w.focus_visible());  // no ring for a mouse press

    // Focus from the first press has to go, or the last expectation would hold even if the second
    // press did nothing.
    w.blur();
    click_on(w, "align/2");  // the chosen one again: nothing reported, focus still taken
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(w.find("align")->focused);
}

TEST_F(SegmentedTest, AControlOfCommandsReportsEveryPressOnItsChosenSegment) {
    gui::Window& w = open_control([] { return three_labels("zoom").report_chosen(true); });
    settle(w);
    // Segment 0 is chosen from the start, so two of the three presses land on the chosen one.
    // Without `report_chosen` the list would be just {1}.
    click_on(w, "zoom/0");
    click_on(w, "zoom/0");
    click_on(w, "zoom/1");
    EXPECT_EQ(changes, (std::vector<std::size_t>{0, 0, 1}));
}

TEST_F(SegmentedTest, KeysWithoutModifiersMoveTheChoiceAndStopThere) {
    gui::Window& w = open_control([] { return three_labels("align"); });
    settle(w);
    // Gives the control focus without a change, since segment 0 is already chosen.
    click_on(w, "align/0");
    gui::Modifiers shift;
    shift.shift = true;
    gui::Modifiers command;
    command.control = true;
    struct Press {
        const char* key;
        gui::Modifiers modifiers;
        std::size_t after;
        bool stopped;
    };
    // The rows run in order on one window, each from where the last one ended: 0, then 1 after
    // right, still 1 after the two keys with modifiers, 2 after end and 0 after home. A key that
    // moves nothing, whether for a modifier or for being at the end, must reach the parent.
    const Press presses[] = {
        {"left", {}, 0, false},  // already first
        {"right", {}, 1, true}, {"right", shift, 1, false}, {"down", command, 1, false},
        {"end", {}, 2, true},   {"right", {}, 2, false},  // already last
        {"home", {}, 0, true},  {"tab", {}, 0, false},
    };
    for (const Press& p : presses) {
        keys_outside = 0;
        gui::testing::key(w, p.key, p.modifiers);
        settle(w);
        EXPECT_EQ(chosen, p.after) << p.key;
        EXPECT_EQ(keys_outside, p.stopped ? 0 : 1) << p.key;
        if (std::string(p.key) == "tab") break;  // focus has moved on
    }
}

TEST_F(SegmentedTest, WithoutAChangeHandlerNothingIsChosenAndNoKeyIsStopped) {
    gui::Window& w = open_control([] { return three_labels("align"); }, false);
    settle(w);
    click_on(w, "align/1");
    EXPECT_TRUE(w.find("align")->focused);
    EXPECT_TRUE(w.find("align/0")->selected);
    // With a handler this key would move the choice from 0 to 1 and be stopped; here it has to
    // arrive at the parent.
    gui::testing::key(w, "right");
    settle(w);
    EXPECT_EQ(keys_outside, 1);
    EXPECT_TRUE(w.find("align/0")->selected);
}

TEST_F(SegmentedTest, TheTrackIsNeverNarrowerThanItsSegmentsNeed) {
    struct Case {
        bool compact;
        bool wrap;
        bool icons;
        float width;
    };
    // The sums come to 152, 52, 134 and 74 for plain, wrapped, compact and wrapped with icons, in
    // the order plain, wrapped, compact, icons. Without wrapping all three segments count, with it
    // just one, so an icon adds 16 + 6 to the 52.
    const Case cases[] = {
        {false, false, false, 4 + 3 * (2 * 12 + 24) + 2 * 2},  // 152
        {false, true, false, 4 + 48},
        {true, false, false, 4 + 3 * (2 * 9 + 24) + 2 * 2},
        {false, true, true, 4 + 2 * 12 + 16 + 6 + 24},
    };
    for (const Case& c : cases) {
        gui::Window& w = open([&](gui::Window&, auto&) {
            SegmentedControl control = SegmentedControl("narrow").compact(c.compact).wrap(c.wrap);
            for (const char* label : {"A", "B", "C"}) {
                Segment s = Segment().label(label);
                if (c.icons) s.icon("star");
                control.segment(std::move(s));
            }
            // The parent's 30 is below the smallest expected width, 52, and items_start keeps the
            // control from being stretched across it, so what is measured is the control's own
            // minimum.
            return gui::div().w(30).flex_col().items_start().child(std::move(control));
        });
        settle(w);
        EXPECT_FLOAT_EQ(bounds_of(w, "narrow").size.width, c.width) << c.compact << c.wrap << c.icons;
        EXPECT_FLOAT_EQ(bounds_of(w, "narrow/0").size.height, c.compact ? 24 : 28);
    }
}

TEST_F(SegmentedTest, TheWidthWithLabelsHoldsEveryLabelWholeAndNoLess) {
    const std::vector<std::string> labels = {"Select", "Rectangle", "Text"};
    for (const bool compact : {false, true}) {
        for (const bool icons : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "compact " << compact << ", icons " << icons);
            std::vector<Segment> segments;
            for (const std::string& label : labels) {
                // With a tip a label that lacks room is cut, so a missing pixel shows in the
                // painted text.
                Segment s = Segment().label(label).tip(tooltip::Tip(label));
                if (icons) s.icon("star");
                segments.push_back(std::move(s));
            }
            // The view reads `room` by reference, so a later value applies at the next build. The
            // 400 merely gets a window open, which `width_with_labels` needs for measuring.
            float room = 400;
            gui::Window& w = open([&](gui::Window&, auto&) {
                SegmentedControl control = SegmentedControl("tools").compact(compact);
                for (const Segment& s : segments) control.segment(s);
                return gui::div().flex().w(room).child(std::move(control));
            });
            room = width_with_labels(segments, compact, w);
            w.refresh();
            settle(w);
            // Reads the text as painted, not the names in the records, so a shortened label
            // differs from its source.
            const auto shown = [&] {
                std::vector<std::string> texts;
                for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {400, 300}}))
                    texts.push_back(gui::testing::painted_text(t));
                return texts;
            };
            EXPECT_EQ(shown(), labels);
            // The track takes what its labels need; each is measured with at most a pixel to
            // spare and laid out at most a pixel wider than its text, so a pixel a label less
            // and one more cuts them short.
            const float track = bounds_of(w, "tools").size.width;
            EXPECT_GE(room, track);
            // At most one spare pixel a label: with three labels the computed width may exceed the
            // track by 3.
            EXPECT_LE(room - track, float(labels.size()));
            room = track - float(labels.size()) - 1;
            w.refresh();
            settle(w);
            EXPECT_NE(shown(), labels);
        }
    }
}

TEST_F(SegmentedTest, SegmentsAreNamedByLabelThenTipTitle) {
    gui::Window& w = open([](gui::Window&, auto&) {
        return gui::div()
            .flex_col()
            .child(SegmentedControl("view")
                       .segment(Segment().label("Grid").tip(tooltip::Tip("Show as grid")))
                       .segment(Segment().icon("star").tip(tooltip::Tip("Favourites")))
                       .segment(Segment().icon("trash"))
                       .selected(1))
            .child(three_labels("plain"));
    });
    settle(w);
    EXPECT_EQ(w.find("view")->role, "radiogroup");
    // A label wins over the tip's title, the title stands in for a missing label, and an icon
    // alone gives an empty name.
    const char* names[] = {"Grid", "Favourites", ""};
    for (int i = 0; i < 3; ++i) {
        const gui::ElementRecord* seg = w.find("view/" + std::to_string(i));
        ASSERT_NE(seg, nullptr);
        EXPECT_EQ(seg->role, "radio");
        EXPECT_EQ(seg->label, names[i]);
        EXPECT_EQ(seg->selected, i == 1);
    }
    EXPECT_EQ(w.find("view/segment-label:0"), nullptr);  // with a tip the label is cut, not fitted
    const gui::ElementRecord* fitted = w.find("plain/0/segment-label:0");
    ASSERT_NE(fitted, nullptr);  // without one it is fitted
    EXPECT_TRUE(bounds_of(w, "plain/0").contains(fitted->bounds.center()));
}

TEST_F(SegmentedTest, TheChosenChipCastsAShadowInTheLightPaletteOnly) {
    for (bool dark : {false, true}) {
        apply_theme_mode(dark, app);
        // No selection is set, so the test relies on the first segment being chosen by default.
        // The palette is switched before the window opens, so its first frame already uses it.
        gui::Window& w = open([](gui::Window&, auto&) { return gui::div().p(10).child(three_labels("mode")); });
        settle(w);
        const Palette& p = current_palette(app);
        EXPECT_EQ(ui::testing::painted_in<gui::ShadowPrimitive>(w, bounds_of(w, "mode/0")).size(), dark ? 0u : 2u);
        EXPECT_TRUE(ui::testing::painted_in<gui::ShadowPrimitive>(w, bounds_of(w, "mode/1")).empty());
        // The track behind the chip may add quads of its own; the chip is taken from the last one.
        const auto chips = ui::testing::painted_in<gui::QuadPrimitive>(w, bounds_of(w, "mode/0"));
        ASSERT_FALSE(chips.empty());
        EXPECT_EQ(chips.back().background.color, p.segment_selected);
    }
}

}  // namespace
}  // namespace ui::components::segmented
