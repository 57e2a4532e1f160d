#pragma once
// Inline JSON fixtures for the Lottie reader's tests.

#include <string_view>

#include <gtest/gtest.h>

#include "platform/json.hpp"

namespace lottie::test {

// The parsed text; a fixture that does not parse fails the test and reads as null.
inline platform::json::Value js(std::string_view text) {
    auto parsed = platform::json::parse(text);
    EXPECT_TRUE(parsed) << text << ": " << (parsed ? "" : parsed.error().display());
    return parsed ? std::move(*parsed) : platform::json::Value();
}

}  // namespace lottie::test
