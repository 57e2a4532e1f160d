#include "shell/learn/quick_lower_case.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/case/case_mapping.hpp"
#include "platform/utf8.hpp"

namespace shell::learn {
namespace {

std::string utf8(char32_t c) {
    std::string out;
    platform::append_utf8(out, c);
    return out;
}

bool answered(char32_t c) {
    return (c >= 0x0100 && c <= 0x017F && c != 0x0130) || (c >= 0x0200 && c <= 0x021F) ||
           (c >= 0x2000 && c <= 0x206F) || (c >= 0x20A0 && c <= 0x20CF) || (c >= 0x2190 && c <= 0x23FF) ||
           (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || c == 0xFFFD;
}

// Every answer is ICU's lower case of the one character, over all of Latin Extended-A and
// -B, the blocks of signs, the CJK and Hangul blocks and the specials with their
// neighbours (the fullwidth capitals among them, which are left to ICU).
TEST(QuickLowerCaseTest, AgreesWithUnicode) {
    const std::pair<char32_t, char32_t> blocks[] = {
        {0x0100, 0x024F}, {0x2000, 0x24FF}, {0x2F00, 0xA0FF}, {0xABF0, 0xD7FF}, {0xFF00, 0xFFFF}};
    for (const auto& [first, last] : blocks) {
        for (char32_t c = first; c <= last; ++c) {
            SCOPED_TRACE(std::to_string(std::uint32_t(c)));
            const char32_t lower = quick_lower_case(c);
            ASSERT_EQ(lower != 0, answered(c));
            if (lower != 0) {
                EXPECT_EQ(utf8(lower), platform::lower_case(utf8(c)));
            }
        }
    }
    EXPECT_EQ(quick_lower_case(U'Σ'), 0u);
    EXPECT_EQ(quick_lower_case(U'Ω'), 0u);  // U+2126, a capital among the signs
    EXPECT_EQ(quick_lower_case(U'Ａ'), 0u);  // U+FF21, a fullwidth capital
}

}  // namespace
}  // namespace shell::learn
