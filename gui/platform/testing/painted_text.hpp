#pragma once
// The text a painted text primitive shows, for tests that read a frame's scene.

#include <string>
#include <vector>

#include "gui/geometry.hpp"
#include "gui/scene/scene.hpp"
#include "gui/window/window.hpp"

namespace gui::testing {

// The UTF-8 text of the line `text` draws; empty for a line shaped without glyphs.
std::string painted_text(const TextPrimitive& text);

// The texts `window` painted in its last frame whose lines start inside `area`, in paint order.
std::vector<std::string> painted_texts_in(const Window& window, Bounds area);

}  // namespace gui::testing
