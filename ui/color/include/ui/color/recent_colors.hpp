#pragma once
// The recently applied colours of the colour picker: six slots, newest first, kept by the
// application (in its preferences) through a store registered once at start-up.

#include <array>
#include <functional>
#include <optional>

#include "gui/app/app.hpp"
#include "ui/color/rgb8.hpp"

namespace ui::color {

inline constexpr std::size_t kRecentColorCount = 6;
using RecentColors = std::array<std::optional<Rgb8>, kRecentColorCount>;

// An application global. Without one the picker shows no recent colours and keeps none.
struct RecentColorStore {
    std::function<RecentColors(gui::App&)> load;
    std::function<void(gui::App&, const RecentColors&)> store;
};

void register_recent_color_store(gui::App& app, RecentColorStore store);
// The stored colours; all empty without a store.
RecentColors load_recent_colors(gui::App& app);

// `applied` first, then the colours of `old` that differ from it, in their order, the
// empty slots last.
RecentColors with_recent_color(const RecentColors& old, Rgb8 applied);

}  // namespace ui::color
