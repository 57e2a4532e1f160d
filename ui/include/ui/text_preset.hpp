#pragma once
// Typography presets: size, line height and weight of the widget library's texts.

#include <utility>

namespace ui {

struct TextPreset {
    float size = 13;
    float line_height = 18;
    float weight = 400;
    bool mono = false;
};

namespace preset {
inline constexpr TextPreset caption{12, 16, 400};
inline constexpr TextPreset caption_strong{12, 16, 600};
inline constexpr TextPreset body{13, 18, 400};
inline constexpr TextPreset body_medium{13, 18, 500};
inline constexpr TextPreset body_strong{13, 18, 600};
inline constexpr TextPreset label_strong{14, 19, 600};
inline constexpr TextPreset body_large{14, 20, 400};
inline constexpr TextPreset title_small{15, 20, 600};
inline constexpr TextPreset title{18, 24, 600};
inline constexpr TextPreset heading{22, 28, 650};
inline constexpr TextPreset display{30, 36, 700};
}  // namespace preset

// Sets the element's text size, line height and weight (and "Menlo" for a monospaced
// preset); settings made on the element afterwards win.
template <class E>
E&& with_text_style(E&& element, TextPreset p) {
    element.text_size(p.size).line_height(p.line_height).font_weight(p.weight);
    if (p.mono) element.font_family("Menlo");
    return std::forward<E>(element);
}

}  // namespace ui
