#include "cutout/model_cutter.hpp"

#include <new>

#include "cutout/frame_cut.hpp"
#include "platform/log.hpp"

namespace cutout {

namespace {

std::string_view model_id(bool subject) { return subject ? "subject" : "people"; }

// Never destroyed: an export thread may still cut while the process exits.
LoadBackoff& process_backoff() {
    static LoadBackoff* const backoff = new LoadBackoff;
    return *backoff;
}

// The catalogue's version of the model `id`; empty when the catalogue lacks it.
// A frame through the model; memory running out is a failure of that frame.
MaskResult cut_frame_safely(CutoutModel& model, const pictures::FloatImage& frame) {
    try {
        return cut_with_model(model, frame);
    } catch (const std::bad_alloc&) {
        return tl::unexpected(shell::ml::ModelError(shell::ml::ModelError::Kind::Input, "not enough memory"));
    }
}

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
    if (!state_.backoff->may_try(id, LoadBackoff::Clock::now())) return nullptr;
    auto loaded = try_load_cutout_model(id, sources);
    if (loaded) return std::move(*loaded);
    // The wait counts from the failure's end: a slow failing load is not tried at once again.
    if (loaded.error() == LoadFailure::Failed) state_.backoff->failed(id, LoadBackoff::Clock::now());
    // A model thrown away or not downloaded yet starts afresh once it is downloaded.
    if (loaded.error() == LoadFailure::NotInstalled) state_.backoff->succeeded(id);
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
    auto made = cut_frame_safely(*model, frame);
    if (!made) {
        platform::log::write(platform::log::Level::Warn, kCutoutLogTarget,
                             "the cut-out model failed on a frame: " + made.error().display());
        // A model that fails on its runs is left alone like one that fails to load; a frame
        // that cannot be used says nothing about the model.
        if (made.error().kind() == shell::ml::ModelError::Kind::Model) {
            state_.backoff->failed(id, LoadBackoff::Clock::now());
        }
        uncut_.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    state_.backoff->succeeded(id);
    state_.cache->store(cache_key, *made);
    return std::move(*made);
}

bool ModelCutter::cutout_ready(bool subject) const { return model_for(model_id(subject), state_.sources()) != nullptr; }

}  // namespace cutout
