/*
 * Keeps the update key list and the signing context in hidden form and reveals them on request:
 * the key list as text on each call, the context as bytes that are revealed once and then kept.
 */
#include "update_settings.hpp"

#include <array>
#include <cstdint>
#include <span>

#include "shell/hidden_text.hpp"
#include "shell/update/update_source.hpp"

namespace shell::update {

namespace {

constexpr auto kKeyList = hide(KINEMA_UPDATE_KEYS);
constexpr auto kContext = hide(KINEMA_UPDATE_CONTEXT);
// The byte array below has this fixed length, so a context of another length stops the build.
static_assert(kContext.size() == 30, "the signing context is 30 bytes");

}  // namespace

std::string update_key_list_text() { return kKeyList.reveal_text(); }

std::span<const std::uint8_t> signing_context() {
    static const std::array<std::uint8_t, 30> bytes = [] {
        const std::string text = kContext.reveal();
        std::array<std::uint8_t, 30> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::uint8_t(text[i]);
        return out;
    }();
    return bytes;
}

}  // namespace shell::update
