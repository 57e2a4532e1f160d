/*
 * Builds the pieces that the guide list and the article have in common, and makes elements open a
 * guide. A row is put together from the cached picture, the texts and the meta chips, then passed
 * to `make_guide_activatable`, which adds focus and the key and click listeners. Pictures and the
 * set of read guides live in the panel and are filled on first use, so drawing can change the
 * panel's caches. Element ids come from one function, because closing an article finds the guide's
 * element by that id.
 */
#include "shell/learn/view/guide_parts.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "gui-kit/icon.hpp"
#include "gui/element/media.hpp"
#include "shell/home/thumbnail.hpp"
#include "shell/learn/view/guide_article.hpp"
#include "shell/learn/view/guide_figures.hpp"
#include "shell/learn/view/open_guide.hpp"
#include "shell/start_text.hpp"
#include "ui/focus_ring.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"
#include "ui/widget_strings.hpp"

namespace shell::learn {

namespace {

// Pictures show up to about 760 px wide: decoded sharper than the start screen's cards.
constexpr std::uint32_t kGuidePictureSide = 1280;

// Limits a count to 32 bits instead of letting the cast wrap: 4294967296 would become 0, and here
// becomes 4294967295.
std::uint32_t clamped_count(std::uint64_t n) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::uint32_t>::max()));
}

std::string plural(StartText one, StartText few, StartText other, std::uint64_t n) {
    const ui::PluralForms forms{std::string(start_text(one)), std::string(start_text(few)),
                                std::string(start_text(other))};
    return ui::format_plural(forms, clamped_count(n));
}

}  // namespace

// Runs for each drawn guide in each frame, so the decoding has to be cached.
std::shared_ptr<const gui::BgraImage> guide_picture(LearnPanel& panel, const Guide& guide) {
    if (!guide.picture) return nullptr;
    const auto found = panel.pictures.find(guide.id);
    // Tests for the entry, not for a non-null picture: a failed decode is stored as null and is
    // not tried again in every frame. A guide without a picture gets no entry.
    if (found != panel.pictures.end()) return found->second;
    return panel.pictures.emplace(guide.id, home::decode_thumbnail(*guide.picture, kGuidePictureSide)).first->second;
}

// The frame has no size of its own, since its content is positioned absolutely; the caller must
// set a width and a height or padding. A null picture shows a book icon in the middle instead.
gui::Div picture_frame(std::shared_ptr<const gui::BgraImage> picture, const ui::Palette& palette) {
    gui::Div frame = gui::div().relative().overflow_hidden().bg(palette.sunken);
    if (picture) return std::move(frame).child(gui::img(std::move(picture)).absolute().inset(0).size_full());
    return std::move(frame).child(gui::div().absolute().inset(0).flex().items_center().justify_center().child(
        gui_kit::icon("icons/book-open.svg", 20).color(palette.text_faint)));
}

std::vector<MetaChip> guide_meta_items(const Guide& guide) {
    std::vector<MetaChip> chips;
    // This chip is there for every guide, as the reading time is at least one minute.
    chips.push_back({"icons/clock.svg", plural(StartText::MinutesReadOne, StartText::MinutesReadFew,
                                               StartText::MinutesReadOther, reading_minutes(guide))});
    // A guide without steps gets no chip rather than one that says 0.
    if (const std::size_t steps = guide_step_count(guide); steps > 0) {
        chips.push_back(
            {"icons/list-ordered.svg", plural(StartText::StepsOne, StartText::StepsFew, StartText::StepsOther, steps)});
    }
    return chips;
}

// Wraps on narrow widths, 12 px between items and 4 px between lines. `learned` adds the read mark
// as the last item.
gui::Div guide_meta_row(const std::vector<MetaChip>& chips, bool learned, const ui::Palette& palette) {
    gui::Div row = ui::with_text_style(gui::div(), ui::preset::caption)
                       .flex()
                       .flex_row()
                       .flex_wrap()
                       .items_center()
                       .gap_x(12)
                       .gap_y(4)
                       .text_color(palette.text_muted);
    for (gui::Div& item : render_meta_items(chips, palette)) row.child(std::move(item));
    if (learned) {
        row.child(gui::div()
                      .id("learn-read")
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(4)
                      .whitespace_nowrap()
                      .text_color(palette.success)
                      .child(gui_kit::icon("icons/circle-check.svg", 14))
                      .child(std::string(start_text(StartText::Read))));
    }
    return row;
}

// The rows, the checklist items and `close_article` must agree on this id, or the focus does not
// come back to the guide after its article closes.
std::string guide_element_id(std::string_view guide_id) { return "learn-" + std::string(guide_id); }

// The narrow form only shrinks the gap and the picture; 112 by 70 and 72 by 45 are the same 8 to 5
// shape, so the picture is cropped alike in both.
gui::Div guide_row(const Guide& guide, std::shared_ptr<const gui::BgraImage> picture, bool learned, bool narrow,
                   gui::Window& window, gui::Context<LearnPanel>& cx) {
    const ui::Palette& palette = ui::current_palette(cx.app());
    const gui::ElementId id(guide_element_id(guide.id));
    gui::Div text =
        gui::div()
            .flex()
            .flex_col()
            .flex_1()
            .min_w(0)
            .gap(2)
            .child(ui::with_text_style(gui::div(), ui::preset::body_strong).text_color(palette.text).child(guide.title))
            .child(ui::with_text_style(gui::div(), ui::preset::caption)
                       .text_color(palette.text_muted)
                       .child(guide.summary))
            .child(guide_meta_row(guide_meta_items(guide), learned, palette).mt(4));
    gui::Div row =
        ui::raised_card(gui::div().id(id).flex().flex_row().items_center().gap(narrow ? 12 : 16).p(10), palette)
            .label(guide.title)
            .child(picture_frame(std::move(picture), palette)
                       .id("learn-picture")
                       .w(narrow ? 72 : 112)
                       .h(narrow ? 45 : 70)
                       .flex_shrink_0()
                       .rounded(8))
            .child(std::move(text));
    return make_guide_activatable(std::move(row), id, guide.id, window, cx);
}

// The space above separates a section from the one before it, so the first header has none.
gui::Div section_header(std::string label, gui::AnyElement trailing, bool first, const ui::Palette& palette) {
    return gui::div()
        .flex()
        .flex_row()
        .items_center()
        .justify_between()
        .gap(12)
        .mt(first ? 0 : 28)
        .mb(12)
        .child(
            ui::with_text_style(gui::div(), ui::preset::title_small).text_color(palette.text).child(std::move(label)))
        .child(std::move(trailing));
}

std::vector<gui::Div> group_rows(const std::vector<Guide>& guides, const std::optional<std::string>& section,
                                 LearnPanel& panel, bool narrow, gui::Window& window, gui::Context<LearnPanel>& cx) {
    // Stays usable during the loop: `guide_picture` changes only the panel's pictures, not its
    // read guides.
    const LearnedGuides& learned = load_learned_guides(panel.learned);
    std::vector<gui::Div> rows;
    for (const Guide& guide : guides) {
        // Compares optionals, so a `section` of none picks exactly the guides that have no
        // section. The order of `guides` is kept.
        if (guide.section != section) continue;
        rows.push_back(guide_row(guide, guide_picture(panel, guide), learned.contains(guide.id), narrow, window, cx));
    }
    return rows;
}

// Makes any element open `guide_id`. `id` must be the id the element already carries, as the focus
// is tied to it. The listeners get weak handles, so an element that is still around does not keep
// the panel alive.
gui::Div make_guide_activatable(gui::Div element, const gui::ElementId& id, const std::string& guide_id,
                                gui::Window& window, gui::Context<LearnPanel>& cx) {
    return ui::focusable(std::move(element), id, window, cx.app())
        .on_key_down(guide_listener(guide_id, cx.weak_entity()))
        .on_click(open_guide_on_click(guide_id, cx.weak_entity()));
}

}  // namespace shell::learn
