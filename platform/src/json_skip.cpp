#include "json_skip.hpp"
#include "platform/json.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::json {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The scanner's state between bytes.
struct ScanState {
    std::size_t open = 0;  // brackets open
    std::size_t escaped = kNone;  // the byte a backslash escapes
    bool in_string = false;
};

// Takes the byte at `at`; true when it closes the outermost bracket.
bool take(ScanState& state, char c, std::size_t at) {
    if (at == state.escaped) return false;
    if (state.in_string) {
        if (c == '"') state.in_string = false;
        else if (c == '\\') state.escaped = at + 1;
        return false;
    }
    if (c == '"') {
        state.in_string = true;
    } else if (c == '[' || c == '{') {
        ++state.open;
    } else if (c == ']' || c == '}') {
        return state.open > 0 && --state.open == 0;  // closers never take it below 0
    }
    return false;  // anything else, a backslash outside a string too, is left to the parser
}

#if defined(__SSE2__)

// A bit for each of the 16 bytes of `v`, set where the byte is `c`.
std::uint64_t bytes_equal(__m128i v, char c) {
    return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
}

// Bit i set where byte i of the 64 at `p` is a quote, a backslash, an opening or a
// closing bracket.
struct Block {
    std::uint64_t quote = 0, backslash = 0, open = 0, close = 0;

    explicit Block(const char* p) {
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            const __m128i folded = _mm_or_si128(v, _mm_set1_epi8(0x20));  // '[' ']' onto '{' '}'
            quote |= bytes_equal(v, '"') << (16 * k);
            backslash |= bytes_equal(v, '\\') << (16 * k);
            open |= bytes_equal(folded, '{') << (16 * k);
            close |= bytes_equal(folded, '}') << (16 * k);
        }
    }
};

// The bytes escaped by a backslash: the one after each odd run of backslashes.
// `carried` says the block's first byte is escaped, and receives whether the next one's is.
std::uint64_t escaped_bytes(std::uint64_t backslash, bool& carried) {
    constexpr std::uint64_t kEven = 0x5555555555555555u;
    const std::uint64_t first = carried ? 1 : 0;
    backslash &= ~first;
    const std::uint64_t follows = (backslash << 1) | first;
    const std::uint64_t odd_starts = backslash & ~kEven & ~follows;
    std::uint64_t even_ends = 0;
    carried = __builtin_add_overflow(odd_starts, backslash, &even_ends);
    return (kEven ^ (even_ends << 1)) & follows;
}

// Bit i set where an odd number of the bits up to i is.
std::uint64_t prefix_xor(std::uint64_t x) {
    for (int shift = 1; shift < 64; shift *= 2) x ^= x << shift;
    return x;
}

#endif

}  // namespace

std::size_t end_of_nested(std::string_view text, std::size_t begin) {
    ScanState state;
    std::size_t i = begin;
#if defined(__SSE2__)
    // Sixteen bytes at a time, four times over: strings masked out by the parity of the
    // unescaped quotes before each byte, then the brackets counted, one by one only in a
    // block that may close the outermost.
    bool carried = false;
    std::uint64_t string_carry = 0;  // all ones while a string runs on from the last block
    for (; i + 64 <= text.size(); i += 64) {
        const Block block(text.data() + i);
        const std::uint64_t quotes = block.quote & ~escaped_bytes(block.backslash, carried);
        const std::uint64_t in_string = prefix_xor(quotes) ^ string_carry;
        string_carry = static_cast<std::uint64_t>(static_cast<std::int64_t>(in_string) >> 63);
        const std::uint64_t open = block.open & ~in_string, close = block.close & ~in_string;
        const auto closes = static_cast<std::size_t>(std::popcount(close));
        if (closes < state.open) {
            state.open += static_cast<std::size_t>(std::popcount(open)) - closes;
            continue;
        }
        for (std::uint64_t mask = open | close; mask != 0; mask &= mask - 1) {
            const auto at = static_cast<std::size_t>(std::countr_zero(mask));
            if (open >> at & 1) {
                ++state.open;
            } else if (--state.open == 0) {
                return i + at + 1;
            }
        }
    }
    state.in_string = string_carry != 0;
    state.escaped = carried ? i : kNone;
#endif
    for (; i < text.size(); ++i) {
        if (take(state, text[i], i)) return i + 1;
    }
    return text.size();
}

std::size_t deepest_nesting(std::string_view text) {
    ScanState state;
    std::size_t deepest = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // As above; a block is walked bracket by bracket only when it may go deeper than
    // seen so far or close more brackets than are open.
    bool carried = false;
    std::uint64_t string_carry = 0;
    for (; i + 64 <= text.size(); i += 64) {
        const Block block(text.data() + i);
        const std::uint64_t quotes = block.quote & ~escaped_bytes(block.backslash, carried);
        const std::uint64_t in_string = prefix_xor(quotes) ^ string_carry;
        string_carry = static_cast<std::uint64_t>(static_cast<std::int64_t>(in_string) >> 63);
        const std::uint64_t open = block.open & ~in_string, close = block.close & ~in_string;
        const auto opens = static_cast<std::size_t>(std::popcount(open));
        const auto closes = static_cast<std::size_t>(std::popcount(close));
        if (closes <= state.open && state.open + opens <= deepest) {
            state.open = state.open + opens - closes;
            continue;
        }
        for (std::uint64_t mask = open | close; mask != 0; mask &= mask - 1) {
            const auto at = static_cast<std::size_t>(std::countr_zero(mask));
            if (open >> at & 1) {
                deepest = std::max(deepest, ++state.open);
            } else if (state.open > 0) {
                --state.open;
            }
        }
    }
    state.in_string = string_carry != 0;
    state.escaped = carried ? i : kNone;
#endif
    for (; i < text.size(); ++i) {
        take(state, text[i], i);
        deepest = std::max(deepest, state.open);
    }
    return deepest;
}

}  // namespace platform::json
