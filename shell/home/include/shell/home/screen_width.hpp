#pragma once
// The start screen's width as its last layout measured it, which the next frame's
// breakpoints use.

namespace shell::home {

// Stores `width` in `stored`; true when it moved by more than half a pixel, so the window
// should draw again with it.
bool store_width(float& stored, float width);

}  // namespace shell::home
