#pragma once
// The key handling the tab bars and the segmented control share: with focus on the control,
// the navigation keys move the selection. The tab bars take them whatever modifiers are held;
// with `ignore_modified` a key with any modifier is left to others.

#include <cstddef>

#include "gui/element/div.hpp"
#include "ui/handler.hpp"

namespace ui::components::tabs {

gui::Listener<gui::KeyDownEvent> navigation_keys(std::size_t selected, std::size_t count,
                                                 ValueHandler<std::size_t> on_select, bool ignore_modified = false);

}  // namespace ui::components::tabs
