/*
 * Words a byte count in decimal units: whole megabytes below 10^9 bytes, gigabytes with one
 * decimal from there on.
 */
#include "shell/file_size.hpp"

#include <algorithm>

#include "platform/placeholders.hpp"
#include "platform/ui_language.hpp"
#include "shell/models_text.hpp"

namespace shell {

std::string format_file_size(std::uint64_t bytes) {
    constexpr std::uint64_t kMega = 1'000'000;
    constexpr std::uint64_t kGiga = 1'000'000'000;
    if (bytes < kGiga) {
        // Rounds half up, but at least to 1, so an empty file reads as 1.
        const std::uint64_t megabytes = std::max<std::uint64_t>((bytes + kMega / 2) / kMega, 1);
        return platform::fill_placeholders(models_text(ModelsText::SizeMegabytes), {{"n", std::to_string(megabytes)}});
    }
    // Rounding by the remainder cannot overflow: 1,250,000,000 gives 12 tenths with 50,000,000
    // left, hence 13, shown as 1.3.
    const std::uint64_t tenths = bytes / (kGiga / 10) + (bytes % (kGiga / 10) >= kGiga / 20 ? 1 : 0);
    const bool english = platform::current_ui_language() % platform::kUiLanguageCount == 0;
    const std::string number = std::to_string(tenths / 10) + (english ? "." : ",") + std::to_string(tenths % 10);
    return platform::fill_placeholders(models_text(ModelsText::SizeGigabytes), {{"n", number}});
}

}  // namespace shell
