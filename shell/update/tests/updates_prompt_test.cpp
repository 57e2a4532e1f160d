/*
 * Checks `check_outcome_prompt` against a table of flag pairs, where a row with neither flag set
 * must yield no prompt at all.
 */
#include "shell/update/update_prompt.hpp"

#include <gtest/gtest.h>

#include "test_app.hpp"

namespace shell::update {
namespace {

TEST(UpdatesPrompt, AManualCheckSaysUpToDateOrFailedAndNothingForAFoundUpdate) {
    testing::test_app();
    struct Case {
        bool up_to_date;
        bool failed;
        std::optional<PromptText> prompt;
    };
    const Case cases[] = {
        {true, false, PromptText{"Kinema Works is up to date", "Version 1.2.1 is the newest one."}},
        {false, true, PromptText{"Couldn\u2019t check for updates", "Check your internet connection and try again."}},
        {false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both flags are streamed without a separator, so a failure in the first row is traced as
        // "truefalse".
        SCOPED_TRACE(::testing::Message() << c.up_to_date << c.failed);
        EXPECT_EQ(check_outcome_prompt(c.up_to_date, c.failed), c.prompt);
    }
}

}  // namespace
}  // namespace shell::update
