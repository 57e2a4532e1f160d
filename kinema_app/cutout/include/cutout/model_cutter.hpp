#pragma once
// The cut-out behind every render context: a frame's mask from the mask cache, or made by
// the "subject" or "people" model and then cached. Without a mask (the model is not
// downloaded, does not load, or fails on the frame) the frame is shown uncut; a failure on a
// frame is logged as a warning and never cached.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "cutout/cutout_model.hpp"
#include "cutout/load_backoff.hpp"
#include "cutout/mask_cache.hpp"
#include "render/cutout.hpp"
#include "render/render_services.hpp"

namespace cutout {

// Where a cutter takes its models, masks and load waits from; by default the process's own.
struct CutterState {
    // Asked on each cache miss: the models folder may appear while the program runs.
    std::function<ModelSources()> sources = process_model_sources;
    // Names the versions in the cache's keys; none: the built-in catalogue.
    const std::vector<shell::ml::Model>* catalogue = nullptr;
    MaskCache* cache = &process_mask_cache();
    LoadBackoff* backoff = nullptr;  // none: the process's
};

class ModelCutter final : public render::Cutter {
public:
    explicit ModelCutter(CutterState state = {});

    std::shared_ptr<const render::Mask> cut_mask(const render::CutKey& key,
                                                 const pictures::FloatImage& frame) const override;

    // Whether the model of `subject` (else "people") is downloaded and loads now; a model
    // that failed lately is not tried again until its wait has passed.
    bool cutout_ready(bool subject) const;
    // Frames this cutter answered without a mask.
    std::uint64_t frames_left_uncut() const { return uncut_.load(std::memory_order_relaxed); }

private:
    std::shared_ptr<CutoutModel> model_for(std::string_view id, const ModelSources& sources) const;

    CutterState state_;
    mutable std::atomic<std::uint64_t> uncut_{0};
};

}  // namespace cutout
