#pragma once
// The key handling both tab bars share: with focus on the bar, the navigation keys move the
// selection, whatever modifiers are held.

#include <cstddef>

#include "gui/element/div.hpp"
#include "ui/handler.hpp"

namespace ui::components::tabs {

gui::Listener<gui::KeyDownEvent> navigation_keys(std::size_t selected, std::size_t count,
                                                 ValueHandler<std::size_t> on_select);

}  // namespace ui::components::tabs
