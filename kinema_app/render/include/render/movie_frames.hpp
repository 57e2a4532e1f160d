#pragma once
// Movies read by the media layer, as the compositor's frame sources.

#include <memory>

#include "compositor/evaluated_frame.hpp"
#include "model/project.hpp"

namespace render {

// The movie of an asset whose path is absolute; none when it cannot be opened.
std::shared_ptr<const compositor::FrameSource> open_movie(const model::Asset& asset);

}  // namespace render
