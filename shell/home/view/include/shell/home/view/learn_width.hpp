#pragma once
// The width the start screen gives the learn panel on its Learn page.

namespace shell::home::view {

// The screen's width less the sidebar, between 320 and 1080 px (320 for a width that is no
// number), less the page's side padding.
float learn_panel_width(float screen_width);

}  // namespace shell::home::view
