/*
 * Decides in each frame whether the start screen carries a welcome overlay, and carries out what
 * the user answers there. welcome_overlay builds a fresh WelcomeSheet per call; its two handlers
 * reach the screen again through a weak entity and end in set_welcome_choice or finish_welcome.
 * What must outlast one frame lives on the screen: advanced_choice and welcome_focus.
 */
#include "shell/home/view/welcome_overlay.hpp"

#include <string>
#include <utility>

#include "shell/app_info.hpp"
#include "shell/home/view/start_navigation.hpp"
#include "shell/home/view/welcome_sheet.hpp"
#include "shell/home/welcome_finish.hpp"
#include "shell/preference_store.hpp"

namespace shell::home::view {

std::optional<gui::AnyElement> welcome_overlay(StartScreen& screen, const StartFrame& frame, gui::Window& window,
                                               gui::Context<StartScreen>& cx) {
    gui::App& app = cx.app();
    // Dropping the handle lets a later showing count as a first frame again and take the focus
    // anew.
    if (current_shell_prefs(app).welcomed || !frame.content.offer_welcome()) {
        screen.welcome_focus.reset();
        return std::nullopt;
    }
    // Having no handle yet marks the first frame. Taking the focus in later frames too would pull
    // it back to a card on each redraw.
    const bool first_frame = !screen.welcome_focus;
    if (first_frame) screen.welcome_focus = app.focus_handle();
    // The handlers may run after the screen is gone; upgrade() then gives nothing and the click is
    // ignored.
    const gui::WeakEntity<StartScreen> weak = cx.weak_entity();
    WelcomeSheet sheet{
        .display_name = std::string(shell::app().display_name),
        .craft_name = frame.content.craft_name(),
        .accent = frame.accent,
        .icon = frame.content.app_icon(),
        .advanced_choice = screen.advanced_choice,
        .choose = ui::value_handler<bool>([weak](bool advanced, gui::Window&, gui::App& a) {
            if (const auto entity = weak.upgrade())
                a.update(*entity,
                         [&](StartScreen& s, gui::Context<StartScreen>& c) { set_welcome_choice(s, advanced, c); });
        }),
        .finish = ui::value_handler<bool>([weak](bool started, gui::Window& w, gui::App& a) {
            if (const auto entity = weak.upgrade())
                a.update(*entity,
                         [&](StartScreen& s, gui::Context<StartScreen>& c) { finish_welcome(s, started, w, c); });
        }),
        .focus = screen.welcome_focus,
        .take_focus = first_frame,
    };
    return render_welcome_sheet(std::move(sheet), window, app);
}

}  // namespace shell::home::view

namespace shell::home {

void set_welcome_choice(view::StartScreen& screen, bool advanced, gui::Context<view::StartScreen>& cx) {
    screen.advanced_choice = advanced;
    cx.notify();
}

void finish_welcome(view::StartScreen& screen, bool started, gui::Window& window, gui::Context<view::StartScreen>& cx) {
    gui::App& app = cx.app();
    apply_welcome(app, started, screen.advanced_choice);
    screen.welcome_focus.reset();
    // Either the tour starts, on a Home page with an empty search field, or the focus returns to
    // the screen, since the sheet's own handle was just dropped.
    if (welcome_runs_tour(started, screen.advanced_choice)) {
        view::clear_search_input(screen.search_input, app);
        view::show_page(screen, view::StartPage::Home, cx);
        app.update(screen.tour, [&](ui::components::tour::Tour& tour, gui::Context<ui::components::tour::Tour>& c) {
            tour.start(start_tour_steps(), window, c);
        });
    } else {
        window.focus(screen.focus);
    }
    cx.notify();
    window.refresh();
}

}  // namespace shell::home
