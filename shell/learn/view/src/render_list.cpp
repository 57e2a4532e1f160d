/*
 * Draws one frame of the learn panel: an article when the current guide is in the catalogue,
 * search results when the trimmed query holds text, and otherwise the start guides followed by the
 * sections. render_list makes that choice from one copy of the guides and hands the same copy to
 * the helpers, which read it while the elements are built. Read marks come from the set behind
 * panel.learned, and the layout follows panel.embedded_width, which is unset when the panel stands
 * alone. Each of the three paths builds its elements first and then settles the pending focus
 * request with the ids it has just drawn.
 */
#include "shell/learn/view/render_list.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "gui-kit/icon.hpp"
#include "platform/placeholders.hpp"
#include "platform/white_space.hpp"
#include "shell/app_content.hpp"
#include "shell/home/search_field.hpp"
#include "shell/host.hpp"
#include "shell/learn/search_guides.hpp"
#include "shell/learn/view/guide_figures.hpp"
#include "shell/learn/view/guide_parts.hpp"
#include "shell/start_text.hpp"
#include "ui/components/empty.hpp"
#include "ui/focus_ring.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"

namespace shell::learn {

namespace {

// Returns the guides by value, so the frame works on a list of its own. A host without content
// gives an empty list, and the callers then draw no sections or report no match without a null
// check. The host itself is dereferenced at once, so it must be installed before the panel draws.
std::vector<Guide> panel_guides(gui::App& app) {
    AppContent* content = host(app)->content();
    return content ? content->guides() : std::vector<Guide>{};
}

// The element takes a 16-bit column count, so the count is narrowed here. It would wrap above
// 65535; the callers pass the few columns that card_columns and list_figures give.
gui::Div grid(std::size_t columns, float gap) { return gui::div().grid(static_cast<std::uint16_t>(columns)).gap(gap); }

// A "Start here" guide as a card: its picture, its place in the section (a check once
// read), its title, summary and meta line.
gui::Div start_card(const Guide& guide, std::size_t place, bool learned, LearnPanel& panel, gui::Window& window,
                    gui::Context<LearnPanel>& cx) {
    const ui::Palette& palette = ui::current_palette(cx.app());
    // Focus requests are matched against guide_element_id as well, so a card with an id made in
    // another way could not get the keyboard back when its article closes.
    const gui::ElementId id(guide_element_id(guide.id));
    // Both marks are 20 px boxes that do not shrink, so the title keeps its place when the number
    // turns into a check.
    gui::AnyElement mark;
    if (learned) {
        mark = gui::div()
                   .id("learn-check")
                   .size(20)
                   .flex_shrink_0()
                   .flex()
                   .items_center()
                   .justify_center()
                   .text_color(palette.success)
                   .child(gui_kit::icon("icons/circle-check.svg", 18));
    } else {
        mark = ui::with_text_style(gui::div(), ui::preset::caption_strong)
                   .size(20)
                   .flex_shrink_0()
                   .flex()
                   .items_center()
                   .justify_center()
                   .rounded(9999)
                   .bg(palette.primary_tint)
                   .text_color(palette.primary_text)
                   .child(std::to_string(place));
    }
    // The card clips its content, which keeps the full-width picture inside the card's outline.
    // The title's min_w(0) lets it become narrower than its text, so a long title does not push
    // the row wider than the card.
    gui::Div card =
        ui::raised_card(gui::div().id(id).flex().flex_col().overflow_hidden(), palette)
            .label(guide.title)
            .child(picture_frame(guide_picture(panel, guide), palette).w_full().pt(gui::relative(kPictureShape)))
            .child(gui::div()
                       .flex()
                       .flex_col()
                       .gap(4)
                       .px(14)
                       .pt(12)
                       .pb(14)
                       .child(gui::div()
                                  .flex()
                                  .flex_row()
                                  .items_center()
                                  .gap(8)
                                  .child(std::move(mark))
                                  .child(ui::with_text_style(gui::div(), ui::preset::body_strong)
                                             .min_w(0)
                                             .text_color(palette.text)
                                             .child(guide.title)))
                       .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                  .text_color(palette.text_muted)
                                  .child(guide.summary))
                       .child(guide_meta_row(guide_meta_items(guide), false, palette).mt(4)));
    return make_guide_activatable(std::move(card), id, guide.id, window, cx);
}

// Goes over the guides twice, because the progress text and the column count need the total before
// the first card is made. Guides with a section are skipped both times; guide_sections draws
// those.
gui::Div start_section(const std::vector<Guide>& guides, LearnPanel& panel, gui::Window& window,
                       gui::Context<LearnPanel>& cx) {
    const ui::Palette& palette = ui::current_palette(cx.app());
    const LearnedGuides& learned = load_learned_guides(panel.learned);
    // Counting over the guides and not over the learned set leaves out ids that no guide has. With
    // four start guides and a set of "retired" and "start", done is 1 and all is 4.
    std::size_t all = 0, done = 0;
    for (const Guide& guide : guides) {
        if (guide.section) continue;
        ++all;
        if (learned.contains(guide.id)) ++done;
    }
    const std::string progress = platform::fill_placeholders(
        start_text(StartText::GuidesRead), {{"done", std::to_string(done)}, {"all", std::to_string(all)}});
    const std::size_t columns = card_columns(panel.embedded_width, all);
    gui::Div cards = grid(columns, kCardGap);
    // Counts cards from 1, and a read card still uses up its number: with the second of three
    // guides read, the cards show 1, a check and 3.
    std::size_t place = 0;
    for (const Guide& guide : guides) {
        if (guide.section) continue;
        const bool read = learned.contains(guide.id);
        // One column means there is no room for cards, so the guides become narrow rows, which
        // carry no number. A lone start guide in a wide panel still gets two columns and so stays
        // a card.
        if (columns < 2) {
            cards.child(guide_row(guide, guide_picture(panel, guide), read, true, window, cx));
        } else {
            cards.child(start_card(guide, ++place, read, panel, window, cx));
        }
    }
    return gui::div()
        .id("learn-start-here")
        .flex()
        .flex_col()
        .child(section_header(std::string(start_text(StartText::StartHere)),
                              ui::with_text_style(gui::div(), ui::preset::caption)
                                  .id("learn-progress")
                                  .text_color(palette.text_muted)
                                  .child(progress),
                              true, palette))
        .child(std::move(cards));
}

// The sections in the order their first guide comes.
std::vector<std::string> sections_of(const std::vector<Guide>& guides) {
    // A section that comes back later adds nothing: guides in A, B, A give A, B. Each name
    // therefore gets one header, even when its guides are not next to each other.
    std::vector<std::string> sections;
    for (const Guide& guide : guides)
        if (guide.section && std::ranges::find(sections, *guide.section) == sections.end())
            sections.push_back(*guide.section);
    return sections;
}

gui::Div guide_sections(const std::vector<Guide>& guides, LearnPanel& panel, gui::Window& window,
                        gui::Context<LearnPanel>& cx) {
    const ui::Palette& palette = ui::current_palette(cx.app());
    const ListFigures figures = list_figures(panel.embedded_width);
    gui::Div column = gui::div().flex().flex_col();
    const bool has_start = std::ranges::any_of(guides, [](const Guide& g) { return !g.section; });
    if (has_start) column.child(start_section(guides, panel, window, cx));
    // Tells section_header which header is the topmost one. start_section passes true for its own
    // header, so a named section may be first only when there are no start guides.
    bool first = !has_start;
    for (const std::string& section : sections_of(guides)) {
        gui::Div rows = grid(figures.columns, kRowGap);
        for (gui::Div& row : group_rows(guides, section, panel, figures.narrow, window, cx)) rows.child(std::move(row));
        column.child(section_header(section, {}, first, palette)).child(std::move(rows));
        first = false;
    }
    return column;
}

// Expects the hits in their final order and draws them as they come. Without hits it returns the
// empty state early, so the element "learn-hits" exists only when there is a result to show.
gui::AnyElement search_hits(const std::vector<GuideHit>& hits, LearnPanel& panel, gui::Window& window,
                            gui::Context<LearnPanel>& cx) {
    if (hits.empty()) {
        return ui::components::empty::EmptyState("learn-empty", "book-open",
                                                 std::string(start_text(StartText::NoGuideMatches)),
                                                 std::string(start_text(StartText::NoGuideMatchesNote)));
    }
    const LearnedGuides& learned = load_learned_guides(panel.learned);
    const ListFigures figures = list_figures(panel.embedded_width);
    gui::Div rows = grid(figures.columns, kRowGap).id("learn-hits");
    for (const GuideHit& hit : hits) {
        const Guide& guide = *hit.guide;
        rows.child(
            guide_row(guide, guide_picture(panel, guide), learned.contains(guide.id), figures.narrow, window, cx));
    }
    return rows;
}

// Focuses the element the panel asked for, if `drawn` says this frame draws it; asks once.
void take_focus(LearnPanel& panel, const std::function<bool(const std::string&)>& drawn, gui::Window& window,
                gui::App& app) {
    // The request is cleared before it is tested. One for an element that this frame does not draw
    // is dropped, and so cannot pull the keyboard away in some later frame.
    const std::optional<std::string> id = std::exchange(panel.focus_on_draw, std::nullopt);
    if (id && drawn(*id)) window.focus(ui::kept_tab_stop(window, app, gui::ElementId(*id)));
}

// Compares element ids, since focus_on_draw holds the id of an element and not that of a guide.
bool lists(const std::vector<Guide>& guides, const std::string& element_id) {
    return std::ranges::any_of(guides, [&](const Guide& g) { return guide_element_id(g.id) == element_id; });
}

}  // namespace

gui::AnyElement render_list(LearnPanel& panel, gui::Window& window, gui::Context<LearnPanel>& cx) {
    gui::App& app = cx.app();
    const std::vector<Guide> guides = panel_guides(app);
    if (panel.current_guide) {
        // A current guide that the catalogue does not hold falls through to the list. The id is
        // left in the panel, so the article shows again if the guide comes back.
        const auto current = std::ranges::find(guides, *panel.current_guide, &Guide::id);
        if (current != guides.end()) {
            gui::AnyElement article =
                render_article(panel, guides, static_cast<std::size_t>(current - guides.begin()), window, cx);
            // While an article shows, a request for anything but the back control is dropped.
            take_focus(
                panel, [](const std::string& id) { return id == "learn-back"; }, window, app);
            return article;
        }
    }
    const ui::Palette& palette = ui::current_palette(app);
    // An unset width is what makes the panel standalone; a width of 0 still counts as embedded.
    const bool standalone = !panel.embedded_width;
    const std::string& text = app.read(panel.search_input).text();
    // Only the trimmed text decides between sections and hits, so a query of two spaces shows the
    // sections. The search field is told about the raw text, in which those spaces still count. An
    // embedded panel draws no field of its own but follows the text in search_input all the same.
    const std::string query(platform::trim_white_space(text));

    gui::Div column = gui::div().flex().flex_col().w_full().text_color(palette.text);
    if (standalone) {
        column.child(home::search_field(window, panel.search_input, std::string(start_text(StartText::SearchGuides)),
                                        text.empty(), {}, app)
                         .mb(20));
    }
    if (query.empty()) {
        column.child(guide_sections(guides, panel, window, cx));
        take_focus(
            panel, [&](const std::string& id) { return lists(guides, id); }, window, app);
    } else {
        // A hit points to its guide, so the guides must outlive the hits and the focus check below
        // that reads through them.
        std::vector<GuideHit> hits = search_guides(query, guides);
        order_hits(hits);
        column.child(search_hits(hits, panel, window, cx));
        take_focus(
            panel,
            [&](const std::string& id) {
                return std::ranges::any_of(hits,
                                           [&](const GuideHit& h) { return guide_element_id(h.guide->id) == id; });
            },
            window, app);
    }
    // Embedded, the list takes the height of its content and leaves scrolling, padding and
    // background to what surrounds it. Standalone, it fills its space and scrolls by panel.scroll.
    // Both forms carry the same id.
    if (!standalone) return std::move(column).id("learn-list");
    return gui::div()
        .id("learn-list")
        .size_full()
        .overflow_y_scroll()
        .track_scroll(panel.scroll)
        .p(20)
        .bg(palette.background)
        .child(std::move(column));
}

}  // namespace shell::learn
