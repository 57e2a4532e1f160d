/*
 * Reads a tab-separated text table into checked lines and words the messages for whatever is
 * refused. read_lines drives it: it splits the data, compares the header, then takes one line at a
 * time through encoding, cell count, kept cell, control characters and English text before
 * check_translation sees the other languages. The first breach ends the reading with a TableError,
 * which display turns into a sentence. The keys returned are views into the data, so its bytes
 * must live as long as the lines do.
 */
#include "text_table.hpp"

#include <algorithm>

#include "platform/utf8.hpp"
#include "text_marks.hpp"

namespace text_tables {

namespace {

using Kind = TableError::Kind;

// C0 controls, DEL, and the bidirectional embeddings and isolates (U+202A to U+202E,
// U+2066 to U+2069), which reorder what a reader of the text or of its source sees.
bool has_control_character(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) return true;
        // The characters sought take three bytes starting with 0xE2: U+202A is E2 80 AA and U+2069
        // is E2 81 A9. The size test keeps the two reads below inside the text.
        if (byte != 0xE2 || i + 2 >= text.size()) continue;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        const auto third = static_cast<unsigned char>(text[i + 2]);
        if (second == 0x80 && third >= 0xAA && third <= 0xAE) return true;
        if (second == 0x81 && third >= 0xA6 && third <= 0xA9) return true;
    }
    return false;
}

// Each language's own double quotation marks; English keeps the plain ones.
constexpr std::array<std::string_view, kLanguages> kOwnQuotes = {"", "„“", "«»", "«»", "„”", "„“", "„”"};
constexpr std::array<std::string_view, 5> kQuotationMarks = {"„", "“", "”", "«", "»"};
// The position of fr in the language order en, de, fr, es, hu, sk, ro, which kOwnQuotes follows
// too.
constexpr std::size_t kFrench = 2;

// The first quotation mark of `text` that is not `language`'s own, or empty.
std::string_view foreign_quotation_mark(std::string_view text, std::size_t language) {
    // The marks are tried in the order of kQuotationMarks, not of the text, so among several
    // foreign marks the one returned may stand later in the text. German owns „ and “, so ” is
    // refused there.
    for (std::string_view mark : kQuotationMarks) {
        if (text.find(mark) != std::string_view::npos && kOwnQuotes[language].find(mark) == std::string_view::npos)
            return mark;
    }
    return {};
}

// Plain quotation marks stand only in code, beside a parenthesis: loopOut("cycle").
bool has_plain_quotation_mark_in_prose(std::string_view text) {
    for (std::size_t i = text.find('"'); i != std::string_view::npos; i = text.find('"', i + 1)) {
        // In loopOut("cycle") the first mark follows the opening parenthesis and the second
        // precedes the closing one, so both pass; a mark that touches neither is prose.
        const bool after_paren = i > 0 && text[i - 1] == '(';
        const bool before_paren = i + 1 < text.size() && text[i + 1] == ')';
        if (!after_paren && !before_paren) return true;
    }
    return false;
}

// French sets a space, plain or no-break, before "?", ":", "!" and ";" that end a word.
std::string_view unspaced_french_mark(std::string_view text) {
    // Starts at 1 because a mark at the very front has nothing before it to be spaced from.
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '?' && c != ':' && c != '!' && c != ';') continue;
        // A mark inside a word, such as the colon of 12:30, is left alone; "Quoi?" is refused and
        // "Quoi ?" passes.
        const bool ends_word = i + 1 == text.size() || text[i + 1] == ' ';
        const std::string_view before = text.substr(0, i);
        const bool spaced = before.ends_with(' ') || before.ends_with("\u00A0") || before.ends_with("\u202F");
        if (ends_word && !spaced) return text.substr(i, 1);
    }
    return {};
}

std::string key_name(std::string_view key_column, std::string_view key) {
    return key_column == "row" ? "row " + std::string(key) : std::string(key);
}

// Turns a kept cell such as "de sk" into bits 1 and 5, the positions of the languages. An empty
// cell keeps none. Two spaces in a row yield an empty code, which matches no language and is
// refused.
TableResult<std::bitset<kLanguages>> kept_languages(std::string_view cell, const TableError& where) {
    std::bitset<kLanguages> kept;
    std::size_t start = 0;
    while (start < cell.size()) {
        std::size_t end = cell.find(' ', start);
        if (end == std::string_view::npos) end = cell.size();
        const std::string_view code = cell.substr(start, end - start);
        // The search skips English, the text the others are compared with, so en is refused like
        // an unknown code. The end test comes first in the condition below, which keeps the bit
        // lookup in range.
        const auto* found = std::find(kLanguageCodes.begin() + 1, kLanguageCodes.end(), code);
        if (found == kLanguageCodes.end() || kept[static_cast<std::size_t>(found - kLanguageCodes.begin())]) {
            TableError error = where;
            error.kind = Kind::UnknownKeptLanguage;
            error.detail = std::string(code);
            return tl::unexpected(std::move(error));
        }
        kept.set(static_cast<std::size_t>(found - kLanguageCodes.begin()));
        start = end + 1;
    }
    return kept;
}

// Checks one translation against its English text.
TableResult<void> check_translation(const TableLine& line, const Marks& english, std::size_t language,
                                    TableError where) {
    const std::string_view text = line.texts[language];
    where.language = language;
    const auto refuse = [&](Kind kind, std::string detail = {}) {
        where.kind = kind;
        where.detail = std::move(detail);
        return tl::unexpected(std::move(where));
    };
    if (text.empty()) return refuse(Kind::Empty);
    // Equality with the English text and a mention in the kept cell must go together: a German
    // "OK" that equals the English needs de there, and de beside a differing text is refused.
    if (text == line.texts[0] && !line.kept[language]) return refuse(Kind::LeftInEnglish);
    if (text != line.texts[0] && line.kept[language]) return refuse(Kind::KeptButTranslated);
    const Marks marks = marks_of(text);
    // Placeholders are compared for both kinds of table; key marks and bracketed names are left to
    // check_guide_row.
    if (marks.placeholders != english.placeholders)
        return refuse(Kind::OtherPlaceholders, compared(marks.placeholders, english.placeholders));
    // A kept text is English, so the quotation and spacing rules of the language do not apply to
    // it.
    if (text == line.texts[0]) return {};
    if (const std::string_view mark = foreign_quotation_mark(text, language); !mark.empty())
        return refuse(Kind::ForeignQuotationMark, std::string(mark));
    if (has_plain_quotation_mark_in_prose(text)) return refuse(Kind::PlainQuotationMark);
    if (language == kFrench) {
        if (const std::string_view mark = unspaced_french_mark(text); !mark.empty())
            return refuse(Kind::NoSpaceBefore, std::string(mark));
    }
    return {};
}

// Keeps empty parts: "a", two separators and "b" give three, and an empty text gives one empty
// part. The result therefore has at least one element, which read_lines needs for lines.front()
// and cells[0].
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

// Lets a file with CRLF line ends read like one with LF.
std::string_view without_carriage_return(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

// The whole header is compared as one string, so a column added, dropped or moved is refused
// before any cell is read by position.
std::string header_of(std::string_view key_column) {
    std::string header(key_column);
    for (std::string_view code : kLanguageCodes) header += "\t" + std::string(code);
    return header + "\tkept";
}

}  // namespace

std::string TableError::display() const {
    const std::string at = "line " + std::to_string(line) + ": ";
    // Built up front for the kinds that concern one language; the modulo keeps the code lookup in
    // range whatever the error holds.
    const std::string in_language = key + ", " + std::string(kLanguageCodes[language % kLanguages]) + ": ";
    switch (kind) {
        case Kind::BadHeader:
            return at + "the first line must be the header \"" + detail + " en de fr es hu sk ro kept\", separated by tabs";
        case Kind::NotUtf8: return at + "the text is not UTF-8";
        case Kind::BlankLine: return at + "the line is empty";
        case Kind::NotARowNumber: return at + "\"" + detail + "\" is not a row number";
        case Kind::NotAName: return at + "\"" + detail + "\" is not a name (letters and digits, a capital first)";
        case Kind::MissingRow: return at + key + " is missing";
        case Kind::OutOfOrder: return at + key + " is out of order (row " + detail + " belongs here)";
        case Kind::PastLastRow: return at + key + " is past the last row " + detail;
        case Kind::NameTwice: return at + key + " is named twice";
        case Kind::CellCount: return at + key + " needs its seven texts and at most a kept cell";
        case Kind::UnknownKeptLanguage:
            return at + key + ": \"" + detail + "\" in the kept cell is not a translated language's code, or is there twice";
        case Kind::ControlCharacter: return at + in_language + "the text holds a control character";
        case Kind::Empty: return at + in_language + "the text is empty";
        case Kind::LeftInEnglish:
            return at + in_language + "the text is the English one; translate it, or name the language in the kept cell";
        case Kind::KeptButTranslated: return at + in_language + "the kept cell names the language, but the text is translated";
        case Kind::OtherPlaceholders: return at + in_language + "placeholders " + detail;
        case Kind::OtherKeyMarks: return at + in_language + "key marks " + detail;
        case Kind::OtherBracketCount: return at + in_language + "bracketed names " + detail;
        case Kind::UnknownControl: return at + key + ": no row or start text reads \"" + detail + "\", which the guide brackets";
        case Kind::NotTheControlName: return at + in_language + "no bracketed name is this language's name of [" + detail + "]";
        case Kind::TooManyTexts: return at + "the table holds more than " + detail + " texts";
        case Kind::ForeignQuotationMark: return at + in_language + detail + " is not this language's quotation mark";
        case Kind::PlainQuotationMark: return at + in_language + "plain quotation marks stand only in code";
        case Kind::NoSpaceBefore: return at + in_language + "French sets a space before \"" + detail + "\"";
        case Kind::PluralForms: return at + key + " is a plural form out of its order One, Few, Other";
        case Kind::FewDiffersFromOther:
            return at + in_language + "the language has no few form, so it must read as the Other form";
    }
    // The switch has no default, so a compiler can point out a kind without a case; this line
    // still gives a message for a value that none matches.
    return at + "the table is broken";
}

TableResult<std::vector<TableLine>> read_lines(std::string_view data, std::string_view key_column) {
    // Empty data gives one empty line, which is not popped below and so fails as a bad header.
    std::vector<std::string_view> lines = split(data, '\n');
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // the file's last line break
    if (without_carriage_return(lines.front()) != header_of(key_column))
        return tl::unexpected(TableError{Kind::BadHeader, 1, {}, 0, std::string(key_column)});

    std::vector<TableLine> out;
    out.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        const std::string_view text = without_carriage_return(lines[i]);
        if (!platform::is_utf8(text)) return tl::unexpected(TableError{Kind::NotUtf8, line});
        if (text.empty()) return tl::unexpected(TableError{Kind::BlankLine, line});
        const std::vector<std::string_view> cells = split(text, '\t');
        // Prepared as the cell count error that the next line may return; the later checks reuse
        // its line and key and set their own kind.
        TableError where{Kind::CellCount, line, key_name(key_column, cells[0])};
        // With seven languages a line has 8 cells, or 9 with the kept cell.
        if (cells.size() != 1 + kLanguages && cells.size() != 2 + kLanguages) return tl::unexpected(std::move(where));

        TableLine entry{line, cells[0], {}, {}};
        std::copy(cells.begin() + 1, cells.begin() + 1 + kLanguages, entry.texts.begin());
        if (cells.size() == 2 + kLanguages) {
            auto kept = kept_languages(cells.back(), where);
            if (!kept) return tl::unexpected(std::move(kept.error()));
            entry.kept = *kept;
        }
        for (std::size_t language = 0; language < kLanguages; ++language) {
            if (!has_control_character(entry.texts[language])) continue;
            where.kind = Kind::ControlCharacter;
            where.language = language;
            return tl::unexpected(std::move(where));
        }
        // check_translation runs from language 1 on, so an empty English text has to be caught
        // here.
        if (entry.texts[0].empty()) {
            where.kind = Kind::Empty;
            return tl::unexpected(std::move(where));
        }
        const Marks english = marks_of(entry.texts[0]);
        for (std::size_t language = 1; language < kLanguages; ++language) {
            // where is passed by value, so what the check of one language writes into it does not
            // reach the next.
            if (auto checked = check_translation(entry, english, language, where); !checked)
                return tl::unexpected(std::move(checked.error()));
        }
        out.push_back(entry);
    }
    return out;
}

}  // namespace text_tables
