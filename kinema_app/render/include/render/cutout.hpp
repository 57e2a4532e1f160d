#pragma once
// Cutting a subject out of a picture: the cut-out service gives a coverage mask (0 remove,
// 255 keep), its edge is softened by a repeated box blur, and the picture is multiplied by
// it.

#include <cstdint>
#include <memory>
#include <vector>

#include "compositor/evaluated_frame.hpp"

namespace render {

using compositor::Pixels;
using pictures::FloatImage;

// The identity of one mask.
struct CutKey {
    std::uint64_t asset = 0;
    std::int64_t time_ms = 0;  // −1 for a still picture
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    bool subject = false;  // the "subject" model, else "people"
    bool operator==(const CutKey&) const = default;
};

using Mask = std::vector<std::uint8_t>;

// Runs the cut-out model. Shared between evaluations and called from any thread that
// holds it; an implementation guards its own state.
class Cutter {
public:
    virtual ~Cutter() = default;
    // One byte per pixel, rows from the top; none when no mask can be made.
    virtual std::shared_ptr<const Mask> cut_mask(const CutKey& key, const FloatImage& picture) const = 0;
};

using CutoutService = Cutter;

// A video frame time as a key time: t × 1000 rounded half away from zero, saturating; NaN 0.
std::int64_t cut_key_time(double t);


// `frame` multiplied by the feathered mask, weighted by `amount` (0..1); `frame` itself when
// there is no mask, the mask has another size, or the new picture cannot be made.
Pixels apply_cutout_matte(const Pixels& frame, const Cutter& cutter, const CutKey& key, double amount, double feather);

}  // namespace render
