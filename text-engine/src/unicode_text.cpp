/*
 * Answers questions about UTF-8 text and Unicode characters through the platform's UTF-8 helpers
 * and ICU. Script lookups go from ICU's numeric code through a table of four-letter tags that is
 * built once. The full case mappings convert to UTF-16, which ICU's string functions work on, and
 * convert the result back. If ICU reports that a mapping failed, the caller gets its input back
 * unchanged.
 */
#include "unicode_text.hpp"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>

#include <cstring>
#include <vector>

#include "platform/utf8.hpp"

namespace text_engine {

bool is_char_boundary(std::string_view text, std::size_t at) { return platform::is_utf8_char_boundary(text, at); }

std::size_t next_char_boundary(std::string_view text, std::size_t at) { return platform::utf8_char_ceil(text, at); }

std::u32string to_utf32(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Char d = platform::decode_utf8(text, at);
        out.push_back(d.value);
        at += d.length;
    }
    return out;
}

// Values beyond the last code point, U+10FFFF, are written as the replacement character U+FFFD.
void append_utf8(std::string& out, char32_t c) { platform::append_utf8(out, c > 0x10FFFF ? 0xFFFD : c); }

namespace {

// The ISO 15924 code of every script ICU knows, looked up by name once.
ScriptTag script_tag(UScriptCode code) {
    // Built on the first call; the language makes this initialisation happen once even when
    // threads race to it.
    static const std::vector<ScriptTag> kTags = [] {
        const int32_t count = u_getIntPropertyMaxValue(UCHAR_SCRIPT) + 1;
        std::vector<ScriptTag> tags(static_cast<std::size_t>(count), kUnknown);
        for (int32_t i = 0; i < count; ++i) {
            const char* name = uscript_getShortName(static_cast<UScriptCode>(i));
            // A code without a four-letter name keeps the Zzzz it was filled with.
            if (name && std::strlen(name) == 4)
                tags[static_cast<std::size_t>(i)] = {name[0], name[1], name[2], name[3]};
        }
        return tags;
    }();
    // ICU's invalid script code is negative, so the sign is tested before the cast to an unsigned
    // index.
    return code >= 0 && static_cast<std::size_t>(code) < kTags.size() ? kTags[static_cast<std::size_t>(code)]
                                                                      : kUnknown;
}

}  // namespace

ScriptTag script_of(char32_t c) {
    if (c > 0xE01EF) return kUnknown;
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode code = uscript_getScript(static_cast<UChar32>(c), &error);
    return U_SUCCESS(error) ? script_tag(code) : kUnknown;
}

bool is_common_script(const ScriptTag& script) {
    return script == kInherited || script == kCommon || script == kUnknown;
}

bool is_lowercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE); }
bool is_uppercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE); }
bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }

std::u32string full_uppercase(char32_t c) {
    // Two units hold any character: those above U+FFFF take a surrogate pair.
    UChar source[2];
    int32_t source_length = 0;
    U16_APPEND_UNSAFE(source, source_length, static_cast<UChar32>(c));
    UChar mapped[8];
    UErrorCode error = U_ZERO_ERROR;
    // The result can be longer than the input: U+00DF becomes the two letters SS. Three characters
    // take at most six units, so eight are enough.
    const int32_t length = u_strToUpper(mapped, 8, source, source_length, "", &error);
    if (U_FAILURE(error) || length > 8) return std::u32string(1, c);
    std::u32string out;
    for (int32_t i = 0; i < length;) {
        UChar32 unit;
        // Joins a surrogate pair into one code point and moves i past it, which is why the loop
        // has no step of its own.
        U16_NEXT(mapped, i, length, unit);
        out.push_back(static_cast<char32_t>(unit));
    }
    return out;
}

char32_t simple_lowercase(char32_t c) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))); }

std::string full_lowercase(std::string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    int32_t units = 0;
    // With no buffer ICU just counts the units and reports an overflow. The error must be cleared
    // before the second call, since ICU functions do nothing when entered with a failure set.
    // Malformed bytes become U+FFFD.
    u_strFromUTF8WithSub(nullptr, 0, &units, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &error);
    std::vector<UChar> source(static_cast<std::size_t>(units) + 1);
    error = U_ZERO_ERROR;
    u_strFromUTF8WithSub(source.data(), units + 1, &units, text.data(), static_cast<int32_t>(text.size()), 0xFFFD,
                         nullptr, &error);
    if (U_FAILURE(error)) return std::string(text);
    // Lower-casing can lengthen a text: U+0130 becomes i plus a combining dot. The extra unit also
    // keeps the buffer from being empty for an empty text.
    std::vector<UChar> lower(static_cast<std::size_t>(units) * 3 + 1);
    error = U_ZERO_ERROR;
    const int32_t lower_units =
        u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), source.data(), units, "", &error);
    if (U_FAILURE(error)) return std::string(text);
    std::string out;
    int32_t out_length = 0;
    error = U_ZERO_ERROR;
    u_strToUTF8(nullptr, 0, &out_length, lower.data(), lower_units, &error);
    // There is no room for a terminator here, which ICU answers with a warning and not a failure.
    out.resize(static_cast<std::size_t>(out_length));
    error = U_ZERO_ERROR;
    u_strToUTF8(out.data(), out_length, &out_length, lower.data(), lower_units, &error);
    return out;
}

}  // namespace text_engine
