// The limit on the approval texts counts characters, not bytes.

#include <gtest/gtest.h>

#include <string>

#include "shell/ai/approval.hpp"

namespace shell::ai::approval {
namespace {

TEST(TruncateApprovalText, KeepsTwoHundredCharactersThenAnEllipsis) {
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
    };
    for (const auto& c : cases) EXPECT_EQ(truncate_approval_text(c.text), c.want) << c.text.size();
}

}  // namespace
}  // namespace shell::ai::approval
