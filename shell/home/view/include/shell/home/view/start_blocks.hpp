#pragma once
// The small pieces every page of the start screen is drawn with: the focus handles of its
// items, icon tiles, page headers, section headings, the keys that activate an item, the
// places the tour points at, the "See all" toggles and the fitting of pictures.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"
#include "gui/geometry.hpp"
#include "gui/input/focus.hpp"
#include "gui/window/window.hpp"
#include "shell/home/view/start_screen.hpp"
#include "ui/activation.hpp"
#include "ui/handler.hpp"
#include "ui/palette.hpp"

namespace shell::home {

// The start screen's cards, rows and items are the kit's activatable controls.
using ui::activatable;

// A square of `tile` px that never shrinks, rounded 12 px from 40 px up and 8 px below,
// filled with `ground`, with `icon` ("icons/....svg") of `icon_size` px centred in it in the
// colour for icons on the accent.
gui::Div icon_tile(float tile, float icon_size, std::string icon, gui::Hsla ground, const ui::Palette& palette);

// The header of a page other than Home: its title and subtitle, and `trailing` (may be
// empty) at the end.
gui::Div page_header(std::string title, std::string subtitle, gui::AnyElement trailing, const ui::Palette& palette);

// The heading row of a Home section, with `trailing` (may be empty) at its end.
gui::Div section_heading(std::string title, gui::AnyElement trailing, const ui::Palette& palette);

// `content` wrapped in the element `id`, which the start screen's tour points at.
gui::Div tour_target(const char* id, gui::Div content);

// Flips the screen's `flag` (a section's "See all") while the screen is there, and redraws it.
ui::Handler flip_on_click(gui::WeakEntity<view::StartScreen> screen, bool view::StartScreen::*flag);

enum class PictureFit : std::uint8_t {
    Cover,  // the whole box, cropped by its clip
    Contain,  // the whole picture
};

// Where a picture `picture` px big lies, scaled to `fit` and centred in `box`.
gui::Bounds fitted_bounds(gui::Size picture, gui::Bounds box, PictureFit fit);

}  // namespace shell::home
