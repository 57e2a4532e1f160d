/*
 * Builds the editing surface for the current document as one column: document tabs when there are
 * any, the main row, the timeline and then two menus. The main row puts a centre of flexible width
 * between two sides of fixed width, and the centre stacks composition tabs, tools, viewer and
 * transport. The large boxes are built first and then moved into their parent, so none of them can
 * be used again after its move. The parts read the editor through a const reference, and most also
 * get the weak handle.
 */
#include "editor/views/editor_main.hpp"

#include <optional>
#include <utility>

#include "editor/views/card_menu.hpp"
#include "editor/views/context_menu.hpp"
#include "editor/views/document_tabs.hpp"
#include "editor/views/guide_checklist.hpp"
#include "editor/views/left_panel.hpp"
#include "editor/views/right_panel.hpp"
#include "editor/views/timeline_column.hpp"
#include "editor/views/tool_row.hpp"
#include "editor/views/transport_bar.hpp"
#include "editor/views/viewer_area.hpp"
#include "editor/views/viewer_tools.hpp"
#include "gui/element/div.hpp"
#include "ui/components/tour.hpp"
#include "ui/palette.hpp"

namespace editor::views {

namespace {

using ui::components::tour::tour_anchor;

// The sides' width in the main row.
constexpr float kLeftWidth = 296, kRightWidth = 320;

// An absent strip becomes a default-made element, so the child chains below need no branch. The
// optional is taken by value so that its content can be moved into the element.
template <typename Strip>
gui::AnyElement optional_child(std::optional<Strip> strip) {
    return strip ? gui::AnyElement(std::move(*strip)) : gui::AnyElement();
}

// The width holds in a narrow window because the column may not shrink; the centre gives way
// instead. Only the border's colour is set here: the caller adds the edge that faces the centre.
gui::Div side_column(float width, const ui::Palette& palette) {
    return gui::div()
        .relative()
        .flex()
        .flex_col()
        .w(width)
        .h_full()
        .flex_shrink_0()
        .bg(palette.background)
        .border_color(palette.border);
}

}  // namespace

gui::AnyElement render_editor_main(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                   gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);

    // A minimum height of 0 lets this box shrink below its content's height, so the rows above and
    // below it keep their room in a low window.
    gui::Div viewer_box = gui::div().relative().flex_1().min_h(0).child(tour_anchor("viewer"));
    // The viewer needs a strong handle. If the editor's entity is already gone, the box is drawn
    // without a viewer and the rest of the layout stays.
    if (const std::optional<controller::EditorEntity> strong = weak.upgrade()) {
        viewer_box.child(viewer_area(app, *strong, window));
    }
    viewer_box.child(guide_checklist(app));
    gui::Div centre = gui::div()
                          .flex()
                          .flex_col()
                          .flex_1()
                          .min_w(0)
                          .h_full()
                          .bg(palette.sunken_strong)
                          .child(optional_child(comp_tab_strip(editor, weak)))
                          .child(tool_row(editor, weak, window, app))
                          .child(std::move(viewer_box))
                          .child(transport_bar(editor, weak, render_viewer_tools, app));

    // With a basis of 0, this row and the timeline share the free height 3 to 2: of 1000, the row
    // gets 600 and the timeline 400. In width, the sides take 296 + 320 = 616, so a row 1400 wide
    // leaves the centre 784.
    gui::Div main_row = gui::div()
                            .id("editor-main-row")
                            .flex()
                            .flex_row()
                            .flex_grow(3)
                            .flex_basis(0)
                            .min_h(320)
                            .child(side_column(kLeftWidth, palette)
                                       .border_r(1)
                                       .child(tour_anchor("presets"))
                                       .child(left_panel(editor, weak, window, app)))
                            .child(std::move(centre))
                            .child(side_column(kRightWidth, palette)
                                       .border_l(1)
                                       .child(tour_anchor("inspector"))
                                       .child(right_panel(editor, weak, window, app)));

    // The upper limit breaks the 3 to 2 share in a tall window: of 2000, the timeline's part would
    // be 800, but it stops at 600 and the main row takes the other 1400.
    gui::Div timeline = gui::div()
                            .id("editor-timeline")
                            .relative()
                            .flex()
                            .flex_col()
                            .flex_grow(2)
                            .flex_basis(0)
                            .min_h(220)
                            .max_h(600)
                            .bg(palette.background)
                            .child(tour_anchor("timeline"))
                            .child(gui::div().flex_1().min_h(0).child(timeline_column(editor, weak, window, app)));

    return gui::div()
        .flex()
        .flex_col()
        .size_full()
        .bg(palette.background)
        .text_color(palette.text)
        .child(optional_child(document_tab_strip(editor, weak)))
        .child(std::move(main_row))
        .child(std::move(timeline))
        .child(context_menu(editor, weak, app))
        .child(card_menu(editor, weak, app));
}

}  // namespace editor::views
