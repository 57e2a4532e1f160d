#pragma once
// The matchers that tests check results with: `Succeeded()` for a result that holds a
// value, `FailsWith(text)` for one that holds an error of that display text. A mismatch
// prints the error's text, so a failing test says why the call failed.
//
//     ASSERT_THAT(loaded, Succeeded());
//     EXPECT_THAT(read("[1,"), FailsWith("EOF while parsing a list at line 1 column 3"));
//     EXPECT_THAT(load(damaged), FailsWith(StartsWith("the image is damaged: ")));

#include <string>
#include <type_traits>

#include <gmock/gmock.h>

namespace platform::testing {

// The text an error shows: its `display()`, its `to_string()`, its `message`, or itself when
// it is text.
template <class E>
std::string error_text(const E& error) {
    if constexpr (requires { error.display(); }) {
        return std::string(error.display());
    } else if constexpr (requires { error.to_string(); }) {
        return std::string(error.to_string());
    } else if constexpr (requires { to_string(error); }) {
        return std::string(to_string(error));
    } else if constexpr (requires { error.message; }) {
        return std::string(error.message);
    } else {
        return std::string(error);
    }
}

MATCHER(Succeeded, negation ? "holds an error" : "holds a value") {
    if (arg.has_value()) return true;
    *result_listener << "which failed: " << error_text(arg.error());
    return false;
}

// `expected` is the error's text, or a matcher of it (`StartsWith("the image is damaged")`).
MATCHER_P(FailsWith, expected,
          std::string(negation ? "does not fail with a text that " : "fails with a text that ") +
              ::testing::DescribeMatcher<const std::string&>(expected)) {
    if (arg.has_value()) {
        *result_listener << "which holds a value";
        return false;
    }
    const std::string shown = error_text(arg.error());
    *result_listener << "which failed: " << shown;
    return ::testing::Matches(::testing::SafeMatcherCast<const std::string&>(expected))(shown);
}

}  // namespace platform::testing
