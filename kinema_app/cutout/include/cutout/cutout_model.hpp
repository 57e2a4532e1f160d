#pragma once
// Cut-out models ready to run: the model's fixed pre- and post-processing parameters and an
// open session behind the mutex that lets one frame at a time through it.
//
// `load_cutout_model` checks that the model is downloaded and intact, makes ONNX Runtime
// ready once per process and opens a model file once per process: later calls answer the
// same model. It never reports an error to its caller; why a model could not be used is
// logged under "kinema_app::cutout", and nothing of a failure is remembered.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cutout/frame_scratch.hpp"
#include "cutout/session.hpp"
#include "shell/ml/catalogue.hpp"

namespace cutout {

inline constexpr std::string_view kCutoutLogTarget = "kinema_app::cutout";

// Model files larger than this are refused before they are read.
inline constexpr std::uint64_t kMaxModelBytes = std::uint64_t{1} << 30;

struct CutoutParameters {
    bool fixed_size = false;  // every frame scaled to input_width × input_height, else the long side
    std::uint32_t input_width = 0;
    std::uint32_t input_height = 0;
    std::uint32_t long_side = 0;
    std::uint32_t multiple = 1;  // both input sides are rounded up to a multiple of this, and at least it
    std::array<float, 3> mean{};  // red, green, blue, over samples scaled to 0..1
    std::array<float, 3> std{};
    bool sigmoid = false;  // the outputs are logits
    bool operator==(const CutoutParameters&) const = default;
};

// "subject" runs at a fixed 1024 × 1024 with ImageNet normalisation and logits; every other
// id at a long side of 512 with samples mapped to −1..1.
CutoutParameters cutout_parameters(std::string_view id);

struct CutoutModel {
    CutoutModel(std::string input, const CutoutParameters& chosen, Session opened)
        : input_name(std::move(input)), parameters(chosen), session(std::move(opened)) {}

    const std::string input_name;
    const CutoutParameters parameters;
    // Held around a frame's run and the making of its mask; guards `session` and `scratch`.
    std::mutex session_mutex;
    Session session;
    FrameScratch scratch;
};

// Where models come from: the catalogue, the models folder, and the library that
// ORT_DYLIB_PATH names, used when the model brings no runtime of its own.
struct ModelSources {
    const std::vector<shell::ml::Model>* catalogue = nullptr;
    std::optional<std::filesystem::path> models_dir;
    std::optional<std::filesystem::path> named_runtime;
};

// The built-in catalogue, the user's models folder and the environment's ORT_DYLIB_PATH.
ModelSources process_model_sources();

// What a load came to; `NotInstalled` is the quiet answer for a model not downloaded.
enum class LoadFailure : std::uint8_t { NotInstalled, Failed };
using LoadResult = tl::expected<std::shared_ptr<CutoutModel>, LoadFailure>;

// Loads the model `id` (logging why it cannot), from `sources` into the process's list.
LoadResult try_load_cutout_model(std::string_view id, const ModelSources& sources);

std::shared_ptr<CutoutModel> load_cutout_model(std::string_view id, const ModelSources& sources);
std::shared_ptr<CutoutModel> load_cutout_model(std::string_view id);

}  // namespace cutout
