#pragma once
// The start screen's breakpoints: the width its pages get and their grids' columns.

#include <cstddef>

namespace shell::home::view {

inline constexpr float kSidebarWidth = 248;
// Between the recent files' tiles, across and down.
inline constexpr float kTileGap = 16;

// The main column's width for a screen `measured` wide: the room beside the sidebar, kept
// within 320 and 1080 (320 when not a number), less the column's padding.
float content_width(float measured);

// Tasks, recent files and templates.
std::size_t grid_columns(float content_width);
// The New row's sizes.
std::size_t new_row_columns(float content_width);
std::size_t sample_columns(float content_width);

}  // namespace shell::home::view
