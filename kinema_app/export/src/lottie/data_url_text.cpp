#include "lottie/data_url_text.hpp"

#include <cstddef>

namespace exports {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void append_base64(std::string& out, std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(group >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return;
    const std::uint32_t group = std::uint32_t{bytes[i]} << 16 | (rest == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    out += '=';
}

}  // namespace

std::string data_url(std::string_view mime, std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kMarker = ";base64,";
    std::string url = "data:";
    url.reserve(url.size() + mime.size() + kMarker.size() + (bytes.size() + 2) / 3 * 4);
    url += mime;
    url += kMarker;
    append_base64(url, bytes);
    return url;
}

}  // namespace exports
