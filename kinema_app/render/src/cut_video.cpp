/*
 * Wraps a frame source so that its frames come out with a cutout matte applied, the mask being
 * asked for anew by key for each frame.
 */
#include "render/cut_video.hpp"

#include <sstream>

namespace render {

CutVideo::CutVideo(std::shared_ptr<const FrameSource> inner, std::shared_ptr<const Cutter> cutter, std::uint64_t asset,
                   double amount, double feather, bool subject)
    : inner_(std::move(inner)), cutter_(std::move(cutter)), asset_(asset), amount_(amount), feather_(feather),
      subject_(subject) {}

std::string CutVideo::diagnostic_text() const {
    std::ostringstream out;
    out << "CutVideo { inner: " << inner_->diagnostic_text() << ", cutter: Cutter, asset: AssetId(" << asset_
        << "), amount: " << amount_ << ", feather: " << feather_ << ", subject: " << (subject_ ? "true" : "false")
        << " }";
    return out.str();
}

std::optional<Pixels> CutVideo::frame_at(double source_time) const {
    auto frame = inner_->frame_at(source_time);
    if (!frame || !frame->buffer) return frame;
    // The time is keyed in whole milliseconds, so 1.0 and 1.0004 share key 1000. Amount and
    // feather stay out of the key because they are applied after the mask is obtained.
    const CutKey key{asset_, cut_key_time(source_time), frame->buffer->width, frame->buffer->height, subject_};
    return apply_cutout_matte(*frame, *cutter_, key, amount_, feather_);
}

}  // namespace render
