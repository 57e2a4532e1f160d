#pragma once
// How the editor shows the active document, never the document itself: the viewer's zoom
// and overlays, the timeline's scale and scroll, full screen, the menus, the learn panel
// and the preview memory. Each ends by asking the views to redraw.

#include <cstddef>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/geometry.hpp"
#include "gui/input/events.hpp"

namespace editor::commands {

// The viewer's zoom about the viewport's centre: times 1.25, times 0.8, or 1.
void zoom_in(Editor& editor, EditorHost& host);
void zoom_out(Editor& editor, EditorHost& host);
void zoom_actual(Editor& editor, EditorHost& host);
// The viewer fits the composition at its next layout.
void zoom_fit(Editor& editor, EditorHost& host);

// The timeline's scale times 1.5 or 2/3 about the centre of its track area; the views
// redraw also without a document.
void timeline_zoom_in(Editor& editor, EditorHost& host);
void timeline_zoom_out(Editor& editor, EditorHost& host);
// The timeline fits the composition at its next layout.
void timeline_fit(Editor& editor, EditorHost& host);

void toggle_grid(Editor& editor, EditorHost& host);
void toggle_safe_areas(Editor& editor, EditorHost& host);
void toggle_checkerboard(Editor& editor, EditorHost& host);
void toggle_graph(Editor& editor, EditorHost& host);
// The timeline's view switch: the value graph for the second choice, the keyframe rows for
// any other.
void set_graph_mode(Editor& editor, EditorHost& host, std::size_t index);
// The viewer bar's quality choice: 0 automatic, else the preview size divisor, at most 4.
void set_preview_quality(Editor& editor, EditorHost& host, std::size_t index);
void toggle_learn_panel(Editor& editor, EditorHost& host);
// Flips whether the active document's timeline hides shy layers.
void toggle_hide_shy(Editor& editor, EditorHost& host);
// Clears the region of interest; without one, flips the region mode.
void toggle_region(Editor& editor, EditorHost& host);
void toggle_full_screen(Editor& editor, EditorHost& host);

void close_layer_menu(Editor& editor, EditorHost& host);
void close_card_menu(Editor& editor, EditorHost& host);
// The viewer's secondary press: the layer menu of the first selected layer at `at`
// (window pixels); nothing without a selected layer.
void open_viewer_layer_menu(Editor& editor, EditorHost& host, gui::Point at);
// An inspector's menu control: the layer menu closes and the card's menu opens at `at`.
void open_card_menu(Editor& editor, EditorHost& host, gui::Point at, CardTarget target);

void show_start(Editor& editor, EditorHost& host);

// Forgets every cached preview frame and the frames last asked for, so that the next
// tick asks for every frame again.
void clear_preview(Editor& editor, EditorHost& host);

// The wheel over the viewer: with Command held it zooms about the pointer, else it pans.
void viewer_wheel(Editor& editor, EditorHost& host, const gui::ScrollWheelEvent& event);
// The wheel over the timeline: with Option or Command held it zooms about the pointer,
// else it scrolls the rows and the time.
void timeline_wheel(Editor& editor, EditorHost& host, const gui::ScrollWheelEvent& event);

}  // namespace editor::commands
