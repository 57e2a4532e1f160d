/*
 * Creates the start screen's lasting parts and builds its element tree on each render. A render
 * reads the host's content, gathers query, widths, recent files and samples into one StartFrame,
 * and hands that frame to the header, body, sidebar and overlay builders, so they all work from
 * the same values. The width comes from an earlier layout: the probe added with the root listeners
 * stores it and asks for another draw when it changes.
 */
#include "shell/home/view/start_screen.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/window/window.hpp"
#include "platform/white_space.hpp"
#include "shell/home/view/recent_section.hpp"
#include "shell/home/view/samples_page.hpp"
#include "shell/home/view/search_results.hpp"
#include "shell/home/view/start_layout.hpp"
#include "shell/home/view/start_listeners.hpp"
#include "shell/home/view/start_pages.hpp"
#include "shell/home/view/welcome_overlay.hpp"
#include "shell/host.hpp"
#include "shell/start_text.hpp"

namespace shell::home::view {

namespace {

using ui::components::tour::Tour;

// The short placeholder when the content offers neither sizes nor templates.
std::string placeholder_for(gui::App& app) {
    // The shared pointer is kept in a local so that the host stays alive while the plain content
    // pointer is used.
    const std::shared_ptr<Host> host = shell::host(app);
    const AppContent* content = host->content();
    // Without content this is false, so the long placeholder is used. Both lists must be empty for
    // the short one.
    const bool short_one = content && content->new_sizes().empty() && content->templates().empty();
    return std::string(start_text(short_one ? StartText::SearchPlaceholderShort : StartText::SearchPlaceholder));
}

}  // namespace

// The placeholder is chosen once, here, and doesn't follow later changes of the content. The learn
// panel is given main_scroll, which this list doesn't set, so that member must have its value from
// the class and be declared before learn_panel: members are initialised in order of declaration.
StartScreen::StartScreen(gui::Window& window, gui::Context<StartScreen>& cx)
    : focus(cx.app().focus_handle()),
      search_input(cx.app().new_entity<gui_kit::InputState>(
          [&](gui::Context<gui_kit::InputState>& c) { return gui_kit::InputState(window, c); })),
      search_placeholder(placeholder_for(cx.app())),
      tour(cx.app().new_entity<Tour>([](gui::Context<Tour>& c) { return Tour(c); })),
      learn_panel(cx.app().new_entity<learn::LearnPanel>(
          [&](gui::Context<learn::LearnPanel>& c) { return learn::LearnPanel(window, c, main_scroll); })) {}

gui::AnyElement StartScreen::render(gui::Window& window, gui::Context<StartScreen>& cx) {
    gui::App& app = cx.app();
    // Done before the tree is built, so the panel draws with the width the rest of this frame
    // uses.
    learn::set_learn_panel_width(learn_panel, content_width(measured_width), app);
    const std::shared_ptr<Host> host = shell::host(app);
    AppContent* content = host->content();
    // Without content the screen is an empty div: no listeners and no width probe are attached in
    // that case.
    if (!content) return gui::div();

    const ui::Palette& palette = ui::current_palette(app);
    ShownRecent recent = shown_recent_files(*this, content->recent_files(app), app.now(), cx);
    StartFrame frame{
        .content = *content,
        .palette = palette,
        .accent = content->app_accent(),
        .query = std::string(platform::trim_white_space(app.read(search_input).text())),
        .content_width = content_width(measured_width),
        .recent = std::move(recent.paths),
        .recent_keys = std::move(recent.keys),
        .samples = content->sample_list(),
    };

    gui::Div body = gui::div().flex().flex_col();
    // Results replace the body whatever the page is. The page itself is left unchanged, so
    // emptying the field brings it back.
    if (frame.searching()) {
        body.child(search_results(frame, window, app));
    } else {
        switch (page) {
            case StartPage::Home:
                body.child(home_start_sections(*this, frame, window, cx))
                    .child(recent_section(*this, frame, window, cx));
                break;
            case StartPage::Templates: body.child(templates_body(frame, window, app)); break;
            case StartPage::Samples: body.child(samples_body(*this, frame, window, cx)); break;
            case StartPage::Learn: body.child(learn_body(*this, frame, window, cx)); break;
        }
    }

    // The maximum of 1080 and the side padding of 40 are the numbers content_width reckons with;
    // change them together, or the column counts no longer fit the real width.
    gui::Div main = gui::div()
                        .id("start-main")
                        .flex()
                        .flex_col()
                        .w_full()
                        .max_w(1080)
                        .px(40)
                        .pt(36)
                        .pb(40)
                        .child(start_header(*this, frame, window, cx))
                        .child(std::move(body));
    // The wheel scrolls the page anywhere beside the sidebar, not only over the centred column.
    gui::Div scroller = gui::div()
                            .id("start-scroll")
                            .flex()
                            .flex_col()
                            .items_center()
                            .flex_1()
                            .min_w(0)
                            .h_full()
                            .overflow_y_scroll()
                            .track_scroll(main_scroll)
                            .child(std::move(main));

    // Relative, because the drop border and the width probe are absolute children that must cover
    // exactly this element.
    gui::Div root = gui::div()
                        .id("start-screen")
                        .key_context("StartScreen")
                        .track_focus(focus)
                        .relative()
                        .size_full()
                        .flex()
                        .flex_row()
                        .bg(palette.background)
                        .text_color(palette.text)
                        .child(start_sidebar(*this, frame, window, cx))
                        .child(std::move(scroller));
    // The root is moved in and handed back, so the result has to be assigned before more children
    // are added.
    root = with_root_listeners(std::move(root), palette.primary, window, cx);
    // The welcome sheet and then the tour are added after the page, which puts them above it, with
    // the tour on top.
    if (std::optional<gui::AnyElement> welcome = welcome_overlay(*this, frame, window, cx)) {
        root.child(std::move(*welcome));
    }
    root.child(gui::AnyElement(tour));
    return root;
}

}  // namespace shell::home::view
