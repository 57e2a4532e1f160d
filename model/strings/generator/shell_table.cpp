/*
 * Reads a named text table and checks that names can serve as enumerators, that none repeats and
 * that plural forms stand in threes. read_shell_table gets its lines from read_lines, and at a
 * name ending in One it looks ahead through check_plural, so the two lines after it are settled
 * before the loop reaches them. The names in the result are views into the data, which must
 * outlive the table.
 */
#include "shell_table.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace text_tables {

namespace {

using Kind = TableError::Kind;

// Slovak (2 to 4) and Romanian (0 and counts ending in 01 to 19) have a few form.
constexpr std::array<bool, kLanguages> kHasFewForm = {false, false, false, false, false, true, true};

// Takes ASCII letters and digits alone, since table_header writes the name unchanged as an
// enumerator.
bool is_name(std::string_view name) {
    const auto alnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    return !name.empty() && name.front() >= 'A' && name.front() <= 'Z' && std::all_of(name.begin(), name.end(), alnum);
}

// Gives "Days" for DaysOne and the form One, and an empty view when the ending is absent or is the
// whole name, so a text named just One is an ordinary text.
std::string_view stem_of(std::string_view name, std::string_view form) {
    return name.size() > form.size() && name.ends_with(form) ? name.substr(0, name.size() - form.size())
                                                              : std::string_view{};
}

// Checks the plural forms starting at `at`, a name ending in "One".
TableResult<void> check_plural(const std::vector<TableLine>& lines, std::size_t at, std::string_view stem) {
    // The bound comes first, so a One near the end of the table is refused without reading past
    // it.
    const bool complete = at + 2 < lines.size() && lines[at + 1].key == std::string(stem) + "Few" &&
                          lines[at + 2].key == std::string(stem) + "Other";
    if (!complete) return tl::unexpected(TableError{Kind::PluralForms, lines[at].line, std::string(lines[at].key)});
    const TableLine& few = lines[at + 1];
    const TableLine& other = lines[at + 2];
    for (std::size_t language = 0; language < kLanguages; ++language) {
        if (!kHasFewForm[language] && few.texts[language] != other.texts[language])
            return tl::unexpected(TableError{Kind::FewDiffersFromOther, few.line, std::string(few.key), language});
    }
    return {};
}

}  // namespace

TableResult<std::vector<NamedTexts>> read_shell_table(std::string_view data) {
    auto lines = read_lines(data, "name");
    if (!lines) return tl::unexpected(std::move(lines.error()));
    // Index kMaxTexts is the first line too many, as the codes 0 to 65535 fill 16 bits.
    if (lines->size() > kMaxTexts)
        return tl::unexpected(TableError{Kind::TooManyTexts, (*lines)[kMaxTexts].line, {}, 0, std::to_string(kMaxTexts)});
    std::vector<NamedTexts> table;
    table.reserve(lines->size());
    std::unordered_set<std::string_view> names;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const TableLine& line = (*lines)[i];
        if (!is_name(line.key))
            return tl::unexpected(TableError{Kind::NotAName, line.line, {}, 0, std::string(line.key)});
        if (!names.insert(line.key).second)
            return tl::unexpected(TableError{Kind::NameTwice, line.line, std::string(line.key)});
        if (const std::string_view stem = stem_of(line.key, "One"); !stem.empty()) {
            if (auto plural = check_plural(*lines, i, stem); !plural) return tl::unexpected(plural.error());
        } else if (!stem_of(line.key, "Few").empty() || !stem_of(line.key, "Other").empty()) {
            // Looking at the previous ending is enough: check_plural has already fixed both lines
            // after a One, stem included, so this refuses a Few or Other that no One introduced.
            const bool follows_one = i > 0 && (!stem_of((*lines)[i - 1].key, "One").empty() ||
                                               !stem_of((*lines)[i - 1].key, "Few").empty());
            if (!follows_one) return tl::unexpected(TableError{Kind::PluralForms, line.line, std::string(line.key)});
        }
        table.push_back(NamedTexts{line.key, line.texts});
    }
    return table;
}

}  // namespace text_tables
