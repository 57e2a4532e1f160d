/*
 * Checks and parses the bytes of a Lottie file, then derives the composition's rate, size,
 * duration and name from the top-level keys. The checks run in a fixed order and the first failure
 * decides the error. The parsed tree is returned inside the result.
 */
#include <cmath>
#include <optional>
#include <utility>

#include "json_access.hpp"
#include "lottie/conversions.hpp"
#include "lottie/lottie_file.hpp"
#include "model/limits.hpp"
#include "platform/saturate.hpp"

namespace lottie {

namespace {

model::DocumentError too_large(std::string_view text) {
    return model::DocumentError{model::DocumentError::TooLarge{text}};
}

std::optional<double> frame_rate(const Value& root) {
    const std::optional<double> fr = json_finite_number(root, "fr");
    // A rate outside the limits counts as absent, so the caller also reports it as no frame rate.
    if (!fr || *fr < model::kMinFrameRate || *fr > model::kMaxFrameRate) return std::nullopt;
    return fr;
}

// "w" or "h" truncated, when from 1 to 16384.
std::optional<std::uint32_t> side(const Value& root, std::string_view key) {
    const std::optional<double> v = json_finite_number(root, key);
    // The range is tested before the cut: 0.9 is refused, 1.9 becomes 1.
    if (!v || *v < 1 || *v > model::kMaxCompSide) return std::nullopt;
    return platform::saturate_u32(*v);
}

std::string main_name(const Value& root) { return name_at(root, "nm", kMaxLottieNameChars, "Lottie"); }

}  // namespace

tl::expected<LottieFile, model::DocumentError> read_lottie_file(std::string_view bytes) {
    if (bytes.size() > kMaxLottieFileBytes) return tl::unexpected(too_large("the Lottie file is too large"));
    // Measured on the raw bytes, so a file nested too deeply is refused before a tree is built.
    if (platform::json::deepest_nesting(bytes) > kMaxLottieNesting)
        return tl::unexpected(too_large("the Lottie file is nested too deeply"));

    auto parsed = platform::json::parse(bytes);
    if (!parsed) return tl::unexpected(lottie_read_error("not JSON (" + parsed.error().display() + ")"));

    LottieFile file;
    file.root = std::move(*parsed);
    const Value& root = file.root;
    // A root that is no object ends here too, reported as a missing frame rate.
    const std::optional<double> fps = root.is_object() ? frame_rate(root) : std::nullopt;
    if (!fps) return tl::unexpected(lottie_read_error("no frame rate"));
    const std::optional<std::uint32_t> width = side(root, "w");
    if (!width) return tl::unexpected(lottie_read_error("no width"));
    const std::optional<std::uint32_t> height = side(root, "h");
    if (!height) return tl::unexpected(lottie_error_no_height());
    const std::optional<double> op = json_finite_number(root, "op");
    if (!op) return tl::unexpected(lottie_error_no_end_frame());

    // Only a negative `ip` moves the start. At 30 fps with `op` 60, an `ip` of -30 gives 3
    // seconds, while 0 or 30 gives 2.
    const double start = std::fmin(json_finite_number(root, "ip").value_or(0), 0);
    file.fps = *fps;
    file.rate = frame_rate_to_rate(*fps);
    file.width = *width;
    file.height = *height;
    // The lower bound is one frame, so an `op` at or before the start still gives a positive
    // duration.
    file.duration = clamp_duration((*op - start) / *fps, 1 / *fps);
    file.name = main_name(root);
    return file;
}

}  // namespace lottie
