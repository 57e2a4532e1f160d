/*
 * Checks the matchers for results on two counts: the verdict, and the message saying what the
 * result held. A helper runs a matcher without failing the test, so mismatches can be compared as
 * plain data in a table. A second test uses an error that is bare text.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "platform/expected.hpp"

namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;

// The prefix comes only from display(), so finding it in a message shows that the matcher used
// display() and not the field.
struct Fault {
    std::string text;
    std::string display() const { return "the job failed: " + text; }
};

using Result = tl::expected<int, Fault>;

// What a matcher says of a result, and whether it matched.
template <class M>
std::pair<bool, std::string> explained(const M& matcher, const Result& r) {
    ::testing::StringMatchResultListener listener;
    // Gives the verdict as a bool and writes the explanation to the listener, where EXPECT_THAT
    // would report a failure.
    const bool matched = ::testing::ExplainMatchResult(matcher, r, &listener);
    return {matched, listener.str()};
}

TEST(ExpectedMatchers, SayWhatTheResultHeld) {
    const Result value = 3;
    const Result error = tl::make_unexpected(Fault{"no disk"});
    const struct {
        std::pair<bool, std::string> got;
        bool matched;
        std::string said;
    } cases[] = {
        {explained(Succeeded(), value), true, ""},
        {explained(Succeeded(), error), false, "which failed: the job failed: no disk"},
        {explained(FailsWith("the job failed: no disk"), error), true, "which failed: the job failed: no disk"},
        {explained(FailsWith("the job failed: full"), error), false, "which failed: the job failed: no disk"},
        {explained(FailsWith("the job failed: no disk"), value), false, "which holds a value"},
        {explained(FailsWith(::testing::StartsWith("the job failed: ")), error), true,
         "which failed: the job failed: no disk"},
        {explained(FailsWith(::testing::HasSubstr("full")), error), false, "which failed: the job failed: no disk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.first, c.matched) << c.said;
        EXPECT_EQ(c.got.second, c.said);
    }
}

TEST(ExpectedMatchers, ShowTextErrorsAsThemselves) {
    // There is no value to hold here, and the error is a string without display(), so its text
    // must appear unchanged.
    const tl::expected<void, std::string> refused = tl::make_unexpected(std::string("missing field `type`"));
    EXPECT_THAT(refused, FailsWith("missing field `type`"));
    EXPECT_THAT(refused, ::testing::Not(Succeeded()));
}

}  // namespace
