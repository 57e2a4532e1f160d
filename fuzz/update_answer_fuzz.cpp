// Any bytes read as an update answer, and as a version. The first byte chooses what the rest
// is: even, the answer's body as the server sent it; odd, the manifest, which the target signs
// with its own key so that the manifest reader is reached. Nothing may crash, and an update
// that is offered must hold what the checks promise.

#include <sodium.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json.hpp"
#include "shell/update/fetch_update.hpp"
#include "test_app.hpp"

namespace {

struct Signer {
    std::array<std::uint8_t, 32> public_key{};
    std::array<std::uint8_t, 64> secret_key{};
    Signer() {
        if (sodium_init() < 0) __builtin_trap();
        const std::array<std::uint8_t, 32> seed{7, 1, 2, 1};
        crypto_sign_seed_keypair(public_key.data(), secret_key.data(), seed.data());
    }
};

std::string base64(std::string_view bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.pop_back();
    return out;
}

std::string signed_envelope(const Signer& signer, std::string_view manifest) {
    const auto context = shell::update::signing_context();
    std::string message(context.begin(), context.end());
    message += manifest;
    std::array<std::uint8_t, 64> signature{};
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                         message.size(), signer.secret_key.data());
    const std::string_view signature_bytes(reinterpret_cast<const char*>(signature.data()), signature.size());
    return platform::json::dump(platform::json::Value{
        {"manifest", base64(manifest)}, {"key", "fuzz-key"}, {"signature", base64(signature_bytes)}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Signer signer;
    static const shell::update::UpdateSource source{"https://127.0.0.1/answer", {{"fuzz-key", signer.public_key}}};
    shell::testing::test_app();
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    (void)shell::update::parse_version(rest);
    const std::string body = (data[0] & 1) != 0 ? signed_envelope(signer, rest) : std::string(rest);
    const auto read = shell::update::read_update_answer(body, source);
    if (read && *read) {
        const auto& found = **read;
        if (!found.url.starts_with("https://") || found.sha256.size() != 64) __builtin_trap();
        if (found.size < 1 || found.size > (std::uint64_t{1} << 31)) __builtin_trap();
    }
    return 0;
}
