#pragma once
// What drawing frames needs from outside composition evaluation and the compositor: the
// effect catalogue's builder of effect operations, the picture decoder, the movie opener
// and the cut-out. The preview render thread and every render session are given the same,
// and build their evaluation contexts the same way.

#include <filesystem>
#include <memory>
#include <optional>

#include "compositor/graph_builder.hpp"
#include "render/assets.hpp"
#include "render/context.hpp"

namespace render {

struct RenderServices {
    compositor::EffectBuilder effects;  // none: the document's effects at the layer's time
    PictureDecoder decode_picture;
    VideoOpener open_video;
    std::shared_ptr<const Cutter> cutter;  // none: cut-out layers are drawn uncut
};

// The services with the document's own effects when they name no builder.
RenderServices with_default_effects(RenderServices services);

// A context for one base folder (the private media folder without one): the system fonts,
// the folder's assets, a new expression client, and projected layers drawn on the CPU.
RenderContext folder_render_context(const std::optional<std::filesystem::path>& folder, const RenderServices& services);

}  // namespace render
