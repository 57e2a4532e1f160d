/*
 * Builds one fixed element tree and supplies the single asset it refers to. The tree names its
 * icon by path and the asset function turns that path into SVG text, so an app showing the view
 * must have that function set as its asset source. Positions and colours are constants that pixel
 * checks can rely on.
 */
#pragma once
// A small view that shows what the painter draws: a rounded, bordered, shadowed box, a
// line of text and a tinted icon, on white.

#include <optional>
#include <string>

#include "gui/element/div.hpp"
#include "gui/element/media.hpp"

namespace gui::testing {

inline constexpr const char* kSquareIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)"
    R"(<rect x="0" y="0" width="24" height="24" fill="black"/></svg>)";

// The path must match exactly; for another path the answer is nullopt.
inline std::optional<std::string> sample_assets(std::string_view path) {
    if (path == "icons/square.svg") return kSquareIcon;
    return std::nullopt;
}

// The card spans x 100 to 260 and y 60 to 140, so its centre is (180, 100), the pixel the
// screenshot test reads for the blue 0x2060e0. Moving or recolouring the card means changing that
// test too.
inline AnyElement sample_view() {
    return div()
        .size_full()
        .bg(white())
        .child(div()
                   .id("card")
                   .absolute()
                   .left(100)
                   .top(60)
                   .w(160)
                   .h(80)
                   .rounded(20)
                   .bg(rgb(0x2060e0))
                   .border(4)
                   .border_color(rgb(0xe02020))
                   .shadow({BoxShadow{rgba(0x000000ff), {0, 10}, 8, 0}}))
        .child(div().id("title").absolute().left(20).top(200).text_size(24).text_color(black()).child("Kinema"))
        .child(div()
                   .id("icon")
                   .absolute()
                   .left(300)
                   .top(200)
                   .text_color(rgb(0x20c040))
                   .child(svg().path("icons/square.svg").size(16)));
}

}  // namespace gui::testing
