#pragma once
// A text table's data file read and checked: a header line, then one line per text, its key
// (a row number or a name), its texts in the language order en, de, fr, es, hu, sk, ro, and
// a last cell listing the languages whose text is the English one on purpose. Every text is
// written out; none holds a tab, a line break or another control character.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.hpp"
#include "platform/ui_language.hpp"

namespace text_tables {

inline constexpr std::size_t kLanguages = platform::kUiLanguageCount;
inline constexpr const auto& kLanguageCodes = platform::kUiLanguageCodes;
static_assert(kLanguageCodes[1] == "de" && kLanguageCodes[6] == "ro", "the header names the columns in this order");

// One line's texts, pointing into the data.
using RowTexts = std::array<std::string_view, kLanguages>;

struct TableError {
    enum class Kind : std::uint8_t {
        BadHeader,
        NotUtf8,
        BlankLine,
        NotARowNumber,
        NotAName,
        MissingRow,
        OutOfOrder,
        PastLastRow,
        NameTwice,
        CellCount,
        UnknownKeptLanguage,
        ControlCharacter,
        Empty,
        LeftInEnglish,
        KeptButTranslated,
        OtherPlaceholders,
        OtherKeyMarks,
        OtherBracketCount,
        UnknownControl,
        NotTheControlName,
        TooManyTexts,
        ForeignQuotationMark,
        PlainQuotationMark,
        NoSpaceBefore,
        PluralForms,
        FewDiffersFromOther,
    };
    Kind kind;
    std::size_t line = 0;  // 1-based line of the data file
    std::string key;  // "row 12" or the text's name
    std::size_t language = 0;  // index into kLanguageCodes
    std::string detail;  // what was found, where the kind needs it

    // One line naming the line, key and language.
    std::string display() const;
};

template <typename T>
using TableResult = tl::expected<T, TableError>;

struct TableLine {
    std::size_t line = 0;
    std::string_view key;
    RowTexts texts;
    std::bitset<kLanguages> kept;  // languages whose text is the English one on purpose
};

// The lines after the header "<key_column> en de fr es hu sk ro kept", each checked on its
// own: cells, encoding, and every translation against its English text.
[[nodiscard]] TableResult<std::vector<TableLine>> read_lines(std::string_view data, std::string_view key_column);

}  // namespace text_tables
