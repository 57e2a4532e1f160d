#pragma once
// The unit of CPU drawing of a vector document: one rasteriser surface, the document,
// the transform from document space to the surface's pixels, a nesting depth, and the
// budgets and caches shared by a top-level context and every context nested in it
// (pattern tiles and masks). A context and the contexts nested in it are used by one
// thread; the document is only read, and must outlive them.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/vector/document.hpp"
#include "platform/expected.hpp"
#include "raster-core/raster_error.hpp"

namespace raster_core {

class Canvas;
struct RenderShared;

// Premultiplied 8-bit RGBA pixels (bytes R, G, B, A), row by row from the top.
struct VectorPicture {
    std::uint16_t width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

struct RenderContext {
    RenderContext(const model::vector::Document& document, std::uint16_t width, std::uint16_t height,
                  const model::vector::Affine& transform, std::shared_ptr<RenderShared> shared, int depth);
    RenderContext(RenderContext&&) noexcept;
    RenderContext& operator=(RenderContext&&) noexcept;
    ~RenderContext();

    std::unique_ptr<Canvas> canvas;
    const model::vector::Document* document;
    model::vector::Affine transform;  // document space to pixels
    std::shared_ptr<RenderShared> shared;
    int depth = 0;  // 0 at top level
    std::uint16_t width = 0, height = 0;
};

// The longest side of a drawing surface.
inline constexpr int kMaxCanvasSide = 32767;

// The most contexts nested in one another below a top-level one.
inline constexpr int kMaxContextDepth = 3;

// A transparent top-level context with fresh budgets and caches; a SurfaceSize error,
// before anything is allocated, when a side is 0 or beyond kMaxCanvasSide; the memory error
// when its pixels cannot be held.
tl::expected<RenderContext, RasterError> new_render_context(const model::vector::Document& document,
                                                            std::uint16_t width, std::uint16_t height,
                                                            const model::vector::Affine& transform);

// A context sharing the parent's document, budgets and caches, one level deeper; none
// when the parent's depth is above kMaxContextDepth.
std::optional<RenderContext> nested_render_context(const RenderContext& parent, std::uint16_t width,
                                                   std::uint16_t height, const model::vector::Affine& transform);

// What was drawn, with every layer popped; the context is used up.
VectorPicture finish_render_context(RenderContext&& context);

}  // namespace raster_core
