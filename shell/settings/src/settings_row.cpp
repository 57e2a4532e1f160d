/*
 * Provides the common look of the settings pages: a row with texts and a control, a plain note,
 * and a bordered group that stacks rows with lines between them. Pages build their rows first and
 * then move them into a group, which adds the frame and background; rows draw no borders
 * themselves.
 */
#include "shell/settings/settings_row.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"

namespace shell::settings {

namespace {

// Rows and notes share this padding, so their texts line up within a group.
constexpr float kRowPaddingX = 14;
constexpr float kRowPaddingY = 10;
constexpr float kGroupRadius = 8;

}  // namespace

// The text column takes the free width and may shrink to zero, while the control keeps its size,
// so a long description gives way before the control does. Without a description no empty line is
// added.
gui::AnyElement settings_row(gui::App& app, std::string title, std::optional<std::string> description,
                             gui::AnyElement control) {
    gui::Div texts = gui::div().flex_col().flex_1().min_w(0).gap(2).child(
        gui::div().text_size(13).line_height(18).font_weight(500).child(std::move(title)));
    if (description) {
        texts.child(gui::div()
                        .text_size(12)
                        .line_height(16)
                        .text_color(gui_kit::color(app, "muted.foreground"))
                        .child(std::move(*description)));
    }
    return gui::div()
        .flex_row()
        .items_center()
        .gap(16)
        .px(kRowPaddingX)
        .py(kRowPaddingY)
        .text_color(gui_kit::color(app, "foreground"))
        .child(std::move(texts))
        .child(gui::div().flex_shrink_0().child(std::move(control)));
}

gui::AnyElement settings_note(gui::App& app, std::string text) {
    return gui::div()
        .px(kRowPaddingX)
        .py(kRowPaddingY)
        .text_size(12)
        .line_height(17)
        .text_color(gui_kit::color(app, "muted.foreground"))
        .child(std::move(text));
}

// `key` tells the groups on a page apart by element id. An empty `rows` still yields a bordered
// box, so callers with optional content test for that first.
gui::AnyElement settings_group(gui::App& app, std::string_view key, std::vector<gui::AnyElement> rows) {
    const gui::Hsla border = gui_kit::color(app, "border");
    std::vector<gui::AnyElement> stacked;
    // Three rows become five children, row, line, row, line, row, so twice the row count is enough
    // space.
    stacked.reserve(rows.size() * 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) stacked.emplace_back(gui::div().h(gui::Length(1)).bg(border));
        stacked.push_back(std::move(rows[i]));
    }
    // Clipping the overflow keeps the rows' square corners from showing outside the rounded
    // border.
    return gui::div()
        .id(gui::ElementId("settings-group", key))
        .flex_col()
        .border(1)
        .border_color(border)
        .rounded(kGroupRadius)
        .overflow_hidden()
        .bg(gui_kit::color(app, "background"))
        .children(std::move(stacked));
}

}  // namespace shell::settings
