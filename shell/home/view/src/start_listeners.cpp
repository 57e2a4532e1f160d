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
#include "shell/home/view/start_actions.hpp"
#include "shell/home/view/start_navigation.hpp"
#include "ui/components/tour.hpp"

namespace shell::home::view {

namespace {

using ui::components::tour::Tour;

// Stops the search for more stops once this many were passed.
constexpr int kMostStops = 256;

bool sheet_shows(const StartScreen& screen) { return screen.welcome_focus.has_value(); }

// Shows Home from its top, keeping the search text, and puts the caret into the search field.
void focus_search(const gui::WeakEntity<StartScreen>& weak, gui::Window& window, gui::App& app) {
    const std::optional<gui::Entity<StartScreen>> screen = weak.upgrade();
    if (!screen || sheet_shows(app.read(*screen))) return;
    app.update(*screen, [](StartScreen& s, gui::Context<StartScreen>& cx) { show_page(s, StartPage::Home, cx); });
    window.focus(app.read(app.read(*screen).search_input).focus_handle());
}

void prompt_open(const gui::WeakEntity<StartScreen>& weak, gui::Window& window, gui::App& app) {
    const std::optional<gui::Entity<StartScreen>> screen = weak.upgrade();
    if (!screen || sheet_shows(app.read(*screen))) return;
    prompt_open_files(window, app);
}

// One stop on or back; while the welcome sheet shows, on to the next of the sheet's own stops.
void move_focus(const StartScreen& screen, bool forward, gui::Window& window) {
    const auto step = [&] { forward ? window.focus_next() : window.focus_prev(); };
    step();
    if (!screen.welcome_focus) return;
    const gui::FocusId sheet = screen.welcome_focus->id();
    for (int i = 0; i < kMostStops && !window.contains_focus(sheet); ++i) step();
}

// Runs after the focused element had the key (the search field types first). Windows that
// bind the keys to the start screen's actions never get here with those.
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
        case StartKey::FocusSearch: focus_search(weak, window, app); break;
        case StartKey::PromptOpen: prompt_open(weak, window, app); break;
        case StartKey::FocusNext: move_focus(s, true, window); break;
        case StartKey::FocusPrevious: move_focus(s, false, window); break;
        case StartKey::ClearSearch:
            if (!sheet_shows(s)) clear_search_input(input, app);
            break;
        // A task's tour ends when the editor returns to the start screen: the tour running
        // here is the start screen's own.
        case StartKey::EndTour:
            if (sheet_shows(s)) break;
            app.update(tour, [&window](Tour& t, gui::Context<Tour>& cx) {
                ui::components::tour::emit_tour_step(t, ui::components::tour::TourEvent::Skipped, window, cx);
            });
            break;
        case StartKey::None: break;
    }
}

// The border while files are dragged over the screen, drawn over it without moving it.
gui::AnyElement drop_border(gui::Hsla drop) {
    return gui::div().absolute().top(0).left(0).size_full().border(2).border_color(drop);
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
    if (!window.dragged_paths().empty()) root.child(drop_border(drop));
    return std::move(root)
        .on_key_down([weak](const gui::KeyDownEvent& e, gui::Window& w, gui::App& a) { on_key_down(weak, e, w, a); })
        .on_action<FocusStartSearch>(
            [weak](const FocusStartSearch&, gui::Window& w, gui::App& a) { focus_search(weak, w, a); })
        .on_action<OpenStartFiles>(
            [weak](const OpenStartFiles&, gui::Window& w, gui::App& a) { prompt_open(weak, w, a); })
        .on_drop_files([](const std::vector<std::string>& paths, gui::Window& w, gui::App& a) {
            open_dropped_paths(std::vector<std::filesystem::path>(paths.begin(), paths.end()), w.handle(), a);
        })
        .child(width_probe(weak));
}

}  // namespace shell::home::view
