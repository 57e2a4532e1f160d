/*
 * Judges a downloaded answer and yields an update, no update or an error. The envelope is read
 * first, its key looked up among the known ones and the signature checked over the decoded
 * manifest bytes; only then is the manifest parsed. Its format, product, version and assets must
 * all pass before the offered version is compared with this build's own.
 */
#include <algorithm>

#include <fmt/format.h>

#include "answer_records.hpp"
#include "crypto.hpp"
#include "fail.hpp"
#include "https_url.hpp"
#include "platform/base64.hpp"
#include "platform/hex.hpp"
#include "platform_word.hpp"
#include "shell/app_info.hpp"
#include "shell/update/fetch_update.hpp"

namespace shell::update {

namespace {

// 2147483648 bytes, or 2 GiB; a file of exactly this size still passes.
constexpr std::uint64_t kLargestAsset = std::uint64_t{1} << 31;

tl::unexpected<UpdateError> unreadable(std::string detail) { return fail(UpdateError::Unreadable{std::move(detail)}); }

// Capital hex digits are refused, so the digest has a single spelling.
bool is_sha256(std::string_view text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return platform::lower_hex_digit(c) >= 0; });
}

// The pointer leads into source.keys and holds only while that list is unchanged. Of two keys with
// the same id the first is found.
const TrustedKey* find_key(const UpdateSource& source, std::string_view id) {
    const auto found =
        std::find_if(source.keys.begin(), source.keys.end(), [&](const TrustedKey& k) { return k.id == id; });
    return found != source.keys.end() ? &*found : nullptr;
}

tl::expected<void, UpdateError> check_asset(const Asset& asset) {
    if (!is_https(asset.url)) return fail(UpdateError::NotHttps{});
    if (!is_sha256(asset.sha256)) return unreadable("sha256");
    if (asset.size < 1 || asset.size > kLargestAsset) return unreadable("size");
    return {};
}

}  // namespace

CheckResult read_update_answer(std::string_view body, const UpdateSource& source) {
    if (body.size() > kAnswerLimit) return unreadable("too large");
    auto envelope = read_envelope(body);
    if (!envelope) return unreadable(std::move(envelope.error()));

    const TrustedKey* key = find_key(source, envelope->key);
    if (key == nullptr) return fail(UpdateError::UnknownKey{});
    const auto signature = platform::decode_base64(envelope->signature);
    // The length must be settled before the fixed 64-byte span is made below, which would
    // otherwise reach past a shorter buffer.
    if (!signature || signature->size() != 64) return fail(UpdateError::BadSignature{});
    const auto manifest_bytes = platform::decode_base64(envelope->manifest);
    if (!manifest_bytes) return unreadable("manifest is not base64");
    if (!verify_signature(std::span<const std::uint8_t, 64>(signature->data(), 64), signing_context(), *manifest_bytes,
                          key->key)) {
        return fail(UpdateError::BadSignature{});
    }

    const std::string_view manifest_text(reinterpret_cast<const char*>(manifest_bytes->data()), manifest_bytes->size());
    auto manifest = read_manifest(manifest_text);
    if (!manifest) return unreadable(std::move(manifest.error()));
    if (manifest->format != 1) return unreadable(fmt::format("format {}", manifest->format));
    if (manifest->product != app().executable) return fail(UpdateError::OtherProduct{});
    const auto offered = parse_version(manifest->version);
    if (!offered) return unreadable(fmt::format("version {}", manifest->version));
    // Assets for other platforms are checked as well, and before the version comparison, so one
    // bad entry is an error even when the answer offers nothing newer.
    for (const auto& entry : manifest->files) {
        if (auto checked = check_asset(entry.second); !checked) return tl::unexpected(std::move(checked.error()));
    }

    const auto own = parse_version(VERSION);
    // An empty optional is a successful check without an update: the offered version is equal or
    // older, or there are no files.
    if (!own || *offered <= *own || manifest->files.empty()) return std::nullopt;
    const auto mine = manifest->files.find(std::string(kPlatformWord));
    // A newer version without a file for this platform is no update here, not an error.
    if (mine == manifest->files.end()) return std::nullopt;
    return FoundUpdate{.version = *offered,
                       .notes = std::move(manifest->notes),
                       .url = std::move(mine->second.url),
                       .sha256 = std::move(mine->second.sha256),
                       .size = mine->second.size};
}

}  // namespace shell::update
