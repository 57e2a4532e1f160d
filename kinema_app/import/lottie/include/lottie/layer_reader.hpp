#pragma once
// A Lottie "layers" array as the layer list of one project composition: every layer kind
// the project holds, with its timing, transform, masks, track matte, parent and time
// remapping. Kinds the project cannot hold are left out with one warning per kind.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "lottie/read_context.hpp"
#include "model/layer.hpp"
#include "platform/json.hpp"

namespace lottie {

// The most entries of one array read; later ones are ignored without a warning.
inline constexpr std::size_t kMaxLayersPerList = 10000;
// The most entries read over a whole import (the context's `layers_read`).
inline constexpr std::uint64_t kMaxLayersPerImport = 40000;
// The most masks of one layer read.
inline constexpr std::size_t kMaxLayerMasks = 64;
// The most characters of a layer's name kept.
inline constexpr std::size_t kMaxLayerNameChars = 1000;

// The layers of `entries`, last file entry first; ids are the 1-based file positions.
// `width` is that of the composition being filled (it gives a camera's default zoom) and
// `duration` its length in seconds (the out point of a layer without "op"). Never fails:
// bad values take their defaults; the context collects the warnings, keeps the stretch of
// the last entry read and counts the entries against the import's budget.
std::vector<model::Layer> read_lottie_layers(LottieReadContext& context, std::span<const platform::json::Value> entries,
                                             const LottieAssetIndex& assets, std::uint32_t width, double duration);

}  // namespace lottie
