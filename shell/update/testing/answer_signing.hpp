#pragma once
// Signed update answers for tests and fuzzing: an Ed25519 key pair, the manifest of a newer
// release, and the envelope around a manifest.

#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/json.hpp"
#include "shell/update/update_source.hpp"

namespace shell::update::testing {

inline constexpr std::string_view kTestSha256 = "3f1a8e44c0d2b7a9e6f5d4c3b2a1908f7e6d5c4b3a29180f7e6d5c4b3a291800";

inline std::string base64(std::span<const std::uint8_t> bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.pop_back();  // the closing NUL
    return out;
}

inline std::string base64(std::string_view text) {
    return base64(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

struct TestSigner {
    std::array<std::uint8_t, 32> public_key{};
    std::array<std::uint8_t, 64> secret_key{};

    // A fresh key pair, or the one made from `seed`.
    explicit TestSigner(const std::optional<std::array<std::uint8_t, 32>>& seed = std::nullopt) {
        if (sodium_init() < 0) std::abort();
        if (seed) crypto_sign_seed_keypair(public_key.data(), secret_key.data(), seed->data());
        else crypto_sign_keypair(public_key.data(), secret_key.data());
    }

    TrustedKey trusted(std::string id) const { return TrustedKey{std::move(id), public_key}; }

    // The base64 signature of the signing context (when `with_context`) and `manifest`.
    std::string sign(std::string_view manifest, bool with_context = true) const {
        std::string message;
        if (with_context) {
            const auto context = signing_context();
            message.assign(context.begin(), context.end());
        }
        message += manifest;
        std::array<std::uint8_t, 64> signature{};
        crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const std::uint8_t*>(message.data()),
                             message.size(), secret_key.data());
        return base64(signature);
    }
};

inline std::string envelope(std::string_view manifest_base64, std::string_view key, std::string_view signature) {
    return platform::json::dump(
        platform::json::Value{{"manifest", manifest_base64}, {"key", key}, {"signature", signature}});
}

// The envelope of the manifest bytes `text` signed by `signer` under the id `key`.
inline std::string signed_text_answer(std::string_view text, const TestSigner& signer,
                                      std::string_view key = "test-key") {
    return envelope(base64(text), key, signer.sign(text));
}

inline std::string signed_answer(const platform::json::Value& manifest, const TestSigner& signer,
                                 std::string_view key = "test-key") {
    return signed_text_answer(platform::json::dump(manifest), signer, key);
}

inline platform::json::Value test_asset(std::string_view url = "https://kinema.works/brisa-kinema-1.3.0.tar.gz") {
    return platform::json::Value{{"url", url}, {"sha256", kTestSha256}, {"size", 1234u}};
}

// A manifest offering version 1.3.0 for Linux.
inline platform::json::Value newer_manifest(std::string_view version = "1.3.0") {
    return platform::json::Value{{"format", 1u},
                                 {"product", "brisa-kinema"},
                                 {"version", version},
                                 {"notes", "Faster previews."},
                                 {"files", platform::json::Value{{"linux", test_asset()}}}};
}

}  // namespace shell::update::testing
