#pragma once
// The top level of a Lottie file: the bytes checked for size and nesting before they are
// parsed, then the fields every composition of the import shares.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/document_error.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace lottie {

// The largest file read, in bytes: 64 MiB.
inline constexpr std::size_t kMaxLottieFileBytes = 67108864;
// The deepest nesting of arrays and objects accepted.
inline constexpr std::size_t kMaxLottieNesting = 100;
// The most characters of the main composition's name kept.
inline constexpr std::size_t kMaxLottieNameChars = 1000;

struct LottieFile {
    platform::json::Value root;  // the parsed file, an object
    double fps = 0;  // "fr": finite, from model::kMinFrameRate to model::kMaxFrameRate
    model::Rate rate;  // `frame_rate_to_rate` of `fps`
    std::uint32_t width = 0;  // "w" and "h", truncated: 1 to 16384
    std::uint32_t height = 0;
    double duration = 0;  // seconds from frame min("ip", 0) to "op": one frame to 100000 s
    std::string name;  // "nm", or "Lottie"
};

// The file's bytes, checked and parsed, with its top-level fields read. Fails with the
// first of: too large, nested too deeply, not JSON, no frame rate, no width, no height, no
// end frame.
[[nodiscard]] tl::expected<LottieFile, model::DocumentError> read_lottie_file(std::string_view bytes);

}  // namespace lottie
