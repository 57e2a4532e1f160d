#pragma once
// What drawing frames needs from outside composition evaluation and the compositor: the
// effect catalogue's builder of effect operations, the picture decoder and the movie
// opener. The preview render thread and every render session are given the same.

#include "compositor/graph_builder.hpp"
#include "render/assets.hpp"

namespace render {

struct RenderServices {
    compositor::EffectBuilder effects;  // none: effects change nothing
    PictureDecoder decode_picture;
    VideoOpener open_video;
};

}  // namespace render
