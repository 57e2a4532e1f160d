// text_table_generator catalogue <data file> <output source> <row count> [<controls table>]
// text_table_generator table <data file> <output header> <output source> <include path>
//                      <namespace> <enum> <function>
// Checks a text table's data file and writes its constant tables as C++; a broken data
// file stops the build with a message naming its line, key and language. The controls
// table is a shell table whose texts the catalogue's guides may name as controls.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_rows.hpp"
#include "platform/atomic_file.hpp"
#include "platform/regular_file.hpp"
#include "shell_table.hpp"
#include "table_sources.hpp"

namespace {

constexpr std::uint64_t kDataLimit = 16u << 20;
constexpr std::string_view kUsage =
    "usage: text_table_generator catalogue <data file> <output source> <row count> [<controls table>]\n"
    "       text_table_generator table <data file> <output header> <output source> <include path> <namespace> "
    "<enum> <function>";

int fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// The file's bytes, or none with a message printed.
std::optional<std::vector<std::uint8_t>> read_data(std::string_view path) {
    auto bytes = platform::read_regular_file(path, kDataLimit);
    if (!bytes) {
        fail(std::string(path) + ": cannot be read (missing, not a file, or over 16 MiB)");
        return std::nullopt;
    }
    return std::move(*bytes);
}

std::string_view as_text(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Writes `text` unless the file holds it already, so nothing that compiles it is rebuilt.
bool write_output(const char* path, const std::string& text) {
    const auto current = platform::read_regular_file(path, text.size() + 1);
    if (current && as_text(*current) == text) return true;
    const auto stored = platform::store_file_atomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!stored) fail(std::string(path) + ": " + stored.error().display());
    return stored.has_value();
}

int make_catalogue(int argc, char** argv) {
    if (argc != 5 && argc != 6) return fail(std::string(kUsage));
    const std::string_view count_text = argv[4];
    std::size_t row_count = 0;
    const auto [end, ec] = std::from_chars(count_text.data(), count_text.data() + count_text.size(), row_count);
    if (ec != std::errc{} || end != count_text.data() + count_text.size() || row_count == 0)
        return fail("text_table_generator: \"" + std::string(count_text) + "\" is not a row count");

    std::vector<text_tables::RowTexts> controls;
    std::optional<std::vector<std::uint8_t>> control_bytes;
    if (argc == 6) {
        control_bytes = read_data(argv[5]);
        if (!control_bytes) return 1;
        const auto table = text_tables::read_shell_table(as_text(*control_bytes));
        if (!table) return fail(std::string(argv[5]) + ": " + table.error().display());
        for (const auto& entry : *table) controls.push_back(entry.texts);
    }
    const auto bytes = read_data(argv[2]);
    if (!bytes) return 1;
    const auto rows = text_tables::read_catalogue(as_text(*bytes), row_count, controls);
    if (!rows) return fail(std::string(argv[2]) + ": " + rows.error().display());
    return write_output(argv[3], text_tables::catalogue_source(*rows)) ? 0 : 1;
}

int make_table(int argc, char** argv) {
    if (argc != 9) return fail(std::string(kUsage));
    const auto bytes = read_data(argv[2]);
    if (!bytes) return 1;
    const auto table = text_tables::read_shell_table(as_text(*bytes));
    if (!table) return fail(std::string(argv[2]) + ": " + table.error().display());
    const text_tables::TableNames names{argv[5], argv[6], argv[7], argv[8]};
    const bool written = write_output(argv[3], text_tables::table_header(*table, names)) &&
                         write_output(argv[4], text_tables::table_source(*table, names));
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "catalogue") return make_catalogue(argc, argv);
    if (mode == "table") return make_table(argc, argv);
    return fail(std::string(kUsage));
}
