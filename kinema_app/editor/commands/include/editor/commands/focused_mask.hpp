#pragma once
// Adding a mask to a layer of the composition in view and focusing it.

#include <cstdint>

#include "editor/commands/edit_frame.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// Appends `mask` to the masks of `layer` in the working copy; the selection after it is the
// session's with the new mask focused, so its points can be dragged at once. The refusals
// are `document::add_mask`'s.
Change append_focused_mask(model::Project& copy, const document::DocumentSession& session, std::uint64_t layer,
                           model::Mask mask);

}  // namespace editor::commands
