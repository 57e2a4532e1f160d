#pragma once
// The title bar's AI Connect chip, shown while AI Connect listens: who is connected, or who
// is working now. A click opens the AI Connect page of the Settings window.

#include <optional>

#include "gui/app/app.hpp"
#include "ui/components/overflow.hpp"
#include "ui/palette.hpp"

namespace editor::views {

std::optional<ui::components::overflow::OverflowItem> ai_connect_chip(const ui::Palette& palette, gui::App& app);

}  // namespace editor::views
