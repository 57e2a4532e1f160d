#pragma once
// The C++ sources of the text tables: the UI catalogue's records, and each shell table's
// header and records.

#include <string>
#include <string_view>
#include <vector>

#include "shell_table.hpp"

namespace text_tables {

// The UI catalogue's records: one per language, each row a text with its length.
std::string catalogue_source(const std::vector<RowTexts>& rows);

// Where a shell table's code goes: the header's include path, the namespace, the enum
// naming the texts and the lookup function.
struct TableNames {
    std::string_view header;  // "shell/core_text.hpp"
    std::string_view name_space;
    std::string_view enum_name;
    std::string_view function;
};

// A shell table's header (its enum and lookup) and its source (its records).
std::string table_header(const std::vector<NamedTexts>& table, const TableNames& names);
std::string table_source(const std::vector<NamedTexts>& table, const TableNames& names);

}  // namespace text_tables
