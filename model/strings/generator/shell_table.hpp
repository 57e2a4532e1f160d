#pragma once
// A shell text table's data file: the lines of a text table keyed by name. Names are
// unique; a counted text stands as three lines named <Stem>One, <Stem>Few, <Stem>Other,
// the forms a language's plural rule picks, and a language without a few form writes its
// Few form as its Other form.

#include <cstddef>
#include <string_view>
#include <vector>

#include "text_table.hpp"

namespace text_tables {

// A table's names become the enumerators of one enum of at most 16 bits.
inline constexpr std::size_t kMaxTexts = 65536;

struct NamedTexts {
    std::string_view name;
    RowTexts texts;
};

[[nodiscard]] TableResult<std::vector<NamedTexts>> read_shell_table(std::string_view data);

}  // namespace text_tables
