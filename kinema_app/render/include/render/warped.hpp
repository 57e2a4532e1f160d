#pragma once
// The frame source of a 3D layer whose projection is not affine: the layer drawn upright
// once into a flat frame, and every frame that picture resampled through a 3 × 3
// projective matrix, one per sample time of the layer (the source time is the index).

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "compositor/evaluated_frame.hpp"

namespace render {

using compositor::EvaluatedFrame;
using compositor::Pixels;
using pictures::FloatImage;

// Rows (m0, m1, m2), (m3, m4, m5), (m6, m7, m8); (x, y) maps to
// ((m0·x + m1·y + m2) / w, (m3·x + m4·y + m5) / w) with w = m6·x + m7·y + m8.
using Mat3 = std::array<double, 9>;

// Draws a frame description at a time; none when it cannot be drawn.
using FlatRenderer = std::function<std::optional<FloatImage>(const EvaluatedFrame&, double)>;

// `picture` resampled through `warp` (flat pixels to output pixels) into a
// width × height picture; transparent where nothing of the picture lands.
FloatImage warp_picture(const FloatImage& picture, const Mat3& warp, std::uint32_t width, std::uint32_t height);

// The index of a source time: rounded half away from zero, clamped to 0..count − 1; 0 for
// a time that is not finite.
std::size_t warp_index(double t, std::size_t count);

class Warped final : public compositor::FrameSource {
public:
    // `warps` holds at least one matrix.
    Warped(std::shared_ptr<const EvaluatedFrame> flat, double at, compositor::FrameSize size, std::vector<Mat3> warps,
           FlatRenderer render);

    std::string diagnostic_text() const override;
    compositor::FrameSize size() const override { return size_; }
    std::optional<double> duration() const override { return std::nullopt; }
    std::optional<Pixels> frame_at(double source_time) const override;

    const EvaluatedFrame& flat() const { return *flat_; }
    double at() const { return at_; }
    const std::vector<Mat3>& warps() const { return warps_; }

private:
    const FloatImage* rendered() const;

    std::shared_ptr<const EvaluatedFrame> flat_;
    double at_;
    compositor::FrameSize size_;
    std::vector<Mat3> warps_;
    FlatRenderer render_;
    mutable std::once_flag once_;
    mutable std::optional<FloatImage> rendered_;
    mutable std::atomic<bool> drawn_{false};  // set once `rendered_` is final
};

}  // namespace render
