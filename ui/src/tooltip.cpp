/*
 * Draws tooltip cards with a title and, if given, a keystroke, a description and another name.
 * tip_builder wraps a tip in a callback, which makes a TipView through new_tip_view when a tooltip
 * is wanted. The card's width is measured from its texts by tip_width, so short tips stay narrow
 * and long ones wrap at the maximum.
 */
#include "ui/tooltip.hpp"

#include <algorithm>

#include "gui/element/div.hpp"
#include "platform/placeholders.hpp"
#include "ui/fit.hpp"
#include "ui/kbd.hpp"
#include "ui/palette.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"
#include "ui/widget_strings.hpp"

namespace ui::components::tooltip {

namespace {

// Fixed allowance for the key cap and the gap before it; the glyphs themselves are not measured.
constexpr float kKeystrokeRoom = 60;
// The card's horizontal padding of 11 on both sides; the two have to change together.
constexpr float kCardPadding = 22;
constexpr float kMaxWidth = 300;

// Used for measuring and for drawing alike, so the width fits the finished sentence and not just
// the name.
std::string also_called(const std::string& name) {
    return platform::fill_placeholders(widget_strings().also_called, {{"name", name}});
}

// The model object behind a tooltip: it owns its tip and draws it.
struct TipView {
    Tip tip;

    gui::AnyElement render(gui::Window& window, gui::Context<TipView>& cx) {
        const Palette& p = current_palette(cx.app());
        gui::Div title_row = gui::div().flex().flex_row().items_center().gap(8).child(
            with_text_style(gui::div(), preset::body_strong).flex_1().min_w(0).text_color(p.text).child(tip.title));
        // The tip holds the binding as written, and it becomes glyphs only here.
        if (tip.keystroke) title_row.child(kbd::Kbd(kbd::keystroke_glyphs(*tip.keystroke)));

        gui::Div card = gui::div()
                            .flex()
                            .flex_col()
                            .w(tip_width(tip, window))
                            .pt(9)
                            .pb(9)
                            .px(11)
                            .rounded(8)
                            .bg(p.raised)
                            .shadow(popover_shadows(p))
                            .child(std::move(title_row));
        if (tip.description) {
            card.child(with_text_style(gui::div(), preset::caption)
                           .min_w(0)
                           .mt(3)
                           .text_color(p.text_secondary)
                           .child(*tip.description));
        }
        if (tip.other_name) {
            card.child(with_text_style(gui::div(), preset::caption)
                           .min_w(0)
                           .mt(4)
                           .text_color(p.text_muted)
                           .child(also_called(*tip.other_name)));
        }
        return card;
    }
};

}  // namespace

// The sizes and weights here need to agree with the text styles used in render, or lines would
// wrap early. A title of 100 with a keystroke counts as 160; a description of 240 is wider, so the
// card becomes 240 + 22 = 262. A description of 400 is held to 300 and wraps.
float tip_width(const Tip& tip, gui::Window& window) {
    float widest = fit::measure_text_width(tip.title, window, 13, 600, 0);
    if (tip.keystroke) widest += kKeystrokeRoom;
    if (tip.description) widest = std::max(widest, fit::measure_text_width(*tip.description, window, 12, 400, 0));
    if (tip.other_name) {
        widest = std::max(widest, fit::measure_text_width(also_called(*tip.other_name), window, 12, 400, 0));
    }
    return std::min(widest + kCardPadding, kMaxWidth);
}

gui::AnyView new_tip_view(Tip tip, gui::App& app) {
    return app.new_entity<TipView>([&](gui::Context<TipView>&) { return TipView{std::move(tip)}; });
}

std::function<gui::AnyView(gui::Window&, gui::App&)> tip_builder(Tip tip) {
    // Each call copies the tip, so the same builder can open its tooltip again and again.
    return [tip = std::move(tip)](gui::Window&, gui::App& app) { return new_tip_view(tip, app); };
}

}  // namespace ui::components::tooltip
