/*
 * Builds the settings view: a title bar above a row that holds the navigation column and the
 * scrolling body of the chosen page. The entity made by make_settings_view keeps the chosen page,
 * the host's extra pages, its subscriptions and its focus handle. Its render method works out the
 * whole element tree from that state and the window's width. A change in what it observes does not
 * touch the tree directly: the observer calls notify, and the next render reads the current
 * values.
 */
#include "shell/settings/settings_view.hpp"

#include <string>
#include <utility>

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/preference_store.hpp"
#include "shell/settings/settings_body.hpp"
#include "shell/settings/settings_nav.hpp"
#include "shell/start_text.hpp"
#include "shell/update/updates.hpp"
#include "ui/appearance.hpp"
#include "ui/chrome/title_bar.hpp"

namespace shell::settings {

namespace {

constexpr float kNavWidth = 200;
constexpr float kCompactNavWidth = 52;

// The column never shrinks, so when space is short the body beside it gives way. Compact mode
// narrows it from 200 to 52 and trims the side padding from 10 to 8, which leaves 36 less the
// border for an item.
gui::Div navigation(const Settings& view, bool compact, gui::Window& window, gui::Context<Settings>& cx) {
    gui::App& app = cx.app();
    gui::Div nav = gui::div()
                       .id("settings-nav")
                       .flex()
                       .flex_col()
                       .w(compact ? kCompactNavWidth : kNavWidth)
                       .h_full()
                       .flex_shrink_0()
                       .py(10)
                       .px(compact ? 8 : 10)
                       .gap(2)
                       .bg(gui_kit::color(app, "sidebar.background"))
                       .border_r(1)
                       .border_color(gui_kit::color(app, "sidebar.border"));
    // The list is asked for at each drawing, so a section whose condition has changed since then
    // comes or goes without any bookkeeping here.
    for (const SettingsPage& section : settings_sections(view.pages, app))
        nav.child(settings_nav_item(section, view, compact, window, cx));
    return nav;
}

}  // namespace

gui::AnyElement Settings::render(gui::Window& window, gui::Context<Settings>& cx) {
    gui::App& app = cx.app();
    const std::string title(start_text(StartText::Settings));
    window.set_title(title);
    // One flag goes to both the navigation and the body, so the two switch layout in the same
    // frame. A width of exactly kCompactBelow still gets the wide layout.
    const bool compact = window.viewport_size().width < kCompactBelow;
    const gui::Hsla foreground = gui_kit::color(app, "foreground");
    ui::chrome::TitleBar bar = ui::chrome::TitleBar().center_fixed(true).center(
        gui::div().text_size(13).font_weight(600).text_color(foreground).child(title));
    // The zero minimum height and width let the flex children become smaller than their content;
    // without them a long page would stretch the row instead of scrolling. The scroll element's id
    // includes the page key, so each page is a separate element to the toolkit.
    return gui::div()
        .id("settings")
        .flex()
        .flex_col()
        .size_full()
        .key_context("settings")
        .track_focus(focus_handle)
        .on_action<CloseDocument>([](const CloseDocument&, gui::Window& w, gui::App& a) { a.close_window(w.handle()); })
        .bg(gui_kit::color(app, "background"))
        .text_color(foreground)
        .child(std::move(bar))
        .child(gui::div()
                   .flex()
                   .flex_row()
                   .items_center()
                   .flex_grow(1)
                   .flex_shrink(1)
                   .flex_basis(gui::Length(0))
                   .min_h(0)
                   .child(navigation(*this, compact, window, cx))
                   .child(gui::div()
                              .id(gui::ElementId("settings-scroll", settings_page_key(section)))
                              .flex_1()
                              .h_full()
                              .min_w(0)
                              .overflow_y_scroll()
                              .child(render_settings_body(*this, compact, window, app))));
}

gui::Entity<Settings> make_settings_view(gui::Window& window, gui::App& app) {
    return app.new_entity<Settings>([&](gui::Context<Settings>& cx) {
        std::vector<gui::Subscription> subscriptions;
        // The subscriptions are moved into the entity below, so the observers last as long as the
        // view does.
        subscriptions.push_back(
            cx.template observe_global<PreferencesGlobal>([](Settings&, gui::Context<Settings>& c) { c.notify(); }));
        subscriptions.push_back(window.observe_appearance(
            [](gui::Window& w, gui::App& a) { ui::follow_system_appearance(w.appearance(), a); }));
        // The update state is watched only if its global exists at this moment; one installed
        // later is not observed by this view.
        if (const update::UpdatesGlobal* updates = app.try_global<update::UpdatesGlobal>())
            subscriptions.push_back(
                cx.observe(updates->updates, [](Settings&, gui::Context<Settings>& c) { c.notify(); }));
        gui::FocusHandle focus = app.focus_handle();
        // The same handle is tracked in render, so the "settings" key context and the close action
        // apply as soon as the window opens, before any click.
        window.focus(focus);
        return Settings{.section = SettingsPage{},
                        .pages = host(app)->settings_sections(),
                        .subscriptions = std::move(subscriptions),
                        .focus_handle = std::move(focus)};
    });
}

}  // namespace shell::settings
