#pragma once
// The lengths of one frame that the timing commands step by.

#include "editor/editor.hpp"
#include "model/project.hpp"

namespace editor::commands {

// 1 / frame rate, never below 0.001 s; 0.001 s at a rate of 0.
double one_frame(const model::Composition& comp);

// How far one frame moves the playhead of the current document: 1 / max(rate, 1) of its
// composition in view in the current step, 1/30 s without one.
double playhead_step(const Editor& editor);

}  // namespace editor::commands
