/*
 * Finds the recent colours through an app-wide store, giving an empty list when there is no store
 * or it has no load function, and works out the list that follows an applied colour.
 */
#include "ui/color/recent_colors.hpp"

#include <utility>

namespace ui::color {

void register_recent_color_store(gui::App& app, RecentColorStore store) { app.set_global(std::move(store)); }

RecentColors load_recent_colors(gui::App& app) {
    const RecentColorStore* store = app.try_global<RecentColorStore>();
    if (store == nullptr || !store->load) return {};
    return store->load(app);
}

RecentColors with_recent_color(const RecentColors& old, Rgb8 applied) {
    RecentColors out;
    std::size_t n = 0;
    out[n++] = applied;
    for (const std::optional<Rgb8>& c : old) {
        // The applied colour is already in front, so a full list without it loses its last entry
        // here. Empty places are skipped, which packs the rest.
        if (n == out.size()) break;
        if (c && *c != applied) out[n++] = *c;
    }
    return out;
}

}  // namespace ui::color
