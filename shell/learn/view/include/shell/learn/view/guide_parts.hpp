#pragma once
// The pieces the guide list and the article are built of: a guide's picture (decoded once
// per panel), its frame, the meta line, a list row, a section heading, the rows of one
// section and the wrapper that makes a guide element open its guide.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"
#include "gui/platform/platform.hpp"
#include "shell/guide.hpp"
#include "shell/learn/view/learn_panel.hpp"
#include "ui/palette.hpp"

namespace shell::learn {

// The guide's decoded picture, from the panel's cache or decoded into it the first time;
// null without picture bytes (nothing cached) or when they do not decode (cached as null).
std::shared_ptr<const gui::BgraImage> guide_picture(LearnPanel& panel, const Guide& guide);

// A rounded box holding the picture over its whole area, or a book centred in it; the
// caller gives its size and corner radius.
gui::Div picture_frame(std::shared_ptr<const gui::BgraImage> picture, const ui::Palette& palette);

struct MetaChip {
    std::string icon;  // "icons/....svg"
    std::string text;
    bool operator==(const MetaChip&) const = default;
};

// The reading time, then the step count when the guide has steps.
std::vector<MetaChip> guide_meta_items(const Guide& guide);
// The chips in a row, and a "Read" chip after them when `learned`.
gui::Div guide_meta_row(const std::vector<MetaChip>& chips, bool learned, const ui::Palette& palette);

// A list row: the picture at the left (small when `narrow`), the title, the summary and
// the meta line; it opens the guide.
gui::Div guide_row(const Guide& guide, std::shared_ptr<const gui::BgraImage> picture, bool learned, bool narrow,
                   gui::Window& window, gui::Context<LearnPanel>& cx);

// A section's heading with `trailing` (may be empty) at its end, set apart from the section
// above unless `first`.
gui::Div section_header(std::string label, gui::AnyElement trailing, bool first, const ui::Palette& palette);

// The rows of the guides of `section` (none: the guides without one), in list order.
std::vector<gui::Div> group_rows(const std::vector<Guide>& guides, const std::optional<std::string>& section,
                                 LearnPanel& panel, bool narrow, gui::Window& window, gui::Context<LearnPanel>& cx);

// Makes `element`, which carries `id` already, a tab stop kept under that id with a pointing
// hand, the focus ring, and a click and Enter or Space that open the guide `guide_id`.
gui::Div make_guide_activatable(gui::Div element, const gui::ElementId& id, const std::string& guide_id,
                                gui::Window& window, gui::Context<LearnPanel>& cx);

// The element id of a guide's row, card or checklist item: "learn-" and the guide's id.
std::string guide_element_id(std::string_view guide_id);

}  // namespace shell::learn
