/*
 * Builds the table that maps a Lottie font name to a family, weight and italic flag. Each object
 * in the file's font list is looked up for its texts, and the style text is then searched for
 * known words.
 */
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "json_access.hpp"
#include "lottie/fonts.hpp"
#include "platform/utf8.hpp"

namespace lottie {

LottieFont lottie_font_style(std::string family, std::string_view style) {
    // Only ASCII letters are lowered, so `Bold Italic` matches `bold` and `italic` while other
    // bytes stay as they are.
    std::string lower(style);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto has = [&lower](std::string_view word) { return lower.find(word) != std::string::npos; };

    struct WeightWord {
        std::string_view word;
        std::uint16_t weight;
    };
    // First match wins, so "semibold" and "demibold" read as bold.
    constexpr WeightWord kWeights[] = {{"black", 900}, {"heavy", 900}, {"bold", 700}, {"medium", 500}, {"light", 300}};
    // Stays 400 when no word matches, as for `Regular` or an empty style.
    std::uint16_t weight = 400;
    for (const WeightWord& w : kWeights) {
        if (has(w.word)) {
            weight = w.weight;
            break;
        }
    }
    return LottieFont{std::move(family), weight, has("italic")};
}

LottieFonts read_lottie_fonts(const Value& root) {
    LottieFonts fonts;
    const Value* list = find(find(root, "fonts"), "list");
    if (!list || !list->is_array()) return fonts;
    const std::span<const Value> entries = list->items().first(std::min(list->size(), kMaxLottieFonts));
    for (const Value& entry : entries) {
        if (!entry.is_object()) continue;
        const std::string_view name = text_of(find(entry, "fName"), "");
        // A family that is missing or no string falls back to the font's name.
        const std::string_view family = text_of(find(entry, "fFamily"), name);
        const std::string_view style = text_of(find(entry, "fStyle"), "");
        // When two entries share a name, the later one replaces the earlier.
        fonts.insert_or_assign(
            std::string(name),
            lottie_font_style(std::string(platform::utf8_prefix(family, kMaxFontFamilyChars)), style));
    }
    return fonts;
}

}  // namespace lottie
