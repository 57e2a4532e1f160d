#pragma once
// The UI catalogue's data file: the lines of a text table keyed by row number, rows 0 to
// the last in order.

#include <cstddef>
#include <span>
#include <vector>

#include "text_table.hpp"

namespace text_tables {

// The rows of the learn guides, whose bracketed names and key marks are markup that every
// translation carries as its English row does.
inline constexpr std::size_t kFirstMarkupRow = 470;
inline constexpr std::size_t kLastMarkupRow = 577;

// Reads `data`, which must hold exactly the rows 0 to row_count - 1 in order. Each name a
// guide row brackets in English is the English text of a row or of one of
// `other_controls`, and each translation brackets that control's text in its language.
[[nodiscard]] TableResult<std::vector<RowTexts>> read_catalogue(std::string_view data, std::size_t row_count,
                                                                std::span<const RowTexts> other_controls = {});

}  // namespace text_tables
