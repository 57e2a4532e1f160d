#pragma once
// The state of one Lottie import, shared by every reader of it: the warnings for what is
// left out, the font table, the frame rate and the stretch of the layer being read, and
// the asset index. One import runs on one thread; the records are not shared between
// imports.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animation/param_json.hpp"
#include "lottie/key_timing.hpp"
#include "platform/json.hpp"

namespace lottie {

// The most distinct warnings one import reports.
inline constexpr std::size_t kMaxImportWarnings = 100;

// The longest time, in seconds either side of 0, that a layer, a text key or a marker names.
inline constexpr double kMaxLottieSeconds = 1e7;

// The most expressions one import keeps, over every layer's transform and time remap.
inline constexpr std::size_t kMaxLottieExpressions = 10000;

// A font of the file's "fonts" list, by its "fName".
struct LottieFont {
    std::string family;
    std::uint16_t weight = 400;
    bool italic = false;
    bool operator==(const LottieFont&) const = default;
};

struct LottieReadContext {
    explicit LottieReadContext(double fps) : frame_rate(fps) {}

    // One sentence per kind of left-out feature, in the order first added; add them with
    // `add_import_warning`.
    std::vector<std::string> warnings;
    std::map<std::string, LottieFont, std::less<>> fonts;
    double frame_rate;  // the file's "fr": finite, above 0 and at most 1000
    double stretch = 1;  // set by the layer reader before it reads a layer's properties
    std::uint64_t layers_read = 0;  // layer entries met so far over all layer lists
    std::size_t expressions_kept = 0;  // counted by `keep_expression`

    KeyTiming timing() const { return {frame_rate, stretch}; }
};

// Appends `text` unless the list holds it already (byte for byte) or holds
// `kMaxImportWarnings` texts.
void add_import_warning(LottieReadContext& context, std::string_view text);

// `expression` while the import has kept fewer than `kMaxLottieExpressions`, counting it;
// past that nothing, with a warning. Every reader that keeps an expression goes through it.
std::optional<animation::Expression> keep_expression(LottieReadContext& context,
                                                     std::optional<animation::Expression> expression);

// The file's assets by their "id" text, complete before the first layer list is read.
struct LottieAssetIndex {
    struct Precomp {
        std::uint64_t composition = 0;  // 2, 3, ... in asset order; 1 is the file's own
        // The asset's "layers" array, inside the parsed file, which outlives the import.
        const platform::json::Value* layers = nullptr;
    };
    std::map<std::string, Precomp, std::less<>> precomps;
    std::map<std::string, std::uint64_t, std::less<>> pictures;  // project asset ids 1, 2, ...
};

}  // namespace lottie
