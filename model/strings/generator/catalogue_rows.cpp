/*
 * Turns the catalogue's data into rows whose index is their row number, stopping at the first
 * breach. read_lines checks the lines one by one, then check_row_order makes position and row
 * number agree. Guide rows are checked last, because a guide may bracket a control whose row
 * stands further down. That last pass indexes the lines by row number, so it relies on the order
 * check having passed for the whole table.
 */
#include "catalogue_rows.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "text_marks.hpp"

namespace text_tables {

namespace {

using Kind = TableError::Kind;

// Parses the key as a whole number and compares it with the row due next. With row 5 due, 7
// reports row 5 as missing, while 3, or a second 4, is reported as out of order.
TableResult<void> check_row_order(const TableLine& line, std::size_t expected, std::size_t row_count) {
    std::size_t row = 0;
    const std::string_view number = line.key;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), row);
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size())
        return tl::unexpected(TableError{Kind::NotARowNumber, line.line, {}, 0, std::string(number)});
    const std::string key = "row " + std::to_string(row);
    // Tested before the order, so a number beyond the table is reported as such and not as a gap.
    // make_catalogue refuses a row count of 0, so the subtraction does not wrap.
    if (row >= row_count)
        return tl::unexpected(TableError{Kind::PastLastRow, line.line, key, 0, std::to_string(row_count - 1)});
    if (row > expected) return tl::unexpected(TableError{Kind::MissingRow, line.line, "row " + std::to_string(expected)});
    if (row < expected) return tl::unexpected(TableError{Kind::OutOfOrder, line.line, key, 0, std::to_string(expected)});
    return {};
}

bool has_english(std::string_view english, std::span<const RowTexts> controls) {
    return std::any_of(controls.begin(), controls.end(), [&](const RowTexts& c) { return c[0] == english; });
}

// Whether `name` is the text, in `language`, of a control whose English text is `english`.
bool names_control(std::string_view name, std::string_view english, std::size_t language,
                   std::span<const RowTexts> controls) {
    // Both texts must come from one control. Where two controls share an English text but differ
    // in translation, either translation is accepted.
    return std::any_of(controls.begin(), controls.end(),
                       [&](const RowTexts& c) { return c[0] == english && c[language] == name; });
}

// A guide row keeps its key marks and as many bracketed names in every language, and each
// English name is matched by a translated name that is the language's own text of that
// control, one for one.
TableResult<void> check_guide_row(const TableLine& line, std::span<const RowTexts> rows,
                                  std::span<const RowTexts> other_controls) {
    const std::string key = "row " + std::string(line.key);
    const Marks english = marks_of(line.texts[0]);
    for (std::string_view name : english.bracketed) {
        if (!has_english(name, rows) && !has_english(name, other_controls))
            return tl::unexpected(TableError{Kind::UnknownControl, line.line, key, 0, std::string(name)});
    }
    for (std::size_t language = 1; language < kLanguages; ++language) {
        const Marks marks = marks_of(line.texts[language]);
        // marks_of sorts the key marks, so a translation may move them, but a repeated mark must
        // repeat as often.
        if (marks.key_marks != english.key_marks) {
            return tl::unexpected(TableError{Kind::OtherKeyMarks, line.line, key, language,
                                             compared(marks.key_marks, english.key_marks)});
        }
        if (marks.bracketed.size() != english.bracketed.size()) {
            return tl::unexpected(TableError{Kind::OtherBracketCount, line.line, key, language,
                                             std::to_string(marks.bracketed.size()) + " where English has " +
                                                 std::to_string(english.bracketed.size())});
        }
        // A copy to cross names off: each match is erased, so one translated name cannot answer
        // for two English ones. For "[Save] [Save]" the translation must bracket its name twice.
        std::vector<std::string_view> unmatched = marks.bracketed;
        for (std::string_view name : english.bracketed) {
            const auto match = std::find_if(unmatched.begin(), unmatched.end(), [&](std::string_view candidate) {
                return names_control(candidate, name, language, rows) ||
                       names_control(candidate, name, language, other_controls);
            });
            if (match == unmatched.end())
                return tl::unexpected(TableError{Kind::NotTheControlName, line.line, key, language, std::string(name)});
            unmatched.erase(match);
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
    // The bound on row_count lets a shorter catalogue through: with 500 rows, 470 to 499 are
    // checked, and with 470 or fewer none are.
    for (std::size_t row = kFirstMarkupRow; row <= kLastMarkupRow && row < row_count; ++row) {
        if (auto guide = check_guide_row((*lines)[row], rows, other_controls); !guide)
            return tl::unexpected(guide.error());
    }
    return rows;
}

}  // namespace text_tables
