/*
 * Fills a grid with one card per sample, loading a sample's picture the first time it is shown and
 * keeping it on the screen object for later frames.
 */
#include "shell/home/view/samples_page.hpp"

#include <memory>

#include "shell/home/view/sample_card.hpp"
#include "shell/home/view/sample_picture.hpp"
#include "shell/home/view/start_layout.hpp"

namespace shell::home::view {

gui::AnyElement samples_body(StartScreen& screen, const StartFrame& frame, gui::Window& window,
                             gui::Context<StartScreen>& cx) {
    gui::Div grid = gui::div()
                        .id("sample-grid")
                        .mt(24)
                        .grid(static_cast<std::uint16_t>(sample_columns(frame.content_width)))
                        .gap(20);
    for (const SampleEntry& sample : frame.samples) {
        // A null result is kept too, so a sample without a picture is not read again on later
        // builds.
        auto [kept, first_time] = screen.sample_pictures.try_emplace(sample.id);
        if (first_time) kept->second = sample_picture(sample);
        grid.child(sample_card(sample, kept->second, frame, window, cx.app()));
    }
    return grid;
}

}  // namespace shell::home::view
