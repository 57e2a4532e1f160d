#pragma once
// An element's style: its layout properties, its paint (background, corners, borders,
// shadows, opacity, visibility, cursor) and the text style it passes down. Hover, press,
// focus and group-hover looks refine the paint properties only.

#include <optional>
#include <vector>

#include "gui/color.hpp"
#include "gui/layout/layout_style.hpp"
#include "gui/platform/platform.hpp"
#include "gui/scene/scene.hpp"
#include "gui/text/text_style.hpp"

namespace gui {

enum class Visibility : std::uint8_t { Visible, Hidden };

struct Style {
    LayoutStyle layout;
    std::optional<Fill> background;
    Corners radii;
    Hsla border_color;
    std::vector<BoxShadow> shadows;
    float opacity = 1;
    Visibility visibility = Visibility::Visible;
    std::optional<CursorStyle> cursor;
    TextStyleRefinement text;
    bool block_mouse = false;
};

// Paint properties that a state (hovered, pressed, focused from the keyboard, the pointer
// over a group) lays over the style.
struct StyleRefinement {
    std::optional<Fill> background;
    std::optional<Hsla> border_color;
    std::optional<Hsla> text_color;
    std::optional<float> opacity;
    std::optional<std::vector<BoxShadow>> shadows;
    std::optional<Visibility> visibility;

    StyleRefinement& bg(Hsla c) {
        background = Fill::solid(c);
        return *this;
    }
    StyleRefinement& bg(Fill f) {
        background = f;
        return *this;
    }
    StyleRefinement& border_color_to(Hsla c) {
        border_color = c;
        return *this;
    }
    StyleRefinement& text(Hsla c) {
        text_color = c;
        return *this;
    }
    StyleRefinement& opacity_to(float o) {
        opacity = o;
        return *this;
    }
    StyleRefinement& shadow(std::vector<BoxShadow> s) {
        shadows = std::move(s);
        return *this;
    }
    StyleRefinement& visible() {
        visibility = Visibility::Visible;
        return *this;
    }
    StyleRefinement& invisible() {
        visibility = Visibility::Hidden;
        return *this;
    }

    void apply_to(Style& s) const {
        if (background) s.background = background;
        if (border_color) s.border_color = *border_color;
        if (text_color) s.text.color = *text_color;
        if (opacity) s.opacity = *opacity;
        if (shadows) s.shadows = *shadows;
        if (visibility) s.visibility = *visibility;
    }
};

inline StyleRefinement refine() { return {}; }

}  // namespace gui
