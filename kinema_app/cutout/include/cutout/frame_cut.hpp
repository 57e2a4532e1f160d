#pragma once
// One frame through a cut-out model: the frame scaled to the model's input size and
// normalised into a [1, 3, h, w] tensor, the run, and the answer's first plane scaled back
// to the frame's size as a mask of one coverage byte per pixel (255 keeps the pixel).

#include <cstdint>
#include <memory>
#include <span>

#include "cutout/cutout_model.hpp"
#include "cutout/frame_scratch.hpp"
#include "pictures/float_image.hpp"
#include "platform/expected.hpp"
#include "render/cutout.hpp"
#include "shell/ml/model_error.hpp"

namespace cutout {

using MaskResult = tl::expected<std::shared_ptr<const render::Mask>, shell::ml::ModelError>;

// `Input` "{W} x {H} pixels" unless both sides lie in 1..30000 and the frame holds at most
// 400,000,000 pixels.
tl::expected<void, shell::ml::ModelError> check_frame_size(std::uint64_t width, std::uint64_t height);

struct InputSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const InputSize&) const = default;
};

// The size a frame of width × height (each at least 1) runs at.
InputSize input_size(const CutoutParameters& parameters, std::uint32_t width, std::uint32_t height);

// The model's input for an 8-bit RGBA frame of width × height, written into scratch.tensor:
// each of red, green and blue resampled to `size` and stored as (v / 255 − mean) / std.
void fill_input_tensor(std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height,
                       const CutoutParameters& parameters, InputSize size, FrameScratch& scratch);

// The same from the frame itself, whose samples hold at least width × height pixels: only
// the rows the input samples are converted to 8-bit bytes first.
void frame_input_tensor(const pictures::FloatImage& frame, const CutoutParameters& parameters, InputSize size,
                        FrameScratch& scratch);

// The mask of a frame of width × height from a model's output of `shape`: its first plane
// (the last two dimensions), each value through the logistic function when `sigmoid`, not
// finite as 0, clamped to 0..1, resampled and written as m × 255 + 0.5 truncated.
MaskResult mask_from_output(std::span<const float> values, std::span<const std::int64_t> shape, std::uint32_t width,
                            std::uint32_t height, bool sigmoid, FrameScratch& scratch);

// The mask of `frame` made by `model`, which is locked for the run and its mask.
MaskResult cut_with_model(CutoutModel& model, const pictures::FloatImage& frame);

}  // namespace cutout
