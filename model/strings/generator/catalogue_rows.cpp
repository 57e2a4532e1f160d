#include "catalogue_rows.hpp"

#include <algorithm>
#include <charconv>
#include <string>

namespace text_tables {

namespace {

using Kind = TableError::Kind;

TableResult<void> check_row_order(const TableLine& line, std::size_t expected, std::size_t row_count) {
    std::size_t row = 0;
    const std::string_view number = line.key;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), row);
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size())
        return tl::unexpected(TableError{Kind::NotARowNumber, line.line, {}, 0, std::string(number)});
    const std::string key = "row " + std::to_string(row);
    if (row >= row_count)
        return tl::unexpected(TableError{Kind::PastLastRow, line.line, key, 0, std::to_string(row_count - 1)});
    if (row > expected) return tl::unexpected(TableError{Kind::MissingRow, line.line, "row " + std::to_string(expected)});
    if (row < expected) return tl::unexpected(TableError{Kind::OutOfOrder, line.line, key, 0, std::to_string(expected)});
    return {};
}

// Every text, in `language`, of a control whose English text is `english`.
void add_names_of(std::string_view english, std::size_t language, std::span<const RowTexts> controls,
                  std::vector<std::string_view>& names) {
    for (const RowTexts& control : controls) {
        if (control[0] == english) names.push_back(control[language]);
    }
}

// A guide row's bracketed names are, in every language, names of the controls its English
// text brackets. A name that no row holds is left to the reader of the guide.
TableResult<void> check_control_names(const TableLine& line, std::span<const RowTexts> rows,
                                      std::span<const RowTexts> other_controls) {
    const std::string key = "row " + std::string(line.key);
    if (auto marks = check_guide_marks(line, key); !marks) return marks;
    for (std::size_t language = 1; language < kLanguages; ++language) {
        std::vector<std::string_view> allowed;
        bool all_known = true;
        for (std::string_view english : bracketed_names(line.texts[0])) {
            const std::size_t before = allowed.size();
            add_names_of(english, language, rows, allowed);
            add_names_of(english, language, other_controls, allowed);
            all_known = all_known && allowed.size() > before;
        }
        if (!all_known) continue;
        for (std::string_view name : bracketed_names(line.texts[language])) {
            if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
                return tl::unexpected(TableError{Kind::NotTheControlName, line.line, key, language, std::string(name)});
        }
    }
    return {};
}

}  // namespace

TableResult<std::vector<RowTexts>> read_catalogue(std::string_view data, std::size_t row_count,
                                                  std::span<const RowTexts> other_controls) {
    auto lines = read_lines(data, "row");
    if (!lines) return tl::unexpected(std::move(lines.error()));
    std::vector<RowTexts> rows;
    rows.reserve(row_count);
    for (const TableLine& line : *lines) {
        if (auto order = check_row_order(line, rows.size(), row_count); !order) return tl::unexpected(order.error());
        rows.push_back(line.texts);
    }
    if (rows.size() < row_count)
        return tl::unexpected(TableError{Kind::MissingRow, lines->size() + 2, "row " + std::to_string(rows.size())});
    for (std::size_t row = kFirstMarkupRow; row <= kLastMarkupRow && row < row_count; ++row) {
        if (auto names = check_control_names((*lines)[row], rows, other_controls); !names)
            return tl::unexpected(names.error());
    }
    return rows;
}

}  // namespace text_tables
