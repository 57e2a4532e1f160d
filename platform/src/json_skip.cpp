#include "json_skip.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::json {

namespace {

// Whether a byte may change the scanner's state: a quote, a backslash or a bracket.
bool is_special(char c) {
    const char folded = static_cast<char>(c | 0x20);  // '[' and ']' fold onto '{' and '}'
    return c == '"' || c == '\\' || folded == '{' || folded == '}';
}

class Scanner {
public:
    // Takes the special byte at `at`; true when it closes the outermost bracket.
    bool take(char c, std::size_t at) {
        if (at == escaped_) return false;
        if (in_string_) {
            if (c == '"') in_string_ = false;
            else if (c == '\\') escaped_ = at + 1;
            return false;
        }
        if (c == '"') {
            in_string_ = true;
        } else if (c == '[' || c == '{') {
            ++open_;
        } else if (c == ']' || c == '}') {
            return --open_ == 0;
        }
        return false;  // a backslash outside a string, left to the parser
    }

private:
    std::size_t open_ = 0;
    std::size_t escaped_ = static_cast<std::size_t>(-1);  // the byte a backslash escapes
    bool in_string_ = false;
};

}  // namespace

std::size_t end_of_nested(std::string_view text, std::size_t begin) {
    Scanner scanner;
    std::size_t i = begin;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a mask of the special ones, taken in order.
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'), fold = _mm_set1_epi8(0x20);
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i folded = _mm_or_si128(v, fold);
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                         _mm_or_si128(_mm_cmpeq_epi8(folded, open), _mm_cmpeq_epi8(folded, close)));
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(special)); mask != 0; mask &= mask - 1) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (scanner.take(text[at], at)) return at + 1;
        }
    }
#endif
    for (; i < text.size(); ++i) {
        if (is_special(text[i]) && scanner.take(text[i], i)) return i + 1;
    }
    return text.size();
}

}  // namespace platform::json
