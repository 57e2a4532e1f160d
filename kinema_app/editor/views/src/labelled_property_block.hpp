#pragma once
// An inspector's animatable property as one block: a heading with its name and, at the
// right, its keyframe buttons, then its value rows.

#include <optional>
#include <string>
#include <vector>

#include "gui/element/element.hpp"
#include "ui/palette.hpp"

namespace editor::views {

// A 2 px column: the heading, then `rows` in order. The heading holds the label
// "prop-label-{label}" (12/16/600, the secondary text colour) in a box taking the free width,
// then `trailing` at its own size. Given a `term` (the name other programs use, never
// translated), the label's tooltip shows the label over it.
gui::AnyElement labelled_property_block(const ui::Palette& palette, std::string label, std::optional<std::string> term,
                                        std::vector<gui::AnyElement> rows, gui::AnyElement trailing);

}  // namespace editor::views
