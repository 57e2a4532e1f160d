/*
 * Builds the contexts a vector document is drawn into and turns a finished one into a picture. A
 * top-level context checks its size and makes a new RenderShared; a nested one takes its parent's,
 * so budgets and kept tiles count over the whole render. A context points at the document without
 * owning it, so the document must outlive it.
 */
#include "raster-core/render_context.hpp"

#include "allocation_guard.hpp"
#include "canvas.hpp"
#include "render_shared.hpp"

namespace raster_core {

RenderContext::RenderContext(const model::vector::Document& doc, std::uint16_t w, std::uint16_t h,
                             const model::vector::Affine& t, std::shared_ptr<RenderShared> s, int d)
    : canvas(std::make_unique<Canvas>(w, h)), document(&doc), transform(t), shared(std::move(s)), depth(d), width(w),
      height(h) {}

// Defaulted here, where Canvas is a complete type, because destroying the unique_ptr needs one.
RenderContext::RenderContext(RenderContext&&) noexcept = default;
RenderContext& RenderContext::operator=(RenderContext&&) noexcept = default;
RenderContext::~RenderContext() = default;

tl::expected<RenderContext, RasterError> new_render_context(const model::vector::Document& document,
                                                            std::uint16_t width, std::uint16_t height,
                                                            const model::vector::Affine& transform) {
    if (width == 0 || height == 0 || width > kMaxCanvasSide || height > kMaxCanvasSide) {
        return tl::unexpected(RasterError{RasterError::SurfaceSize{width, height, kMaxCanvasSide}});
    }
    return guard_allocation(
        [&] { return RenderContext(document, width, height, transform, std::make_shared<RenderShared>(), 0); });
}

std::optional<RenderContext> nested_render_context(const RenderContext& parent, std::uint16_t width,
                                                   std::uint16_t height, const model::vector::Affine& transform) {
    // The parent's depth is tested, not the child's, so the deepest context has depth
    // kMaxContextDepth + 1.
    if (parent.depth > kMaxContextDepth) return std::nullopt;
    return RenderContext(*parent.document, width, height, transform, parent.shared, parent.depth + 1);
}

VectorPicture finish_render_context(RenderContext&& context) {
    // Moving into a local empties the caller's context and frees what is left of it on return.
    RenderContext done = std::move(context);
    return {done.width, done.height, done.canvas->take_rgba()};
}

}  // namespace raster_core
