#pragma once
// Icons: SVG assets by path ("icons/x.svg"), drawn square in the text colour of the element
// that holds them unless given a colour.

#include <string>

#include "gui/element/media.hpp"

namespace gui_kit {

inline gui::Svg icon(std::string path, float size = 16) {
    return gui::svg().path(std::move(path)).size(size).flex_shrink_0();
}

}  // namespace gui_kit
