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
           (c >= 0x2000 && c <= 0x206F) || (c >= 0x2190 && c <= 0x23FF);
}

// Every answer is ICU's lower case of the one character, over all of Latin Extended-A and
// -B and the blocks of signs.
TEST(QuickLowerCaseTest, AgreesWithUnicode) {
    const std::pair<char32_t, char32_t> blocks[] = {{0x0100, 0x024F}, {0x2000, 0x24FF}};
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
}

}  // namespace
}  // namespace shell::learn
