/*
 * Joins a MIME type and the base64 form of some bytes into one data URL.
 */
#include "data_url_text.hpp"

#include "platform/base64.hpp"

namespace exports {

std::string data_url(std::string_view mime, std::span<const std::uint8_t> bytes) {
    std::string url = "data:";
    url += mime;
    url += ";base64,";
    url += platform::encode_base64(bytes);
    return url;
}

}  // namespace exports
