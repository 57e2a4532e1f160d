#pragma once
// The text a painted text primitive shows, for tests that read a frame's scene.

#include <string>

#include "gui/scene/scene.hpp"

namespace gui::testing {

// The UTF-8 text of the line `text` draws; empty for a line shaped without glyphs.
std::string painted_text(const TextPrimitive& text);

}  // namespace gui::testing
