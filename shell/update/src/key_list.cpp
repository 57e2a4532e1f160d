/*
 * Builds the update source from the app's endpoint and the key list text. A list line holds an id,
 * a colon and the base64 of a 32-byte Ed25519 public key; blank lines and lines starting with #
 * are skipped. Without an endpoint or a usable list there is no source at all.
 */
#include <algorithm>

#include "crypto.hpp"
#include "platform/base64.hpp"
#include "platform/white_space.hpp"
#include "shell/app_info.hpp"
#include "shell/update/update_source.hpp"
#include "update_settings.hpp"

namespace shell::update {

namespace {

std::optional<TrustedKey> parse_key_line(std::string_view line) {
    // The first colon splits the line, so an id cannot contain one.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto bytes = platform::decode_base64(platform::trim_white_space(line.substr(colon + 1)));
    TrustedKey key{.id = std::string(platform::trim_white_space(line.substr(0, colon)))};
    if (!bytes || bytes->size() != key.key.size()) return std::nullopt;
    std::copy(bytes->begin(), bytes->end(), key.key.begin());
    if (!is_valid_public_key(key.key)) return std::nullopt;
    return key;
}

}  // namespace

std::optional<std::vector<TrustedKey>> parse_key_list(std::string_view text) {
    std::vector<TrustedKey> keys;
    while (!text.empty()) {
        // For "ab\ncd", end is 2 and three characters go, leaving "cd". Then no newline is found,
        // end is 2 again, and the inner min removes just two, which ends the loop.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = platform::trim_white_space(line);
        if (line.empty() || line.starts_with('#')) continue;
        auto key = parse_key_line(line);
        // One bad line rejects the whole list instead of quietly dropping a key.
        if (!key) return std::nullopt;
        keys.push_back(std::move(*key));
    }
    if (keys.empty()) return std::nullopt;
    return keys;
}

std::optional<UpdateSource> trusted_update_keys() {
    const auto update_url = app().update_url;
    std::string endpoint = update_url != nullptr ? update_url() : std::string();
    if (endpoint.empty()) return std::nullopt;
    auto keys = parse_key_list(update_key_list_text());
    if (!keys) return std::nullopt;
    return UpdateSource{.endpoint = std::move(endpoint), .keys = std::move(*keys)};
}

}  // namespace shell::update
