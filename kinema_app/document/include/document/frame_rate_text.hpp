#pragma once
// A composition's frame rate as the short text the settings, summaries and labels show.

#include <cstdint>
#include <string>

namespace document {

// Whole rates as whole numbers ("30"); others with at most three decimals ("29.97",
// "23.976"); "0" for a denominator of 0.
std::string format_frame_rate(std::uint32_t numerator, std::uint32_t denominator);

}  // namespace document
