/*
 * Writes lookup tables as diagnostic text. The LutData overload calls the one for Lut, which
 * reaches the table overloads through optional_table, and these end in table_text and rgb_list.
 * The multiline flag is handed down unchanged, so nested records take the same layout as the outer
 * one.
 */
#include "model/lut.hpp"

#include <fmt/format.h>

#include "model/diagnostic.hpp"

namespace model {

namespace {

// Triples joined by a comma and a space inside one outer pair of brackets, as in "[[0.5, 0.25,
// 0.5], [0.25, 0.5, 0.25]]"; an empty table gives "[]".
std::string rgb_list(const std::vector<Rgb>& data) {
    std::string out = "[";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i > 0) out += ", ";
        out += fmt::format("[{}, {}, {}]", data[i][0], data[i][1], data[i][2]);
    }
    out += ']';
    return out;
}

template <class Table>
std::string table_text(std::string_view name, const Table& table, bool multiline) {
    return DiagnosticRecord(name, multiline)
        .field("size", fmt::format("{}", table.size))
        .field("data", rgb_list(table.data))
        .finish();
}

template <class Table>
std::string optional_table(const std::optional<Table>& table, bool multiline) {
    if (!table) return "None";
    return "Some(" + diagnostic_text(*table, multiline) + ")";
}

}  // namespace

std::string diagnostic_text(const Table1d& table, bool multiline) { return table_text("Table1d", table, multiline); }

std::string diagnostic_text(const Table3d& table, bool multiline) { return table_text("Table3d", table, multiline); }

std::string diagnostic_text(const Lut& lut, bool multiline) {
    const auto triple = [](const Rgb& v) { return fmt::format("[{}, {}, {}]", v[0], v[1], v[2]); };
    return DiagnosticRecord("Lut", multiline)
        .field("title", diagnostic_quoted(lut.title))
        .field("domain_min", triple(lut.domain_min))
        .field("domain_max", triple(lut.domain_max))
        .field("cube_range", fmt::format("[{}, {}]", lut.cube_range[0], lut.cube_range[1]))
        .field("shaper", optional_table(lut.shaper, multiline))
        .field("cube", optional_table(lut.cube, multiline))
        .finish();
}

// The id is written unquoted, two lowercase hex digits to a byte, so the bytes 10 and 255 give
// "0aff"; the zero padding keeps byte boundaries readable. A lut that is present stands bare here,
// without the "Some(...)" that optional_table puts around a table.
std::string diagnostic_text(const LutData& data, bool multiline) {
    std::string id;
    for (auto b : data.id) id += fmt::format("{:02x}", b);
    return DiagnosticRecord("LutData", multiline)
        .field("id", id)
        .field("lut", data.lut ? diagnostic_text(*data.lut, multiline) : "None")
        .field("cube", data.cube ? diagnostic_quoted(*data.cube) : "None")
        .finish();
}

}  // namespace model
