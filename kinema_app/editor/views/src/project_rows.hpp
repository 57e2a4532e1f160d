#pragma once
// The rows of the project panel: a composition's and a file's, each with its menu. Their
// handlers carry the item's id and act on whatever project is current when they run.

#include <cstdint>

#include "editor/controller/editor_entity.hpp"
#include "gui/element/element.hpp"
#include "model/project.hpp"
#include "ui/palette.hpp"

namespace editor::views {

// What every row of one frame shares.
struct ProjectRowFrame {
    const controller::WeakEditor& weak;
    const ui::Palette& palette;
    std::uint32_t session = 0;  // the document's session number
};

// A click shows the composition; `in_view` marks the one the viewer shows.
gui::AnyElement comp_row(const ProjectRowFrame& frame, const model::Composition& comp, bool in_view);
// A double click (a pointer's, never the keyboard's) puts the file into the composition in
// view.
gui::AnyElement asset_row(const ProjectRowFrame& frame, const model::Asset& asset, bool missing);

}  // namespace editor::views
