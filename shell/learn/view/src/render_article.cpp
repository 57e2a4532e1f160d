/*
 * Lays out one guide as an article in one of three forms: standalone with its own scrolling,
 * embedded in one column, or embedded with a side column. The parts are built by small functions
 * that read the same `Article`, and `render_article` alone decides which of them appear and in
 * what order. Optional parts return none, so a guide without a picture or demonstration leaves no
 * empty box. The back control, the checklist and the neighbour cards change the panel through
 * listeners, and the next frame shows the result.
 */
#include <optional>
#include <string>
#include <utility>

#include "gui-kit/icon.hpp"
#include "platform/placeholders.hpp"
#include "shell/learn/view/guide_article.hpp"
#include "shell/learn/view/guide_figures.hpp"
#include "shell/learn/view/guide_parts.hpp"
#include "shell/learn/view/open_guide.hpp"
#include "shell/learn/view/render_list.hpp"
#include "shell/start_text.hpp"
#include "ui/components/button.hpp"
#include "ui/focus_ring.hpp"
#include "ui/text_preset.hpp"

namespace shell::learn {

namespace {

constexpr float kSideColumnFrom = 760;  // embedded widths from which the side column shows
// Embedded width from which the previous and next cards stand side by side.
constexpr float kNavColumnsFrom = 420;
constexpr float kArticleWidth = 640;
constexpr float kSideWidth = 264;
constexpr float kColumnsGap = 20;
// 640 + 20 + 264 = 924. Below that the main column gives way: at an embedded width of 760 it has
// 760 - 20 - 264 = 476 px.
constexpr float kWideWidth = kArticleWidth + kColumnsGap + kSideWidth;

// What every part of one article reads.
struct Article {
    // The references hold only during one `render_article` call. A listener outlives it, so it
    // must copy what it needs or take a weak handle, not capture the `Article`.
    LearnPanel& panel;
    const Guide& guide;
    const std::vector<Guide>& guides;
    std::size_t index;  // of the guide in `guides`
    const ui::Palette& palette;
    gui::Window& window;
    gui::Context<LearnPanel>& cx;

    bool embedded() const { return panel.embedded_width.has_value(); }
};

// The back control at the left and the guide's place among all guides at the right.
gui::Div header(const Article& a) {
    const ui::Palette& palette = a.palette;
    // `on_guide_key` asks for focus on this same id, so both have to change together.
    const gui::ElementId back_id("learn-back");
    // Pulled left by its padding, so that its chevron lines up with the text below.
    gui::Div back = ui::with_text_style(gui::div(), ui::preset::body_medium)
                        .id(back_id)
                        .flex()
                        .flex_row()
                        .items_center()
                        .gap(4)
                        .px(6)
                        .ml(-6)
                        .py(4)
                        .rounded(6)
                        .text_color(palette.text_secondary)
                        .hover(gui::refine().bg(palette.hover))
                        .role("button")
                        .label(std::string(start_text(StartText::AllGuides)));
    back = ui::focusable(std::move(back), back_id, a.window, a.cx.app())
               .on_key_down(close_article_on_key(a.cx.weak_entity()))
               .on_click(close_article_on_click(a.cx.weak_entity()))
               .child(gui_kit::icon("icons/chevron-left.svg", 16))
               .child(std::string(start_text(StartText::AllGuides)));
    // Counts from 1 over all guides, not over the section: index 0 of 5 guides fills in 1 and 5.
    const std::string position =
        platform::fill_placeholders(start_text(StartText::GuideOfAll),
                                    {{"n", std::to_string(a.index + 1)}, {"all", std::to_string(a.guides.size())}});
    return gui::div()
        .flex()
        .flex_row()
        .items_center()
        .justify_between()
        .gap(12)
        .child(std::move(back))
        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                   .id("learn-position")
                   .text_color(palette.text_muted)
                   .child(position));
}

// A guide without a section gets the "start here" text as its group. The embedded title uses
// another text style than the standalone one. The meta row is told `false` because `open_guide`
// has already marked the guide read when its article shows, so the mark would tell the reader
// nothing.
gui::Div title_block(const Article& a) {
    const ui::Palette& palette = a.palette;
    const std::string group = a.guide.section.value_or(std::string(start_text(StartText::StartHere)));
    return gui::div()
        .flex()
        .flex_col()
        .gap(6)
        .child(ui::with_text_style(gui::div(), ui::preset::caption_strong)
                   .id("learn-group")
                   .text_color(palette.text_muted)
                   .child(group))
        .child(ui::with_text_style(gui::div(), a.embedded() ? ui::preset::heading : ui::preset::title)
                   .id("learn-title")
                   .text_color(palette.text)
                   .child(a.guide.title))
        .child(ui::with_text_style(gui::div(), ui::preset::body_large)
                   .text_color(palette.text_secondary)
                   .child(a.guide.summary))
        .child(guide_meta_row(guide_meta_items(a.guide), false, palette).mt(2));
}

// None only when the guide has no picture; one that does not decode still gets its frame, with the
// icon in it.
std::optional<gui::Div> picture(const Article& a) {
    if (!a.guide.picture) return std::nullopt;
    // The image inside is positioned absolutely and adds no height, so the top padding, a share of
    // the width, makes the height. A shape of 0.5 would give a 400 px wide frame 200 px of height.
    return picture_frame(guide_picture(a.panel, a.guide), a.palette)
        .id("learn-picture")
        .w_full()
        .pt(gui::relative(kPictureShape))
        .rounded(12);
}

// The button that starts the guide's demonstration, or none when the guide has none.
std::optional<gui::AnyElement> show_me(const Article& a) {
    if (!a.guide.show_me) return std::nullopt;
    using ui::components::button::Button;
    // The listener captures `show_me` itself and not the guide, because the click comes after this
    // frame's references are gone.
    return Button("learn-show-me", std::string(start_text(StartText::ShowMe)))
        .icon("play")
        .on_click(ui::handler([demo = a.guide.show_me](gui::Window& w, gui::App& app) {
            // An empty callable is skipped, so the click then does nothing.
            if (*demo) (*demo)(w, app);
        }));
}

// None when the guide has neither a picture nor a demonstration.
std::optional<gui::Div> practice_card(const Article& a) {
    if (!a.guide.picture && !a.guide.show_me) return std::nullopt;
    gui::Div card = gui::div()
                        .id("learn-practice")
                        .flex()
                        .flex_col()
                        .gap(12)
                        .p(12)
                        .rounded(12)
                        .border(1)
                        .border_color(a.palette.border)
                        .bg(a.palette.raised);
    // Replaces the radius of 12 set in `picture`, so that the corners are smaller than those of
    // the card around it.
    if (std::optional<gui::Div> shown = picture(a)) card.child(std::move(*shown).rounded(8));
    // The note explains the button, so the two appear together or not at all.
    if (std::optional<gui::AnyElement> button = show_me(a)) {
        card.child(ui::with_text_style(gui::div(), ui::preset::caption)
                       .text_color(a.palette.text_secondary)
                       .child(std::string(start_text(StartText::ShowMeNote))))
            .child(gui::div().flex().child(std::move(*button)));
    }
    return card;
}

// Lists the guides of the open guide's section, the open one included, each with its read state.
// Guides without a section form a group of their own, as two empty optionals compare equal.
gui::Div checklist(const Article& a) {
    const ui::Palette& palette = a.palette;
    const LearnedGuides& learned = load_learned_guides(a.panel.learned);
    gui::Div list = gui::div().id("learn-checklist").flex().flex_col().gap(2);
    for (const Guide& guide : a.guides) {
        if (guide.section != a.guide.section) continue;
        const bool read = learned.contains(guide.id);
        const bool current = guide.id == a.guide.id;
        // The same id the guide has in the list, so a focus request for a guide uses one name in
        // both places.
        const gui::ElementId id(guide_element_id(guide.id));
        gui::Div item = ui::with_text_style(gui::div(), ui::preset::body)
                            .id(id)
                            .flex()
                            .flex_row()
                            .items_center()
                            .gap(8)
                            .px(8)
                            .py(6)
                            .rounded(8)
                            .text_color(palette.text)
                            .hover(gui::refine().bg(palette.hover))
                            .role("button")
                            .label(guide.title)
                            .child(gui::div()
                                       .flex_shrink_0()
                                       .text_color(read ? palette.success : palette.text_faint)
                                       .child(gui_kit::icon(read ? "icons/circle-check.svg" : "icons/circle.svg", 14)))
                            .child(gui::div().min_w(0).child(guide.title));
        // Marks the open guide. It stays clickable: activating it opens it again, which scrolls
        // back to the top.
        if (current) item.bg(palette.primary_tint).font_weight(600);
        list.child(make_guide_activatable(std::move(item), id, guide.id, a.window, a.cx));
    }
    return list;
}

// The neighbours come from the whole list of guides, so the last guide of one section leads on to
// the first of the next when the list is ordered by section. The standalone panel uses one column.
gui::Div previous_next(const Article& a) {
    const bool two = a.embedded() && *a.panel.embedded_width >= kNavColumnsFrom;
    gui::Div cells = gui::div().grid(two ? 2 : 1).gap(12);
    if (a.index > 0) {
        cells.child(render_guide_nav_card("learn-previous", std::string(start_text(StartText::Previous)),
                                          a.guides[a.index - 1], NavDirection::Back, a.window, a.cx));
    } else {
        // An empty cell holds the first place, so that with two columns the next card stays on the
        // right for the first guide.
        cells.child(gui::div());
    }
    // Adding to the index instead of subtracting from the size avoids unsigned wrap-around.
    if (a.index + 1 < a.guides.size()) {
        cells.child(render_guide_nav_card("learn-next", std::string(start_text(StartText::Next)), a.guides[a.index + 1],
                                          NavDirection::Forward, a.window, a.cx));
    } else {
        cells.child(gui::div());
    }
    return cells;
}

gui::Div column(float gap) { return gui::div().flex().flex_col().gap(gap); }

}  // namespace

// `index` is not checked here; the caller must pass one below the size.
gui::AnyElement render_article(LearnPanel& panel, const std::vector<Guide>& guides, std::size_t index,
                               gui::Window& window, gui::Context<LearnPanel>& cx) {
    const Guide& guide = guides[index];
    const Article a{panel, guide, guides, index, ui::current_palette(cx.app()), window, cx};

    // Standalone there is no page around the panel, so the article brings its own scrolling,
    // padding and background. `track_scroll` uses the handle that `open_guide` resets. The picture
    // and the button stand directly in the column, and there is no checklist.
    if (!a.embedded()) {
        gui::Div content = column(20).w_full().child(header(a)).child(title_block(a));
        if (std::optional<gui::Div> shown = picture(a)) content.child(std::move(*shown));
        if (std::optional<gui::AnyElement> button = show_me(a))
            content.child(gui::div().flex().child(std::move(*button)));
        content.child(render_guide_article(guide.blocks, a.palette).id("learn-body")).child(previous_next(a));
        return gui::div()
            .id("learn-article")
            .size_full()
            .overflow_y_scroll()
            .track_scroll(panel.scroll)
            .p(20)
            .bg(a.palette.background)
            .text_color(a.palette.text)
            .child(std::move(content));
    }
    // One column: the practice card comes before the text and the checklist after it. There is no
    // scroll container here, as the host page scrolls.
    if (*panel.embedded_width < kSideColumnFrom) {
        gui::Div one =
            column(24).id("learn-article").w_full().text_color(a.palette.text).child(header(a)).child(title_block(a));
        if (std::optional<gui::Div> card = practice_card(a)) one.child(std::move(*card));
        return std::move(one)
            .child(render_guide_article(guide.blocks, a.palette).id("learn-body"))
            .child(checklist(a))
            .child(previous_next(a));
    }
    // From 760 px on. The main column takes the room the side column leaves, up to 640 px;
    // `min_w(0)` keeps wide content from pushing the side column out.
    gui::Div main = column(24)
                        .id("learn-main")
                        .flex_1()
                        .min_w(0)
                        .max_w(kArticleWidth)
                        .child(title_block(a))
                        .child(render_guide_article(guide.blocks, a.palette).id("learn-body"))
                        .child(previous_next(a));
    // Fixed at 264 px and not allowed to shrink, so that only the main column reacts to the width.
    gui::Div side = column(16).id("learn-side").w(kSideWidth).flex_shrink_0();
    // Without a picture or demonstration the checklist moves to the top of the side column.
    if (std::optional<gui::Div> card = practice_card(a)) side.child(std::move(*card));
    side.child(checklist(a));
    // The header lies above both columns and has the same upper width of 924 px, so the position
    // text ends at the side column's right edge on wide pages too.
    return column(24)
        .id("learn-article")
        .w_full()
        .text_color(a.palette.text)
        .child(header(a).max_w(kWideWidth))
        .child(gui::div()
                   .flex()
                   .flex_row()
                   .items_start()
                   .gap(kColumnsGap)
                   .max_w(kWideWidth)
                   .child(std::move(main))
                   .child(std::move(side)));
}

}  // namespace shell::learn
