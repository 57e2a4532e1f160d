#include "catalogue_rows.hpp"

#include <algorithm>
#include <charconv>

#include "platform/utf8.hpp"

namespace ui_catalogue {

namespace {

using Kind = CatalogueError::Kind;

// What a text carries that its translations must carry too.
struct Marks {
    std::vector<std::string_view> placeholders;  // "{name}", each name once
    std::vector<std::string_view> key_marks;  // "{key:...}"
    std::vector<std::string_view> bracketed;  // "[...]" outside key marks
};

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

Marks marks_of(std::string_view text) {
    Marks marks;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = text[i] == '{'   ? text.find('}', i + 1)
                                : text[i] == '[' ? text.find(']', i + 1)
                                                 : std::string_view::npos;
        if (end == std::string_view::npos) {
            ++i;
            continue;
        }
        const std::string_view mark = text.substr(i, end + 1 - i);
        const std::string_view inner = mark.substr(1, mark.size() - 2);
        if (mark.front() == '[') {
            marks.bracketed.push_back(mark);
            ++i;  // placeholders inside still count
            continue;
        }
        if (inner.starts_with("key:")) {
            marks.key_marks.push_back(mark);
        } else if (!inner.empty() && std::all_of(inner.begin(), inner.end(), is_name_char)) {
            marks.placeholders.push_back(mark);
        } else {
            ++i;  // a lone brace; what follows may still be a mark
            continue;
        }
        i = end + 1;
    }
    for (auto* list : {&marks.placeholders, &marks.key_marks, &marks.bracketed}) std::sort(list->begin(), list->end());
    marks.placeholders.erase(std::unique(marks.placeholders.begin(), marks.placeholders.end()),
                             marks.placeholders.end());
    return marks;
}

std::string listed(const std::vector<std::string_view>& marks) {
    if (marks.empty()) return "none";
    std::string out;
    for (std::string_view m : marks) {
        if (!out.empty()) out += ' ';
        out += m;
    }
    return out;
}

std::string compared(const std::vector<std::string_view>& found, const std::vector<std::string_view>& english) {
    return listed(found) + " where English has " + listed(english);
}

bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// Checks one translation against its row's English text.
tl::expected<void, CatalogueError> check_translation(const Marks& english, std::string_view text, std::size_t line,
                                                     std::size_t row, std::size_t language) {
    const Marks marks = marks_of(text);
    const auto refuse = [&](Kind kind, const std::vector<std::string_view>& found,
                            const std::vector<std::string_view>& wanted) {
        return tl::unexpected(CatalogueError{kind, line, row, language, compared(found, wanted)});
    };
    if (marks.placeholders != english.placeholders)
        return refuse(Kind::OtherPlaceholders, marks.placeholders, english.placeholders);
    if (row >= kFirstMarkupRow && row <= kLastMarkupRow) {
        if (marks.key_marks != english.key_marks)
            return refuse(Kind::OtherKeyMarks, marks.key_marks, english.key_marks);
        if (marks.bracketed != english.bracketed)
            return refuse(Kind::OtherBracketedNames, marks.bracketed, english.bracketed);
    }
    return {};
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string_view without_carriage_return(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

std::string CatalogueError::display() const {
    const std::string at = "line " + std::to_string(line) + ": ";
    const std::string of_row = "row " + std::to_string(row);
    const std::string in_language = of_row + ", " + std::string(kLanguageCodes[language % kLanguages]) + ": ";
    switch (kind) {
        case Kind::BadHeader:
            return at + "the first line must be the header \"row en de fr es hu sk ro\", separated by tabs";
        case Kind::NotUtf8: return at + "the text is not UTF-8";
        case Kind::NotARowNumber: return at + "\"" + detail + "\" is not a row number";
        case Kind::MissingRow: return at + of_row + " is missing";
        case Kind::OutOfOrder: return at + of_row + " is out of order (row " + detail + " belongs here)";
        case Kind::PastLastRow: return at + of_row + " is past the last row " + detail;
        case Kind::TooManyCells: return at + of_row + " has more cells than the seven languages";
        case Kind::NoEnglish: return at + of_row + " has no English text";
        case Kind::ControlCharacter: return at + in_language + "the text holds a control character";
        case Kind::OtherPlaceholders: return at + in_language + "placeholders " + detail;
        case Kind::OtherKeyMarks: return at + in_language + "key marks " + detail;
        case Kind::OtherBracketedNames: return at + in_language + "bracketed names " + detail;
    }
    return at + "the catalogue is broken";
}

tl::expected<std::vector<RowTexts>, CatalogueError> read_catalogue(std::string_view data, std::size_t row_count) {
    std::vector<std::string_view> lines = split(data, '\n');
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // the file's last line break
    if (without_carriage_return(lines.front()) != kHeader) return tl::unexpected(CatalogueError{Kind::BadHeader, 1});

    std::vector<RowTexts> rows;
    rows.reserve(row_count);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        const std::string_view text = without_carriage_return(lines[i]);
        if (!platform::is_utf8(text)) return tl::unexpected(CatalogueError{Kind::NotUtf8, line});
        const std::vector<std::string_view> cells = split(text, '\t');

        std::size_t row = 0;
        const std::string_view number = cells[0];
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), row);
        if (number.empty() || ec != std::errc{} || end != number.data() + number.size())
            return tl::unexpected(CatalogueError{Kind::NotARowNumber, line, 0, 0, std::string(number)});
        const std::size_t expected = rows.size();
        if (row >= row_count)
            return tl::unexpected(CatalogueError{Kind::PastLastRow, line, row, 0, std::to_string(row_count - 1)});
        if (row > expected) return tl::unexpected(CatalogueError{Kind::MissingRow, line, expected});
        if (row < expected)
            return tl::unexpected(CatalogueError{Kind::OutOfOrder, line, row, 0, std::to_string(expected)});
        if (cells.size() > 1 + kLanguages) return tl::unexpected(CatalogueError{Kind::TooManyCells, line, row});

        RowTexts texts{};
        std::copy(cells.begin() + 1, cells.end(), texts.begin());
        if (texts[0].empty()) return tl::unexpected(CatalogueError{Kind::NoEnglish, line, row});
        const Marks english = marks_of(texts[0]);
        for (std::size_t language = 0; language < kLanguages; ++language) {
            if (has_control_character(texts[language]))
                return tl::unexpected(CatalogueError{Kind::ControlCharacter, line, row, language});
            if (language == 0 || texts[language].empty()) continue;
            if (auto checked = check_translation(english, texts[language], line, row, language); !checked)
                return tl::unexpected(std::move(checked.error()));
        }
        rows.push_back(texts);
    }
    if (rows.size() < row_count) return tl::unexpected(CatalogueError{Kind::MissingRow, lines.size() + 1, rows.size()});
    return rows;
}

}  // namespace ui_catalogue
