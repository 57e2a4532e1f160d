#include "shell/learn/quick_lower_case.hpp"

#include <array>

namespace shell::learn {

namespace {

struct Range {
    char32_t first;
    char32_t last;
    bool contains(char32_t c) const { return c >= first && c <= last; }
};

// Capital and small letters in turn, a capital first. Letters of Latin Extended-A outside
// these runs are their own lower case.
constexpr std::array<Range, 6> kCasePairs{{
    {0x0100, 0x012F},
    {0x0132, 0x0137},
    {0x0139, 0x0148},
    {0x014A, 0x0177},
    {0x0179, 0x017E},
    {0x0200, 0x021F},
}};

constexpr Range kLatinExtendedA{0x0100, 0x017F};
constexpr char32_t kCapitalIWithDot = 0x0130;
constexpr char32_t kCapitalYWithDiaeresis = 0x0178;

// Blocks without a cased character: punctuation, currency signs, arrows, operators and
// technical signs, CJK punctuation, kana, the CJK ideographs, Hangul syllables and the
// replacement character that bad UTF-8 reads as.
constexpr std::array<Range, 9> kUncased{{
    {0x2000, 0x206F},
    {0x20A0, 0x20CF},
    {0x2190, 0x23FF},
    {0x3000, 0x30FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xAC00, 0xD7A3},
    {0xFFFD, 0xFFFD},
}};

}  // namespace

char32_t quick_lower_case(char32_t c) {
    if (c == kCapitalYWithDiaeresis) return U'ÿ';
    for (const Range& pairs : kCasePairs) {
        if (pairs.contains(c)) return (c - pairs.first) % 2 == 0 ? c + 1 : c;
    }
    if (kLatinExtendedA.contains(c)) return c == kCapitalIWithDot ? 0 : c;
    for (const Range& block : kUncased) {
        if (block.contains(c)) return c;
    }
    return 0;
}

}  // namespace shell::learn
