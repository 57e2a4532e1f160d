#pragma once
// The elements of a guide's article: its body from the blocks (paragraphs, numbered steps
// and the tip), the styled text of guide markup, the cards to the previous and next guide
// and the items of the meta line.

#include <string>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/guide.hpp"
#include "shell/learn/view/guide_parts.hpp"
#include "shell/learn/view/learn_panel.hpp"
#include "ui/palette.hpp"

namespace shell::learn {

// The body column: every block in order, 16 px apart.
gui::Div render_guide_article(const std::vector<GuideBlock>& blocks, const ui::Palette& palette);

// One row per step text: a round badge numbered from 1, then the text.
std::vector<gui::Div> render_numbered_step(const std::vector<std::string>& texts, const ui::Palette& palette);

// A piece of a styled text in one look: plain text, a control's name or a whole keystroke.
struct RichPiece {
    enum class Look : std::uint8_t { Plain, Name, Key };
    std::string text;
    Look look = Look::Plain;
    bool operator==(const RichPiece&) const = default;
};
// A word with the spaces after it, one piece per look, never broken across lines; lines
// break only after spaces of plain text or names (a keystroke is never broken).
using RichWord = std::vector<RichPiece>;
std::vector<RichWord> rich_text_words(std::string_view marked_up);

// The text with its markup read: names at weight 600 in the surrounding colour, keystrokes
// at weight 500 on key caps of the badge colour; the rest in the enclosing style.
gui::Div render_rich_text(std::string_view marked_up, const ui::Palette& palette);

enum class NavDirection : std::uint8_t { Back, Forward };

// A card under `id` leading to `target`, labelled `label` with a chevron; it opens the guide.
gui::Div render_guide_nav_card(const gui::ElementId& id, std::string label, const Guide& target, NavDirection direction,
                               gui::Window& window, gui::Context<LearnPanel>& cx);

// One element per chip: its icon, then its text, on one line.
std::vector<gui::Div> render_meta_items(const std::vector<MetaChip>& chips, const ui::Palette& palette);

}  // namespace shell::learn
