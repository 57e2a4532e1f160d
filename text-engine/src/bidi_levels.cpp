/*
 * Computes one bidi embedding level for each byte of a UTF-8 paragraph, plus the paragraph's base
 * level, using ICU. The text is first decoded into UTF-16 units while each character's byte offset
 * is recorded; ICU resolves the units, and a second walk over the characters spreads the unit
 * levels back onto the bytes. Both walks must agree on how many units a character takes.
 */
#include "bidi_levels.hpp"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <memory>

#include "platform/utf8.hpp"

namespace text_engine {

namespace {

struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

bool removed_by_x9(UCharDirection d) {
    switch (d) {
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_LEFT_TO_RIGHT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_LEFT_TO_RIGHT_OVERRIDE:
        case U_POP_DIRECTIONAL_FORMAT:
        case U_BOUNDARY_NEUTRAL: return true;
        default: return false;
    }
}

// ICU resets whitespace and segment separators by the line rule L1 while it resolves a
// paragraph; handed over as another neutral (U+0021 is one), such a character keeps the
// level that the rules before L1 give it.
bool reset_by_l1(UCharDirection d) { return d == U_WHITE_SPACE_NEUTRAL || d == U_SEGMENT_SEPARATOR; }

struct CharStart {
    std::size_t byte = 0;
    bool removed = false;  // by rule X9
    bool two_units = false;
};

}  // namespace

BidiLevels bidi_levels(std::string_view text, std::uint8_t direction) {
    BidiLevels out;
    out.base_level = direction == 2 ? 1 : 0;
    if (text.empty()) return out;
    std::u16string units;
    std::vector<CharStart> chars;
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Char d = platform::decode_utf8(text, at);
        const UCharDirection bidi_class = u_charDirection(static_cast<UChar32>(d.value));
        chars.push_back({at, removed_by_x9(bidi_class), d.value >= 0x10000});
        if (d.value >= 0x10000) {
            // Surrogate pair: U+1F600 gives 0xD7C0 + 0x7D = 0xD83D, then 0xDC00 | 0x200 = 0xDE00.
            units.push_back(static_cast<char16_t>(0xD7C0 + (d.value >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 | (d.value & 0x3FF)));
        } else {
            units.push_back(reset_by_l1(bidi_class) ? u'!' : static_cast<char16_t>(d.value));
        }
        at += d.length;
    }
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    // Any direction but 1 or 2 lets the first strong character decide, left to right if there is
    // none.
    const UBiDiLevel para = direction == 1 ? 0 : direction == 2 ? 1 : UBIDI_DEFAULT_LTR;
    // ICU refers to `units` without copying it, so the string must stay unchanged while `bidi` is
    // in use.
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()), para,
                  nullptr, &error);
    const UBiDiLevel* unit_levels = U_SUCCESS(error) ? ubidi_getLevels(bidi.get(), &error) : nullptr;
    if (!unit_levels || U_FAILURE(error)) {
        out.levels.assign(text.size(), out.base_level);
        return out;
    }
    UBiDiLevel first_level = 0;
    ubidi_getParagraphByIndex(bidi.get(), 0, nullptr, nullptr, &first_level, &error);
    out.base_level = U_SUCCESS(error) ? first_level : out.base_level;

    out.levels.assign(text.size(), out.base_level);
    std::uint8_t previous = out.base_level;
    std::size_t unit = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::size_t end = i + 1 < chars.size() ? chars[i + 1].byte : text.size();
        // A character removed by X9 takes the level of the one before it, or the base level at the
        // start of the text.
        const std::uint8_t level = chars[i].removed ? previous : unit_levels[unit];
        for (std::size_t b = chars[i].byte; b < end; ++b) out.levels[b] = level;
        previous = level;
        // Removed characters still occupy units, so the index advances for them as well.
        unit += chars[i].two_units ? 2 : 1;
    }
    return out;
}

}  // namespace text_engine
