/*
 * Checks that a four-byte code turns into a readable label, with 32 to 126 as the printable range
 * and a question mark for bytes outside it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/fourcc.hpp"

namespace {

// The little-endian word of four bytes in file order.
std::uint32_t code(unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
    // Widening comes before the shift, because a byte promoted to int could overflow at 24 bits.
    return std::uint32_t{a} | std::uint32_t{b} << 8 | std::uint32_t{c} << 16 | std::uint32_t{d} << 24;
}

TEST(FourccLabel, ShowsPrintableBytesInFileOrderAndQuestionMarksForTheRest) {
    struct Case {
        std::uint32_t code;
        const char* label;
    };
    const Case cases[] = {
        {code('m', 'o', 'o', 'v'), "moov"},
        {0, "????"},
        {code(169, 'n', 'a', 'm'), "?nam"},
        {code('s', 'o', 'w', 't'), "sowt"},
        {code('a', ' ', 'b', ' '), "a b "},
        {code(31, 32, 126, 127), "? ~?"},
        {0xFFFFFFFFu, "????"},
    };
    for (const Case& c : cases) EXPECT_EQ(model::fourcc_label(c.code), c.label) << c.code;
}

}  // namespace
