/*
 * Starts a one-step tour after a delay, from a timer that no caller holds or can cancel. The
 * window is kept as a handle and the tour weakly, so a waiting tip keeps neither alive.
 */
#include "editor/controller/tip_later.hpp"

#include <utility>
#include <vector>

namespace editor::controller {

using ui::components::tour::Tour;
using ui::components::tour::TourStep;

void show_tip_later(gui::App& app, gui::WindowHandle window, gui::WeakEntity<Tour> tour, TourStep tip,
                    std::chrono::milliseconds delay) {
    app.timer(delay)
        .then(
            [window, tour = std::move(tour), tip = std::move(tip)](gui::App& a) mutable {
                // Both are looked up only now, since either may have gone during the delay; the
                // tip is then dropped.
                gui::Window* shown = a.window(window);
                const std::optional<gui::Entity<Tour>> strong = tour.upgrade();
                if (!shown || !strong) return;
                a.update(*strong, [&](Tour& t, gui::Context<Tour>& cx) {
                    t.start(std::vector<TourStep>{std::move(tip)}, *shown, cx);
                });
            },
            app)
        .detach();
}

}  // namespace editor::controller
