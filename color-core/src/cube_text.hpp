#pragma once
// The text pieces of the cube format: white space, tokens and numbers.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/expected.hpp"

namespace color_core::cube_text {

// `text` without every double quote at either end.
std::string_view trim_quotes(std::string_view text);

// The words of a line, split at runs of ASCII white space.
class Tokens {
public:
    explicit Tokens(std::string_view line) : rest_(line) {}
    // The next word, or an empty view when there is none.
    std::string_view next();

private:
    std::string_view rest_;
};

// An unsigned decimal with an optional leading "+"; the reason text on failure.
tl::expected<std::uint64_t, std::string_view> parse_size(std::string_view token);

// A single-precision decimal number, finite and at most 1000000 in size; the reason text
// on failure ("not a number" or "out of range").
tl::expected<float, std::string_view> parse_value(std::string_view token);

}  // namespace color_core::cube_text
