// The limit on the approval texts counts characters, not bytes, and marks that would make a
// text read otherwise than it acts show as spaces.

#include <gtest/gtest.h>

#include <string>

#include "shell/ai/approval.hpp"

namespace shell::ai::approval {
namespace {

TEST(TruncateApprovalText, KeepsTwoHundredCharactersThenAnEllipsisWithoutHiddenMarks) {
    std::string e200;
    for (int i = 0; i < 200; ++i) e200 += "\u00e9";
    const struct {
        std::string text;
        std::string want;
    } cases[] = {
        {std::string(200, 'a'), std::string(200, 'a')},
        {std::string(250, 'a'), std::string(200, 'a') + "\u2026"},
        {e200, e200},
        {e200 + "x", e200 + "\u2026"},
        {"", ""},
        {"line\none\r\ttwo", "line one  two"},
        {"\u202Egnp.exe\u2028x\u200Fy", " gnp.exe x y"},
        {"a\u0085b\u2066c\u2069d\U000E0041e\u200Bf\uFEFFg", "a b c d e f g"},
        {"kept\u00a0\u202F\u206A\u200D", "kept\u00a0\u202F\u206A\u200D"},
        {"bad\xff", "bad\uFFFD"},
        {std::string(199, 'a') + "\u202Ex", std::string(199, 'a') + " \u2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(truncate_approval_text(c.text), c.want) << c.text.size();
}

}  // namespace
}  // namespace shell::ai::approval
