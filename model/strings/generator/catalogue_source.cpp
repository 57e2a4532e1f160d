/*
 * Builds the C++ source of the catalogue as one string, a record per language with its rows
 * inside, in the order given. append_literal keeps the texts in plain ASCII, and the static_assert
 * written into the source stops its compilation when kUiRowCount differs from the number of rows
 * passed in.
 */
#include "catalogue_source.hpp"

namespace ui_catalogue {

namespace {

constexpr char kDigits[] = "01234567";

// A C++ string literal of `text`: quotes and backslashes escaped, every byte outside
// printable ASCII as a three-digit octal escape, which no following character extends.
void append_literal(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += '\\';
            // Two bits, then three and three, give the octal digits: byte 0xC3 becomes \303.
            out += kDigits[byte >> 6];
            out += kDigits[(byte >> 3) & 7];
            out += kDigits[byte & 7];
        }
    }
    out += '"';
}

}  // namespace

std::string catalogue_source(const std::vector<RowTexts>& rows) {
    std::string out =
        "// Made by ui_catalogue_generator from the catalogue's data file; edit that file, not this one.\n"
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
            // The literal and its length both come from the text chosen here, so a fallback to
            // English carries the English length.
            const std::string_view text = rows[row][language].empty() ? rows[row][0] : rows[row][language];
            out += "        std::string_view{";
            append_literal(out, text);
            // The length is the byte count before escaping: é is written as \303\251 with length
            // 2.
            out += ", " + std::to_string(text.size()) + "},  // " + std::to_string(row) + "\n";
        }
        out += "    }}},\n";
    }
    out += "}};\n\n}  // namespace model\n";
    return out;
}

}  // namespace ui_catalogue
