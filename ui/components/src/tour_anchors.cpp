/*
 * Keeps, for each window and anchor name, the last rectangle drawn and the frame that wrote it, in
 * one table global to the app. tour_anchor() writes an entry through set_tour_anchor() on each
 * draw, and the tour reads it back by name. The frame number tells a live anchor from one no
 * longer drawn, and entries leave when found stale or when their window closes.
 */
#include <functional>

#include "gui/element/media.hpp"
#include "tour_anchor_entry.hpp"
#include "ui/components/tour.hpp"

namespace ui::components::tour {

std::size_t TourAnchors::KeyHash::operator()(KeyView k) const {
    return std::hash<std::string_view>{}(k.name) ^ (k.window * 0x9e3779b97f4a7c15ull);
}

namespace {

TourAnchors& anchor_table(gui::App& app) {
    // The table is created on first use and holds its own subscription, which is tested so that
    // the observer is registered once.
    TourAnchors& table = app.default_global<TourAnchors>();
    if (!table.window_closed) {
        table.window_closed = app.observe_closed_windows([](gui::WindowHandle handle, gui::App& a) {
            if (TourAnchors* t = a.try_global<TourAnchors>()) {
                std::erase_if(t->entries, [&](const auto& e) { return e.first.window == handle.id; });
            }
        });
    }
    return table;
}

}  // namespace

// The pointer leads into the table, so use it at once and do not keep it across frames. Looking up
// never creates the table.
const TourAnchors::Entry* find_anchor_entry(gui::Window& window, std::string_view name) {
    const TourAnchors* table = window.app().try_global<TourAnchors>();
    if (!table) return nullptr;
    const auto it = table->entries.find(TourAnchors::KeyView{window.handle().id, name});
    return it == table->entries.end() ? nullptr : &it->second;
}

void set_tour_anchor(gui::Window& window, std::string_view name, gui::Bounds bounds) {
    TourAnchors& table = anchor_table(window.app());
    const TourAnchors::Entry entry{bounds, window.frame_number()};
    // Looked up by view first, so an anchor drawn again builds no string for its key.
    const auto it = table.entries.find(TourAnchors::KeyView{window.handle().id, name});
    if (it != table.entries.end()) {
        it->second = entry;
    } else {
        table.entries.emplace(TourAnchors::Key{window.handle().id, std::string(name)}, entry);
    }
}

std::optional<gui::Bounds> tour_anchor_bounds(gui::Window& window, std::string_view name) {
    TourAnchors* table = window.app().try_global<TourAnchors>();
    if (!table) return std::nullopt;
    const auto it = table->entries.find(TourAnchors::KeyView{window.handle().id, name});
    if (it == table->entries.end()) return std::nullopt;
    // While a frame is built, anchors later in its tree still hold the previous frame's rectangle.
    const std::uint64_t latest = window.frame_number();
    const std::uint64_t frame = it->second.frame;
    // While frame 7 is drawn, entries of frames 7 and 6 count; between draws only those of 7 do.
    if (frame == latest || (window.drawing() && frame + 1 == latest)) return it->second.bounds;
    table->entries.erase(it);  // it can only be written anew
    return std::nullopt;
}

gui::AnyElement tour_anchor(std::string name) {
    return gui::canvas([name = std::move(name)](gui::Bounds bounds, gui::Window& window, gui::App&) {
               set_tour_anchor(window, name, bounds);
           })
        .absolute()
        .top(0)
        .left(0)
        .size_full();
}

}  // namespace ui::components::tour
