#pragma once
// The fonts table of a Lottie file: its "fonts" "list", by "fName", for the text layers.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "lottie/read_context.hpp"
#include "platform/json.hpp"

namespace lottie {

using LottieFonts = std::map<std::string, LottieFont, std::less<>>;

// The most entries of the list read, and the most characters of a family kept.
inline constexpr std::size_t kMaxLottieFonts = 1000;
inline constexpr std::size_t kMaxFontFamilyChars = 1000;

// Weight and italic flag from a style such as "SemiBold Italic", matched case-blind:
// black or heavy 900, bold 700, medium 500, light 300, else 400.
LottieFont lottie_font_style(std::string family, std::string_view style);

// The first `kMaxLottieFonts` entries of `root`'s "fonts" "list"; a later entry of a name
// replaces an earlier one. Empty when the file has no such list.
LottieFonts read_lottie_fonts(const platform::json::Value& root);

}  // namespace lottie
