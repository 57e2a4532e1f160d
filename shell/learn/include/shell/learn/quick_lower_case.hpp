#pragma once
// The lower case of the characters above U+00FF that search texts hold most, answered
// without asking ICU one character at a time.

namespace shell::learn {

// The one-character lower case, as Unicode maps it, of a character of Latin Extended-A
// (U+0100 to U+017F, but U+0130, whose lower case is two characters), of U+0200 to U+021F
// (Romanian "ș" and "ț" among them), or of the uncased blocks, whose characters are their
// own lower case: the punctuation, currency signs, arrows, operators and technical signs of
// U+2000 to U+206F, U+20A0 to U+20CF and U+2190 to U+23FF (quotes, spaces and key glyphs),
// CJK punctuation and kana (U+3000 to U+30FF), the CJK ideographs of U+3400 to U+4DBF and
// U+4E00 to U+9FFF, the Hangul syllables (U+AC00 to U+D7A3) and U+FFFD; 0 for every other
// character.
char32_t quick_lower_case(char32_t c);

}  // namespace shell::learn
