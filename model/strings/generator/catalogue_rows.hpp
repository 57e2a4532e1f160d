#pragma once
// The UI catalogue's data file read and checked: a header line, then one line per row, the
// row number and its texts separated by tabs in the language order en, de, fr, es, hu, sk,
// ro. Cells at the end of a line may be left out; an empty translation stands for the
// English text. Texts hold no tab, no line break and no other control character.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.hpp"
#include "platform/ui_language.hpp"

namespace ui_catalogue {

inline constexpr std::size_t kLanguages = platform::kUiLanguageCount;
inline constexpr const auto& kLanguageCodes = platform::kUiLanguageCodes;
inline constexpr std::string_view kHeader = "row\ten\tde\tfr\tes\thu\tsk\tro";
static_assert(kLanguageCodes[1] == "de" && kLanguageCodes[6] == "ro", "the header names the columns in this order");

// The rows of the learn guides, whose bracketed names and key marks are markup that every
// translation carries as its English row does.
inline constexpr std::size_t kFirstMarkupRow = 470;
inline constexpr std::size_t kLastMarkupRow = 577;

// One row's texts, pointing into the data; an empty translation is left empty here.
using RowTexts = std::array<std::string_view, kLanguages>;

struct CatalogueError {
    enum class Kind : std::uint8_t {
        BadHeader,
        NotUtf8,
        NotARowNumber,
        MissingRow,
        OutOfOrder,
        PastLastRow,
        TooManyCells,
        NoEnglish,
        ControlCharacter,
        OtherPlaceholders,
        OtherKeyMarks,
        OtherBracketedNames,
    };
    Kind kind;
    std::size_t line = 0;  // 1-based line of the data file
    std::size_t row = 0;
    std::size_t language = 0;  // index into kLanguageCodes
    std::string detail;  // what was found, where the kind needs it

    // One line naming the line, row and language.
    std::string display() const;
};

// Reads `data`, which must hold exactly the rows 0 to row_count - 1 in order.
[[nodiscard]] tl::expected<std::vector<RowTexts>, CatalogueError> read_catalogue(std::string_view data,
                                                                                 std::size_t row_count);

}  // namespace ui_catalogue
