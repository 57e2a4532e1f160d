/*
 * Decodes the base64 form of a `data:` URL into its bytes and media type; any other form gives
 * nothing.
 */
#include "lottie/data_url.hpp"

#include "platform/base64.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace lottie {
namespace {

constexpr std::string_view kScheme = "data:";
constexpr std::string_view kBase64Marker = ";base64";

}  // namespace

std::optional<DataUrlPayload> decode_data_url(std::string_view text) {
    if (!text.starts_with(kScheme)) return std::nullopt;
    // The first comma ends the head: `data:image/png;base64,AAAA` has the head `image/png;base64`,
    // which is cut to `image/png` below.
    const std::size_t comma = text.find(',', kScheme.size());
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view head = text.substr(kScheme.size(), comma - kScheme.size());
    if (!head.ends_with(kBase64Marker)) return std::nullopt;
    const std::string_view payload = text.substr(comma + 1);
    // The limit applies to the encoded text before trimming, so white space counts and an
    // oversized payload is never decoded.
    if (payload.size() > kMaxDataUrlPayload) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = platform::decode_base64(platform::trim_white_space(payload));
    if (!bytes) return std::nullopt;
    const std::string_view mime = head.substr(0, head.size() - kBase64Marker.size());
    return DataUrlPayload{std::string(platform::utf8_prefix(mime, kMaxMimeChars)), std::move(*bytes)};
}

}  // namespace lottie
