// ui_catalogue_generator <data file> <output source> <row count>
// Checks the UI catalogue's data file and writes its constant tables as C++; a broken data
// file stops the build with a message naming its line, row and language.

#include <charconv>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "catalogue_rows.hpp"
#include "catalogue_source.hpp"
#include "platform/atomic_file.hpp"
#include "platform/regular_file.hpp"

namespace {

constexpr std::uint64_t kDataLimit = 16u << 20;

int fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: ui_catalogue_generator <data file> <output source> <row count>");
    const std::string_view data_path = argv[1];
    const std::string_view count_text = argv[3];
    std::size_t row_count = 0;
    const auto [end, ec] = std::from_chars(count_text.data(), count_text.data() + count_text.size(), row_count);
    if (ec != std::errc{} || end != count_text.data() + count_text.size() || row_count == 0)
        return fail("ui_catalogue_generator: \"" + std::string(count_text) + "\" is not a row count");

    auto bytes = platform::read_regular_file(data_path, kDataLimit);
    if (!bytes) return fail(std::string(data_path) + ": cannot be read (missing, not a file, or over 16 MiB)");
    const std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());

    const auto rows = ui_catalogue::read_catalogue(data, row_count);
    if (!rows) return fail(std::string(data_path) + ": " + rows.error().display());

    const std::string source = ui_catalogue::catalogue_source(*rows);
    // The same tables leave the file as it is, so nothing that compiles it is rebuilt.
    const auto current = platform::read_regular_file(argv[2], source.size() + 1);
    if (current && std::string_view(reinterpret_cast<const char*>(current->data()), current->size()) == source) return 0;
    const auto stored = platform::store_file_atomically(
        argv[2], std::span(reinterpret_cast<const std::uint8_t*>(source.data()), source.size()));
    if (!stored) return fail(std::string(argv[2]) + ": " + stored.error().display());
    return 0;
}
