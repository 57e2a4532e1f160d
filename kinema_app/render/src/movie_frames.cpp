/*
 * Opens a movie asset and presents it as a frame source for the compositor. open_movie hands the
 * opened movie to a MovieFrames, which passes each call on to it.
 */
#include "render/movie_frames.hpp"

#include "media-core/media_loader.hpp"

namespace render {

namespace {

// The media layer's source locks itself, so one wrapper may be read from any thread.
class MovieFrames final : public compositor::FrameSource {
public:
    explicit MovieFrames(std::shared_ptr<media_core::VideoSource> movie) : movie_(std::move(movie)) {}

    std::string diagnostic_text() const override { return movie_->debug(); }
    compositor::FrameSize size() const override {
        const auto [width, height] = movie_->size();
        return {width, height};
    }
    std::optional<double> duration() const override { return movie_->duration(); }
    std::optional<compositor::Pixels> frame_at(double source_time) const override {
        return movie_->frame_at(source_time);
    }

private:
    // Never null when made by open_movie, which the methods rely on: they call through it without
    // a test.
    std::shared_ptr<media_core::VideoSource> movie_;
};

}  // namespace

std::shared_ptr<const compositor::FrameSource> open_movie(const model::Asset& asset) {
    // The loader lasts for this call only, while the movie lives on through its shared pointer.
    const media_core::MediaLoader loader({}, media_core::MediaLimits{});
    auto movie = loader.open_video_asset(asset);
    if (!movie) return nullptr;
    return std::make_shared<const MovieFrames>(std::move(movie));
}

}  // namespace render
