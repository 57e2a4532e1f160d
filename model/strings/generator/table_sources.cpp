/*
 * Composes the generated C++ of the text tables as strings and leaves storing them to the caller.
 * append_text and append_comment shape single entries, and the public functions wrap them in
 * arrays, enums and namespaces. table_header and table_source must get the same table and names,
 * because the enumerators of one are positions in the arrays of the other. The texts are expected
 * to have passed read_lines, whose refusal of control characters keeps a quoted comment on one
 * line.
 */
#include "table_sources.hpp"

namespace text_tables {

namespace {

constexpr char kDigits[] = "01234567";
constexpr std::string_view kMadeBy =
    "// Made by text_table_generator from a text table's data file; edit that file, not this one.\n";

// A C++ string literal of `text`: quotes, backslashes and question marks (which could
// start a trigraph) escaped, every byte outside printable ASCII as a three-digit octal
// escape, which no following character extends.
void append_literal(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '?') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += '\\';
            // The top two bits and two groups of three give the octal digits, so byte 0xE2 is
            // written as \342.
            out += kDigits[byte >> 6];
            out += kDigits[(byte >> 3) & 7];
            out += kDigits[byte & 7];
        }
    }
    out += '"';
}

// The length is the byte count before escaping: a text of one letter and one quotation mark gets
// length 2, though its literal holds three characters between the quotes.
void append_text(std::string& out, std::string_view text) {
    out += "std::string_view{";
    append_literal(out, text);
    out += ", " + std::to_string(text.size()) + "}";
}

// Quoted, so that no text ending in a backslash carries the comment onto the next line;
// texts hold no line break.
void append_comment(std::string& out, std::string_view text) {
    out += "  // \"";
    out += text;
    out += "\"\n";
}

}  // namespace

std::string catalogue_source(const std::vector<RowTexts>& rows) {
    // The static_assert goes into the generated source, so a row count other than kUiRowCount
    // fails at compile time with a message.
    std::string out = std::string(kMadeBy) +
                      "#include \"model/ui_strings.hpp\"\n\n"
                      "namespace model {\n\n"
                      "static_assert(kUiRowCount == " +
                      std::to_string(rows.size()) +
                      ", \"the data file holds another number of rows than the catalogue\");\n\n"
                      "constinit const std::array<UiStrings, platform::kUiLanguageCount> kUiStrings = {{\n";
    for (std::size_t language = 0; language < kLanguages; ++language) {
        out += "    // ";
        out += kLanguageCodes[language];
        out += "\n    UiStrings{{{\n";
        for (std::size_t row = 0; row < rows.size(); ++row) {
            out += "        ";
            // The text goes out as it stands, with no English put in place of an empty one, since
            // read_lines refuses an empty text in any language.
            append_text(out, rows[row][language]);
            out += ",  // " + std::to_string(row) + "\n";
        }
        out += "    }}},\n";
    }
    out += "}};\n\n}  // namespace model\n";
    return out;
}

// Codes start at 0, so 256 texts end at 255 and still fit 8 bits, while a 257th needs 16.
std::string table_header(const std::vector<NamedTexts>& table, const TableNames& names) {
    // read_shell_table keeps a table to kMaxTexts, so 16 bits always hold its enum.
    const std::string type = table.size() <= 256 ? "std::uint8_t" : "std::uint16_t";
    std::string out = "#pragma once\n" + std::string(kMadeBy) +
                      "// Each text in the seven UI languages, named by what it is for; the comment\n"
                      "// quotes the English text.\n\n"
                      "#include <cstdint>\n#include <string_view>\n\n"
                      "namespace " + std::string(names.name_space) + " {\n\n"
                      "enum class " + std::string(names.enum_name) + " : " + type + " {\n";
    // The enumerators get no explicit value, so each takes its position in the table, which
    // table_source relies on as the index of its text.
    for (const NamedTexts& entry : table) {
        out += "    " + std::string(entry.name) + ",";
        append_comment(out, entry.texts[0]);
    }
    out += "};\n\n"
           "// The text in the current UI language, its placeholders unfilled.\n"
           "std::string_view " + std::string(names.function) + "(" + std::string(names.enum_name) + " text);\n\n"
           "}  // namespace " + std::string(names.name_space) + "\n";
    return out;
}

std::string table_source(const std::vector<NamedTexts>& table, const TableNames& names) {
    const std::string count = std::to_string(table.size());
    std::string out = std::string(kMadeBy) + "#include \"" + std::string(names.header) +
                      "\"\n\n#include <array>\n\n#include \"platform/ui_language.hpp\"\n\n"
                      "namespace " + std::string(names.name_space) + " {\n\nnamespace {\n\n"
                      "constexpr std::array<std::array<std::string_view, " + count +
                      ">, platform::kUiLanguageCount> kTexts = {{\n";
    // Languages form the outer array and texts the inner one, in table order, to match the lookup
    // written below.
    for (std::size_t language = 0; language < kLanguages; ++language) {
        out += "    // ";
        out += kLanguageCodes[language];
        out += "\n    {{\n";
        for (const NamedTexts& entry : table) {
            out += "        ";
            append_text(out, entry.texts[language]);
            out += ",  // " + std::string(entry.name) + "\n";
        }
        out += "    }},\n";
    }
    // The generated lookup takes the language modulo the number of languages, so an index equal to
    // that number reads the first language; the enumerator is then used directly as the position.
    out += "}};\n\n}  // namespace\n\n"
           "std::string_view " + std::string(names.function) + "(" + std::string(names.enum_name) + " text) {\n"
           "    return kTexts[platform::current_ui_language() % kTexts.size()][static_cast<std::size_t>(text)];\n"
           "}\n\n}  // namespace " + std::string(names.name_space) + "\n";
    return out;
}

}  // namespace text_tables
