#include "cutout/model_cutter.hpp"

#include "cutout/frame_cut.hpp"
#include "platform/log.hpp"

namespace cutout {

namespace {

std::string_view model_id(bool subject) { return subject ? "subject" : "people"; }

LoadBackoff& process_backoff() {
    static LoadBackoff backoff;
    return backoff;
}

// The catalogue's version of the model `id`; empty when the catalogue lacks it.
std::string model_version(std::string_view id, const std::vector<shell::ml::Model>& catalogue) {
    const shell::ml::Model* model = shell::ml::find_model(catalogue, id);
    return model != nullptr ? model->version : std::string();
}

}  // namespace

ModelCutter::ModelCutter(CutterState state) : state_(std::move(state)) {
    if (state_.backoff == nullptr) state_.backoff = &process_backoff();
    if (state_.catalogue == nullptr) state_.catalogue = &shell::ml::ensure_model_catalogue().model;
}

std::shared_ptr<CutoutModel> ModelCutter::model_for(std::string_view id, const ModelSources& sources) const {
    const auto now = LoadBackoff::Clock::now();
    if (!state_.backoff->may_try(id, now)) return nullptr;
    auto loaded = try_load_cutout_model(id, sources);
    if (loaded) {
        state_.backoff->succeeded(id);
        return std::move(*loaded);
    }
    if (loaded.error() == LoadFailure::Failed) state_.backoff->failed(id, now);
    return nullptr;
}

std::shared_ptr<const render::Mask> ModelCutter::cut_mask(const render::CutKey& key,
                                                          const pictures::FloatImage& frame) const {
    const std::string_view id = model_id(key.subject);
    MaskKey cache_key{key, model_version(id, *state_.catalogue)};
    if (auto cached = state_.cache->find(cache_key)) return cached;

    const auto model = model_for(id, state_.sources());
    if (!model) {
        uncut_.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    auto made = cut_with_model(*model, frame);
    if (!made) {
        platform::log::write(platform::log::Level::Warn, kCutoutLogTarget,
                             "the cut-out model failed on a frame: " + made.error().display());
        uncut_.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    state_.cache->store(cache_key, *made);
    return std::move(*made);
}

bool ModelCutter::cutout_ready(bool subject) const { return model_for(model_id(subject), state_.sources()) != nullptr; }

std::shared_ptr<const ModelCutter> process_cutter() {
    static const auto cutter = std::make_shared<const ModelCutter>();
    return cutter;
}

render::RenderServices cutout_render_services() {
    render::RenderServices services;
    services.cutter = process_cutter();
    return services;
}

}  // namespace cutout
