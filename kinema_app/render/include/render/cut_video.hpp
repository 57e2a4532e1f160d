#pragma once
// A frame source whose frames are another source's frames with the cut-out applied. Its
// size and duration are the inner source's; masks are cached by the cut-out service.

#include <memory>

#include "render/cutout.hpp"

namespace render {

using compositor::FrameSource;

class CutVideo final : public FrameSource {
public:
    // `amount` within 0..1 and `feather` within 0..200, as the evaluator clamps them.
    CutVideo(std::shared_ptr<const FrameSource> inner, std::shared_ptr<const Cutter> cutter, std::uint64_t asset,
             double amount, double feather, bool subject);

    std::string diagnostic_text() const override;
    compositor::FrameSize size() const override { return inner_->size(); }
    std::optional<double> duration() const override { return inner_->duration(); }
    std::optional<Pixels> frame_at(double source_time) const override;

    double amount() const { return amount_; }
    double feather() const { return feather_; }
    const FrameSource& inner() const { return *inner_; }

private:
    std::shared_ptr<const FrameSource> inner_;
    std::shared_ptr<const Cutter> cutter_;
    std::uint64_t asset_;
    double amount_;
    double feather_;
    bool subject_;
};

}  // namespace render
