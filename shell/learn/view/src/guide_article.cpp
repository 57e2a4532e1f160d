/*
 * Turns a guide's blocks into elements and breaks marked-up text into words that wrap as wholes.
 * Text goes from the markup parser to runs, from runs through `WordBuilder` to words made of
 * differently styled pieces, and from there to one unbreakable row per word inside a wrapping
 * line. Paragraphs, steps and asides differ in layout but share that text path. Nothing is kept
 * between frames: the elements are built anew from the arguments. The neighbour card also opens
 * its guide, through the listeners that `make_guide_activatable` attaches.
 */
#include "shell/learn/view/guide_article.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include "gui-kit/icon.hpp"
#include "shell/learn/inline_markup.hpp"
#include "shell/start_text.hpp"
#include "ui/text_preset.hpp"

namespace shell::learn {

namespace {

// A paragraph's and a step's text: 14 px on 22 px lines.
gui::Div body_text(const ui::Palette& palette) {
    return ui::with_text_style(gui::div(), ui::preset::body_large).line_height(22).text_color(palette.text);
}

// Builds the words of a styled text: a word ends after its spaces, so a piece of another
// look that touches it (a full stop after a name) stays on its line.
class WordBuilder {
public:
    // Breakable text: a new word starts at the first character after spaces.
    void add_text(std::string_view text, RichPiece::Look look) {
        // Only the space character ends a word. Going byte by byte does not split a UTF-8
        // character, because none of the bytes of a multi-byte character equals a space and they
        // all land in the same piece.
        for (const char c : text) {
            // The new word waits for the first character after the spaces, so several spaces in a
            // row stay together at the end of the word before them.
            if (c != ' ' && after_space_) start_word();
            after_space_ = c == ' ';
            piece(look).text += c;
        }
    }
    // A keystroke, kept whole.
    void add_key(std::string_view key) {
        // An empty key would otherwise leave an empty tinted box in the line.
        if (key.empty()) return;
        if (after_space_) start_word();
        after_space_ = false;
        // Pushed directly instead of through `piece`, so two keys that touch stay two pieces, each
        // with its own background. Spaces inside the key do not break it.
        words_.back().push_back({std::string(key), RichPiece::Look::Key});
    }
    // Ends the builder's use: `words_` is moved out, and the other methods rely on it having a
    // last word. The last word is empty only when nothing was added, so empty text gives no words
    // at all.
    std::vector<RichWord> take() && {
        if (words_.back().empty()) words_.pop_back();
        return std::move(words_);
    }

private:
    void start_word() {
        if (!words_.back().empty()) words_.emplace_back();
    }
    // Extends the last piece while the look stays the same and starts a new one when it changes,
    // so plain text after a key does not join the key's piece.
    RichPiece& piece(RichPiece::Look look) {
        RichWord& word = words_.back();
        if (word.empty() || word.back().look != look) word.push_back({std::string(), look});
        return word.back();
    }

    // Starts with one empty word, so that `back()` is valid from the first call on.
    std::vector<RichWord> words_ = std::vector<RichWord>(1);
    // Kept across calls: a space at the end of one run still breaks before the next run, whatever
    // its look.
    bool after_space_ = false;
};

// The text column may shrink below its content's width (`min_w(0)`), which lets long text wrap
// beside the icon instead of pushing the row wider.
gui::Div tip(const Aside& aside, const ui::Palette& palette) {
    return gui::div()
        .flex()
        .flex_row()
        .items_start()
        .gap(10)
        .px(14)
        .py(12)
        .rounded(8)
        .bg(palette.info_tint)
        .child(
            gui::div().mt(2).flex_shrink_0().text_color(palette.info).child(gui_kit::icon("icons/lightbulb.svg", 16)))
        .child(gui::div()
                   .flex()
                   .flex_col()
                   .flex_1()
                   .min_w(0)
                   .gap(2)
                   .child(ui::with_text_style(gui::div(), ui::preset::body_strong)
                              .text_color(palette.text)
                              .child(std::string(start_text(StartText::GoodToKnow))))
                   .child(ui::with_text_style(render_rich_text(aside.text, palette), ui::preset::body)
                              .line_height(20)
                              .text_color(palette.text)));
}

// Visitor for `std::visit`, which needs an overload for each kind of block and the same return
// type from all of them. It only refers to the palette, so it must not outlive the call that made
// it.
struct Block {
    const ui::Palette& palette;
    gui::Div operator()(const Paragraph& p) const {
        return body_text(palette).child(render_rich_text(p.text, palette));
    }
    gui::Div operator()(const Steps& s) const {
        gui::Div list = gui::div().flex().flex_col().gap(12);
        // The rows come without spacing of their own; the gap of this list separates them.
        for (gui::Div& row : render_numbered_step(s.texts, palette)) list.child(std::move(row));
        return list;
    }
    gui::Div operator()(const Aside& a) const { return tip(a, palette); }
};

}  // namespace

gui::Div render_guide_article(const std::vector<GuideBlock>& blocks, const ui::Palette& palette) {
    gui::Div body = gui::div().flex().flex_col().w_full().gap(16);
    for (const GuideBlock& block : blocks) body.child(std::visit(Block{palette}, block));
    return body;
}

// Numbers start at 1 for each call, so a second list of steps in the same guide begins again at 1.
// No texts give no rows.
std::vector<gui::Div> render_numbered_step(const std::vector<std::string>& texts, const ui::Palette& palette) {
    std::vector<gui::Div> rows;
    rows.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        gui::Div badge = ui::with_text_style(gui::div(), ui::preset::caption)
                             .font_weight(600)
                             .mt(1)
                             .size(22)
                             .flex_shrink_0()
                             .flex()
                             .items_center()
                             .justify_center()
                             .rounded(9999)
                             .bg(palette.subtle_fill)
                             .text_color(palette.text)
                             .child(std::to_string(i + 1));
        rows.push_back(gui::div()
                           .flex()
                           .flex_row()
                           .items_start()
                           .gap(12)
                           .child(std::move(badge))
                           .child(body_text(palette).flex_1().min_w(0).child(render_rich_text(texts[i], palette))));
    }
    return rows;
}

// Walks the runs in order and fills the gaps between them with plain text. For the text "Open
// Settings now" with a name run over "Settings" (5 to 13), the pieces added are "Open ",
// "Settings" and " now"; the words become "Open ", then "Settings" with a plain space behind it,
// then "now".
std::vector<RichWord> rich_text_words(std::string_view marked_up) {
    const MarkupText parsed = parse_inline_markup(marked_up);
    // The views point into `parsed`, which has to stay alive through the loop; the builder copies
    // the characters.
    const std::string_view text = parsed.text;
    WordBuilder words;
    std::size_t at = 0;
    for (const MarkupRun& run : parsed.runs) {
        // Needs runs in ascending order that do not overlap: with a start below `at` the unsigned
        // length would wrap around.
        words.add_text(text.substr(at, run.start - at), RichPiece::Look::Plain);
        const std::string_view inside = text.substr(run.start, run.end - run.start);
        if (run.kind == RunKind::Keystroke) {
            words.add_key(inside);
        } else {
            words.add_text(inside, RichPiece::Look::Name);
        }
        at = run.end;
    }
    // The rest after the last run, or the whole text when there are no runs.
    words.add_text(text.substr(at), RichPiece::Look::Plain);
    return std::move(words).take();
}

gui::Div render_rich_text(std::string_view marked_up, const ui::Palette& palette) {
    // The line sets no font size or colour, so the caller's style on it or around it applies.
    // Baseline alignment keeps pieces of different weight on one text line.
    gui::Div line = gui::div().flex().flex_row().flex_wrap().items_baseline();
    for (RichWord& word : rich_text_words(marked_up)) {
        // Wrapping happens only between these rows. The gaps between words are the spaces kept at
        // the words' ends, so the line needs no gap of its own.
        gui::Div row = gui::div().flex().flex_row().items_baseline().whitespace_nowrap();
        for (RichPiece& piece : word) {
            gui::Div one = gui::div();
            switch (piece.look) {
                case RichPiece::Look::Plain: break;
                case RichPiece::Look::Name: one.font_weight(600); break;
                case RichPiece::Look::Key: one.font_weight(500).px(2).rounded(4).bg(palette.subtle_fill); break;
            }
            row.child(std::move(one).child(std::move(piece.text)));
        }
        line.child(std::move(row));
    }
    return line;
}

// A card for the guide before or after the open one. Forward mirrors the layout: the chevron
// follows the label and the content sits at the right edge.
gui::Div render_guide_nav_card(const gui::ElementId& id, std::string label, const Guide& target, NavDirection direction,
                               gui::Window& window, gui::Context<LearnPanel>& cx) {
    const ui::Palette& palette = ui::current_palette(cx.app());
    const bool forward = direction == NavDirection::Forward;
    gui::Div first = ui::with_text_style(gui::div(), ui::preset::caption)
                         .flex()
                         .flex_row()
                         .items_center()
                         .gap(4)
                         .text_color(palette.text_secondary);
    if (forward) {
        first.child(std::move(label)).child(gui_kit::icon("icons/chevron-right.svg", 14));
    } else {
        first.child(gui_kit::icon("icons/chevron-left.svg", 14)).child(std::move(label));
    }
    // The card aligns its children to one side instead of stretching them, so the title needs this
    // upper width for a long text to be cut off. The card's label still carries the full title.
    gui::Div title = ui::with_text_style(gui::div(), ui::preset::body_strong)
                         .max_w(gui::relative(1))
                         .truncate()
                         .text_color(palette.text)
                         .child(target.title);
    if (forward) title.text_right();
    gui::Div card = gui::div()
                        .id(id)
                        .flex()
                        .flex_col()
                        .gap(2)
                        .min_w(0)
                        .px(14)
                        .py(10)
                        .rounded(12)
                        .border(1)
                        .border_color(palette.border)
                        .hover(gui::refine().bg(palette.hover))
                        .role("button")
                        .label(target.title);
    if (forward) {
        card.items_end();
    } else {
        card.items_start();
    }
    card.child(std::move(first)).child(std::move(title));
    return make_guide_activatable(std::move(card), id, target.id, window, cx);
}

std::vector<gui::Div> render_meta_items(const std::vector<MetaChip>& chips, const ui::Palette& palette) {
    std::vector<gui::Div> items;
    items.reserve(chips.size());
    for (const MetaChip& chip : chips) {
        gui::Div item = gui::div().flex().flex_row().items_center().gap(4).whitespace_nowrap().child(
            gui::div().flex_shrink_0().text_color(palette.text_muted).child(gui_kit::icon(chip.icon, 14)));
        // A chip without text shows its icon alone, with no empty child that would add a gap.
        if (!chip.text.empty()) item.child(chip.text);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace shell::learn
