#include "shell/home/view/start_listeners.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/element/media.hpp"
#include "shell/home/dropped_paths.hpp"
#include "shell/home/open_prompt.hpp"
#include "shell/home/screen_width.hpp"
#include "shell/home/start_keys.hpp"
#include "shell/home/view/start_navigation.hpp"
#include "ui/components/tour.hpp"

namespace shell::home::view {

namespace {

using ui::components::tour::Tour;

// Runs after the focused element had the key (the search field types first).
void on_key_down(const gui::WeakEntity<StartScreen>& weak, const gui::KeyDownEvent& e, gui::Window& window,
                 gui::App& app) {
    const std::optional<gui::Entity<StartScreen>> screen = weak.upgrade();
    if (!screen) return;
    const StartScreen& s = app.read(*screen);
    const gui::Entity<gui_kit::InputState> input = s.search_input;
    const gui::Entity<Tour> tour = s.tour;
    const StartKey key = start_key(e.keystroke, app.read(input).text(), app.read(tour).current().has_value());
    if (key == StartKey::None) return;
    app.stop_propagation();
    switch (key) {
        case StartKey::FocusSearch:
            app.update(*screen, [](StartScreen& st, gui::Context<StartScreen>& cx) {
                st.page = StartPage::Home;
                cx.notify();
            });
            window.focus(app.read(input).focus_handle());
            break;
        case StartKey::PromptOpen: prompt_open_files(window, app); break;
        case StartKey::FocusNext: window.focus_next(); break;
        case StartKey::FocusPrevious: window.focus_prev(); break;
        case StartKey::ClearSearch: clear_search_input(input, app); break;
        case StartKey::EndTour:
            app.update(tour, [&window](Tour& t, gui::Context<Tour>& cx) {
                ui::components::tour::emit_tour_step(t, ui::components::tour::TourEvent::Skipped, window, cx);
            });
            break;
        case StartKey::None: break;
    }
}

// Covers the root and keeps the width it was laid out at; a change of more than half a pixel
// draws the window again with it.
gui::AnyElement width_probe(gui::WeakEntity<StartScreen> weak) {
    return gui::canvas([weak = std::move(weak)](gui::Bounds bounds, gui::Window& window, gui::App& app) {
               const std::optional<gui::Entity<StartScreen>> screen = weak.upgrade();
               if (!screen) return;
               const bool moved = app.update(*screen, [&](StartScreen& s, gui::Context<StartScreen>&) {
                   return store_width(s.measured_width, bounds.size.width);
               });
               if (moved) window.refresh();
           })
        .absolute()
        .top(0)
        .left(0)
        .size_full();
}

}  // namespace

gui::Div with_root_listeners(gui::Div root, gui::Hsla drop, gui::Window& window, gui::Context<StartScreen>& cx) {
    const gui::WeakEntity<StartScreen> weak = cx.weak_entity();
    if (!window.dragged_paths().empty()) root.border(2).border_color(drop);
    return std::move(root)
        .on_key_down([weak](const gui::KeyDownEvent& e, gui::Window& w, gui::App& a) { on_key_down(weak, e, w, a); })
        .on_drop_files([](const std::vector<std::string>& paths, gui::Window& w, gui::App& a) {
            open_dropped_paths(std::vector<std::filesystem::path>(paths.begin(), paths.end()), w.handle(), a);
        })
        .child(width_probe(weak));
}

}  // namespace shell::home::view
