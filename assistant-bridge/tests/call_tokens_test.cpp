#include "bridge/call_tokens.hpp"

#include <gtest/gtest.h>

namespace bridge {
namespace {

using namespace std::chrono_literals;

// Whether each of `count` calls at `at` is admitted.
std::string admit_all(CallTokens& tokens, CallTokens::Clock::time_point at, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += tokens.admit(at) ? 'y' : 'n';
    return out;
}

TEST(CallTokens, AllowsTwentyAtOnceThenTwoASecond) {
    CallTokens tokens;
    const CallTokens::Clock::time_point t0{};
    EXPECT_EQ(admit_all(tokens, t0, 20), std::string(20, 'y'));
    EXPECT_EQ(admit_all(tokens, t0 + 400ms, 1), "n");  // 0.8 of a token
    EXPECT_EQ(admit_all(tokens, t0 + 900ms, 2), "yn");  // half a second after the refusal
    // A clock that reads earlier adds nothing.
    EXPECT_EQ(admit_all(tokens, t0 + 100ms, 1), "n");
    // A long pause fills up to twenty, no more.
    EXPECT_EQ(admit_all(tokens, t0 + 1h, 21), std::string(20, 'y') + "n");
}

}  // namespace
}  // namespace bridge
