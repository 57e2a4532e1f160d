/*
 * Draws a one-line label that ends in an ellipsis when too narrow and then offers its full text as
 * a tooltip. The real width is known only after layout, so a canvas inside the label measures it,
 * stores the verdict in element state and asks for a refresh; the next build reads it.
 */
#include "ui/fit.hpp"

#include <cmath>
#include <memory>

#include "gui/element/media.hpp"
#include "gui/text/text_style.hpp"
#include "gui/window/window.hpp"
#include "ui/tooltip.hpp"

namespace ui::fit {

namespace {

constexpr float kMinWidth = 20;
// A text that overflows by this much or less still counts as fitting.
constexpr float kFitSlack = 0.5f;

struct FitState {
    bool overflowing = false;
    bool hidden = false;
};

}  // namespace

gui::AnyElement FitLabel::build(gui::Window& window, gui::App&) {
    // The text is part of the key, so changed text does not inherit the old text's verdict.
    const auto state = window.element_state<FitState>(gui::ElementId(id_.text(), text_), [] { return FitState{}; });
    const FitState shown = *state;

    // The style the text will be laid out in: the inherited one with the label's own over it.
    gui::TextStyle style = window.text_style();
    base_.style().text.apply_to(style);

    gui::Div label =
        std::move(base_).id(id_).relative().min_w(kMinWidth).overflow_hidden().whitespace_nowrap().text_ellipsis();
    if (shown.hidden) label.child(gui::div().invisible().child(text_));
    else label.child(text_);

    auto measure = [state, text = text_, hide_below = hide_below_, style = std::move(style)](
                       gui::Bounds bounds, gui::Window& w, gui::App&) {
        const float needed = w.text_cache().line(w.text_system(), text, style.font, style.size).width;
        const float available = bounds.size.width;
        const bool overflowing = available + kFitSlack < needed;
        // With 80 needed, 30 available and a limit of 40, the text is hidden; at 50 available it
        // is only cut.
        const bool hidden = overflowing && hide_below && available < *hide_below;
        // Without this return every measurement would request another frame.
        if (overflowing == state->overflowing && hidden == state->hidden) return;
        *state = {overflowing, hidden};
        w.refresh();
    };
    label.child(gui::canvas(std::move(measure)).absolute().top(0).left(0).size_full());

    if (shown.overflowing && !shown.hidden)
        label.tooltip(components::tooltip::tip_builder(components::tooltip::Tip(text_)));
    return label;
}

// Rounds up and adds a spare pixel: 41.3 with padding 4 gives 42 + 1 + 8 = 51.
float measure_text_width(std::string_view text, gui::Window& window, float size, float weight, float padding) {
    gui::FontSpec font = window.text_style().font;
    font.weight = weight;
    const float width = window.text_cache().line(window.text_system(), text, font, size).width;
    return std::ceil(width) + 1 + 2 * padding;
}

}  // namespace ui::fit
