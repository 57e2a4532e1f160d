#pragma once
// Where the update answer comes from and which keys may sign it, built afresh each time from
// the build's hidden settings.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell::update {

struct TrustedKey {
    std::string id;
    std::array<std::uint8_t, 32> key{};  // Ed25519 public key, a curve point not of small order
};

struct UpdateSource {
    std::string endpoint;
    std::vector<TrustedKey> keys;  // never empty
};

// The build's update source: the application record's `update_url` and the built-in key
// list. None when the endpoint is empty or the key list is unusable.
std::optional<UpdateSource> trusted_update_keys();

// The keys of a key list text ("<id>:<base64 key>" lines; blank and "#" lines skipped); none
// when any line is bad or no key is given.
std::optional<std::vector<TrustedKey>> parse_key_list(std::string_view text);

// The 30 bytes placed before the manifest bytes to form the signed message.
std::span<const std::uint8_t> signing_context();

}  // namespace shell::update
