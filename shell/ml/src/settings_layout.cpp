/*
 * Builds the two layout pieces of a settings page: a row with texts on the left and a control on
 * the right, and a framed group that stacks such rows with dividers between them. Both take over
 * the elements passed in by moving them, and read their colours from the theme when called, so a
 * page has to build them anew to show changed colours.
 */
#include "shell/ml/settings_layout.hpp"

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"

namespace shell::settings {

namespace {

constexpr float kRowPaddingX = 14;
constexpr float kRowPaddingY = 10;
constexpr float kTitleSize = 13;
constexpr float kDescriptionSize = 11;
constexpr float kGroupRadius = 8;

}  // namespace

gui::AnyElement settings_row(gui::App& app, std::string_view key, std::string title,
                             std::optional<std::string> description, gui::AnyElement control) {
    std::vector<gui::AnyElement> texts;
    texts.emplace_back(gui::div()
                           .id("settings-title")
                           .text_size(kTitleSize)
                           .text_color(gui_kit::color(app, "foreground"))
                           .child(std::move(title)));
    // Without a description no element is added, so the column's gap leaves no empty space under
    // the title.
    if (description) {
        texts.emplace_back(gui::div()
                               .id("settings-description")
                               .text_size(kDescriptionSize)
                               .text_color(gui_kit::color(app, "muted.foreground"))
                               .child(std::move(*description)));
    }
    // The text column takes the free width, and its minimum width of 0 lets it shrink below its
    // content's width; the control does not shrink, so a long title gives way and not the control.
    return gui::div()
        .id(gui::ElementId("settings-row", key))
        .flex_row()
        .items_center()
        .gap_x(12)
        .px(kRowPaddingX)
        .py(kRowPaddingY)
        .child(gui::div()
                   .id("settings-texts")
                   .flex_col()
                   .flex_1()
                   .min_w(gui::Length(0))
                   .gap_y(2)
                   .children(std::move(texts)))
        .child(gui::div().id("settings-control").flex_shrink_0().child(std::move(control)));
}

gui::AnyElement settings_group(gui::App& app, std::string_view key, std::vector<gui::AnyElement> rows) {
    const gui::Hsla border = gui_kit::color(app, "border");
    std::vector<gui::AnyElement> stacked;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A divider goes before each row but the first: three rows get dividers with the ids 1 and
        // 2, and a single row gets none.
        if (i > 0)
            stacked.emplace_back(
                gui::div().id(gui::ElementId("settings-divider", std::int64_t(i))).h(gui::Length(1)).bg(border));
        stacked.push_back(std::move(rows[i]));
    }
    // Clipping the content keeps the rows' own painting inside the rounded corners.
    return gui::div()
        .id(gui::ElementId("settings-group", key))
        .flex_col()
        .border(1)
        .border_color(border)
        .rounded(kGroupRadius)
        .overflow_hidden()
        .bg(gui_kit::color(app, "secondary.background"))
        .children(std::move(stacked));
}

}  // namespace shell::settings
