// The header above the start screen's pages: the Home header with the search field, or the
// header of the page on show.

#include <string>
#include <utility>

#include "shell/app_info.hpp"
#include "shell/home/search_field.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/home/view/start_pages.hpp"
#include "shell/start_text.hpp"
#include "ui/kbd.hpp"
#include "ui/text_preset.hpp"

namespace shell::home::view {

namespace {

gui::Div search_section(const StartScreen& screen, gui::Window& window, gui::App& app) {
    // Tests the text untrimmed, so a single space already counts as not empty here, while the
    // frame's query is trimmed.
    const bool empty = app.read(screen.search_input).text().empty();
    gui::AnyElement hint(ui::components::kbd::Kbd(ui::components::kbd::keystroke_glyphs("cmd-k")));
    // The width goes on the tour wrapper: 340, or the full width of the parent where that is less.
    return tour_target("start-search", search_field(window, screen.search_input, screen.search_placeholder, empty,
                                                    std::move(hint), app))
        .w(340)
        .max_w(gui::relative(1));
}

// Laid out like page_header, but with the larger display text and the search field as its trailing
// part. When the row is too narrow for both, the field wraps below the greeting, whose column
// keeps at least 260.
gui::Div home_header(const StartScreen& screen, const StartFrame& frame, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = frame.palette;
    return gui::div()
        .id("start-header")
        .flex()
        .flex_row()
        .flex_wrap()
        .gap(24)
        .items_end()
        .justify_between()
        .mb(4)
        .child(gui::div()
                   .flex()
                   .flex_col()
                   .min_w(260)
                   .gap(6)
                   .child(ui::with_text_style(gui::div(), ui::preset::display)
                              .text_color(palette.text)
                              .child(std::string(start_text(StartText::Greeting))))
                   .child(ui::with_text_style(gui::div(), ui::preset::body_large)
                              .text_color(palette.text_muted)
                              .child(fill_app_placeholders(start_text(StartText::GreetingNote)))))
        .child(search_section(screen, window, app));
}

}  // namespace

gui::AnyElement start_header(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                             gui::Context<StartScreen>& cx) {
    // Searching comes before the page: a search started while Templates is the current page still
    // gets the Home header, so the field being typed in stays on screen.
    if (frame.searching() || screen.page == StartPage::Home) return home_header(screen, frame, window, cx.app());
    // Only the title has its placeholders filled in; the subtitle is shown as written. The id is
    // the same one home_header uses, so the header is found under one name whichever branch built
    // it.
    const auto header = [&](StartText title, StartText subtitle) -> gui::AnyElement {
        return page_header(fill_app_placeholders(start_text(title)), std::string(start_text(subtitle)), {},
                           frame.palette)
            .id("start-header");
    };
    // Home has returned above, so its case merely leaves the switch for the empty div below.
    switch (screen.page) {
        case StartPage::Templates: return header(StartText::StartFromTemplate, StartText::TemplatesNote);
        case StartPage::Samples: return header(StartText::TrySample, StartText::SamplesNote);
        case StartPage::Learn: return header(StartText::LearnApp, StartText::LearnIntro);
        case StartPage::Home: break;
    }
    return gui::div();
}

}  // namespace shell::home::view
