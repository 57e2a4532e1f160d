#pragma once
// Frame sources of video layers: which frame is shown at t seconds. Every failure is the
// absence of a frame; the layer then draws as empty.
//
// A `FileVideo` is shared between the render contexts that draw its layer. One lock per
// source serialises `frame_at`; decoding, seeking and conversion run while it is held. It
// keeps the reader open and the last decoded frame, so increasing times decode forward
// without seeking and a second request for a time the last frame covers decodes nothing.
// The samples of frames their holders let go are written over by later frames.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "media-core/decoded_frame.hpp"
#include "media-core/frame_picture.hpp"
#include "media-core/frame_reader.hpp"
#include "platform/buffer_pool.hpp"

namespace media_core {

class VideoSource {
public:
    virtual ~VideoSource() = default;
    virtual std::string debug() const = 0;
    virtual std::pair<std::uint32_t, std::uint32_t> size() const = 0;
    virtual std::optional<double> duration() const = 0;
    virtual std::optional<FramePicture> frame_at(double t) = 0;
};

class FileVideo final : public VideoSource {
public:
    // `duration` and the size come from the asset record; a side of 0 counts as 1.
    FileVideo(std::optional<double> duration, std::uint32_t width, std::uint32_t height,
              std::unique_ptr<FrameReader> reader);

    std::string debug() const override;
    std::pair<std::uint32_t, std::uint32_t> size() const override { return size_; }
    std::optional<double> duration() const override { return duration_; }
    std::optional<FramePicture> frame_at(double t) override;

private:
    std::optional<DecodedFrame> frame_at_locked(const Rational& t);
    std::optional<DecodedFrame> read_forward(const Rational& t);

    std::optional<double> duration_;
    std::pair<std::uint32_t, std::uint32_t> size_;
    std::mutex lock_;
    // Guarded by `lock_`.
    std::optional<DecodedFrame> cached_;
    bool positioned_ = false;
    std::unique_ptr<FrameReader> reader_;
    // Samples of frames let go, for the next ones, on the shelf every open video shares.
    platform::BufferPool<float> floats_;
};

}  // namespace media_core
