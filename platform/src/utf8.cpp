/*
 * Checks, decodes, encodes and repairs UTF-8. utf8_sequence_length holds the rules for valid
 * sequences, and validation, decoding and repair build on it, so they agree on what is malformed.
 * utf8_prefix looks only at continuation bytes and does not validate.
 */
#include "platform/utf8.hpp"

namespace platform {

std::size_t utf8_sequence_length(std::string_view text, std::size_t at, Surrogates surrogates) {
    auto byte = [&](std::size_t k) -> unsigned {
        // Past the end this gives 0x100, which lies outside every range below, so a cut-off
        // sequence yields 0 without separate length checks.
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0x100u;
    };
    auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        const unsigned b = byte(k);
        return b >= lo && b <= hi;
    };
    const unsigned b0 = byte(0);
    if (b0 < 0x80) return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
    // The second byte has narrower bounds after some lead bytes: E0 and F0 raise the lower one to
    // shut out overlong forms, ED lowers the upper one to shut out surrogates unless they are
    // allowed, and F4 stops at U+10FFFF.
    if (b0 == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (b0 == 0xED) return cont(1, 0x80, surrogates == Surrogates::Decoded ? 0xBF : 0x9F) && cont(2) ? 3 : 0;
    if (b0 == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b0 >= 0xF1 && b0 <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b0 == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

bool is_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = utf8_sequence_length(text, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

Utf8Char detail::decode_utf8_sequence(std::string_view text, std::size_t at, Surrogates surrogates) {
    const std::size_t length = utf8_sequence_length(text, at, surrogates);
    // A length of 1 lets a caller step past the bad byte and go on.
    if (length == 0) return {0xFFFD, 1, false};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    char32_t c = 0;
    switch (length) {
        case 1: c = byte(0); break;
        // For example, C3 A9 gives 3 << 6 | 0x29, which is U+00E9.
        case 2: c = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu); break;
        case 3: c = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu); break;
        default:
            c = ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
    }
    return {c, static_cast<std::uint8_t>(length), true};
}

Utf8Char decode_utf8_before(std::string_view text, std::size_t at) {
    // `at` must be at least 1, as the search starts on the byte before it.
    std::size_t start = at - 1;
    while (start > 0 && is_utf8_continuation(text[start])) --start;
    return decode_utf8(text, start);
}

void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example, U+20AC becomes E2 82 AC, from the bit groups 2, 2 and 0x2C.
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// `count` is in characters, not bytes: 2 characters of "aéb" are 3 bytes. A shorter text comes
// back whole.
std::string_view utf8_prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && is_utf8_continuation(text[at])) ++at;
    }
    return text.substr(0, at);
}

std::string utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = utf8_sequence_length(bytes, at);
        if (n == 0) {
            // Each bad byte is replaced by itself: E2 82 followed by "a" gives two U+FFFD and then
            // "a". As U+FFFD takes three bytes, the result can outgrow the reserved size.
            append_utf8(out, 0xFFFD);
            ++at;
        } else {
            out.append(bytes.substr(at, n));
            at += n;
        }
    }
    return out;
}

}  // namespace platform
