/*
 * Turns decoded planes into a linear float picture by one of two routes. NV12 is converted
 * straight into a buffer from the pool, while other layouts are first packed to BGRA and handed on
 * as a view. Failures of either route come back as render errors.
 */
#include "media-core/frame_picture.hpp"

namespace media_core {

namespace {

model::RenderError invalid_frame(std::string_view text) {
    return model::RenderError{model::RenderError::Invalid{text}};
}

}  // namespace

tl::expected<FramePicture, model::RenderError> video_frame_to_picture(const VideoPlanes& planes, ColorCode color,
                                                                      const platform::BufferPool<float>& floats) {
    if (planes.layout == PlaneLayout::Nv12) {
        // Planes of stride 0 pass their check at any height: the size comes first.
        if (auto ok = model::scene::check_picture_size(planes.width, planes.height); !ok)
            return tl::unexpected(ok.error());
        const auto convert = Nv12ToLinear::of(planes, color, model::scene::srgb8_to_linear_table());
        if (!convert) return tl::unexpected(invalid_frame("the video frame could not be read"));
        // Four floats a pixel, so 1920 x 1080 takes 8,294,400 samples; the product is formed in
        // size_t, after the size check.
        const std::size_t w = planes.width, h = planes.height;
        return model::scene::seal_written_frame(
            {floats.take(w * h * 4), w, h, 4},
            [&](std::size_t first, std::size_t last, float* samples) { convert->write(first, last, samples); }, floats);
    }
    const auto bgra = planes_to_bgra(planes, color);
    if (!bgra) return tl::unexpected(invalid_frame("the video frame could not be read"));
    // The view below dereferences the plane's bytes, so a missing plane or buffer has to be turned
    // away here.
    if (bgra->planes.empty() || !bgra->planes[0].bytes)
        return tl::unexpected(invalid_frame("the video frame has no pixels"));
    const Plane& plane = bgra->planes[0];
    return model::scene::frame_from_video_plane({*plane.bytes, plane.stride, bgra->width, bgra->height}, floats);
}

}  // namespace media_core
