// Any bytes laid out as an autosave journal folder and read back as a project. The bytes up
// to the first "\n--\n" become "state.json"; each of the next two pieces, when there are
// any, is a chunk file named by its first line (a plain file name, else the piece is
// dropped) and holding the rest. Nothing in them may crash the reader, hang it, read out of
// bounds or allocate more than the bounds allow, and a project that opens can be saved again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "document/journal/journal_reader.hpp"
#include "platform/private_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparator = "\n--\n";
constexpr int kMostChunkFiles = 2;

// The journal folder, made once for the whole run.
const fs::path& journal_folder() {
    static const platform::PrivateFolder folder = platform::PrivateFolder::create("journal-read-fuzz").value();
    static const fs::path journal = folder / "1.journal";
    return journal;
}

bool plain_file_name(std::string_view name) {
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void write(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The next piece of `rest`, which loses it and its separator.
std::string_view next_piece(std::string_view& rest) {
    const std::size_t end = rest.find(kSeparator);
    const std::string_view piece = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + kSeparator.size());
    return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& journal = journal_folder();
    fs::remove_all(journal);
    fs::create_directories(journal / "chunks");
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const bool has_chunks = rest.find(kSeparator) != std::string_view::npos;
    write(journal / "state.json", next_piece(rest));
    for (int i = 0; has_chunks && i < kMostChunkFiles && !rest.empty(); ++i) {
        std::string_view piece = next_piece(rest);
        const std::size_t line_end = piece.find('\n');
        const std::string_view name = piece.substr(0, line_end);
        if (!plain_file_name(name)) continue;
        write(journal / "chunks" / name, line_end == std::string_view::npos ? "" : piece.substr(line_end + 1));
    }
    auto read = document::read_journal_project(journal);
    if (read && !document::contents_to_save(read->loaded, read->kept)) std::abort();
    return 0;
}
