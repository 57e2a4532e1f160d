/*
 * Makes the inputs of the ZIP tests and reads the results back. `write_archive` streams a list of
 * entry specs through a `ZipWriter` in growing pieces, and `read_entry` pulls one entry out of a
 * `ZipReader` until a read comes up short. Shell commands go through `run`, on which `has_program`
 * and `zipinfo_entries` rest. No state is kept between calls.
 */
#include "zip_test_support.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "zip/zip_writer.hpp"

namespace document::zip::test_support {

Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The same length and seed give the same bytes everywhere: the standard fixes the output of
// `std::mt19937`, and plain `%` avoids the distributions, whose results vary by library.
Bytes sample_bytes(std::size_t length, std::uint32_t seed) {
    std::mt19937 random(seed);
    static constexpr std::string_view kWords[] = {"layer ", "mask ", "keyframe ", "ease ", "blur ", "\n"};
    Bytes out;
    // The longest word has 9 bytes, so the loop overshoots by at most 8, which the spare 16 hold
    // and the last resize cuts off.
    out.reserve(length + 16);
    while (out.size() < length) {
        if (random() % 4 == 0) {
            out.push_back(std::uint8_t(random()));
        } else {
            const std::string_view word = kWords[random() % std::size(kWords)];
            out.insert(out.end(), word.begin(), word.end());
        }
    }
    out.resize(length);
    return out;
}

platform::PrivateFolder test_folder() { return platform::PrivateFolder::create("zip-test").value(); }

void write_file(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

ZipResult<void> write_archive(const std::filesystem::path& path, const std::vector<EntrySpec>& entries) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return tl::make_unexpected(ZipError::system_error(errno));
    ZipWriter writer(fd);
    // The early returns leave only this lambda, so the descriptor is closed after a failed step
    // too.
    auto written = [&]() -> ZipResult<void> {
        for (const EntrySpec& entry : entries) {
            if (auto started = writer.start_entry(entry.name, entry.method, entry.bytes.size()); !started) {
                return started;
            }
            // In uneven pieces, so that the pieces meet the buffers' edges anywhere.
            std::span<const std::uint8_t> left(entry.bytes);
            // The pieces are 1, 10, 37, 118 bytes and so on, the last one cut to what is left. An
            // empty entry gets no write at all.
            for (std::size_t piece = 1; !left.empty(); piece = piece * 3 + 7) {
                const std::size_t n = std::min(piece, left.size());
                if (auto wrote = writer.write(left.first(n)); !wrote) return wrote;
                left = left.subspan(n);
            }
            if (auto finished = writer.finish_entry(); !finished) return finished;
        }
        return writer.finish();
    }();
    ::close(fd);
    return written;
}

ZipResult<Bytes> read_entry(const ZipReader& reader, std::size_t index, std::size_t piece) {
    auto stream = reader.open_entry(index);
    if (!stream) return tl::make_unexpected(stream.error());
    Bytes out;
    for (;;) {
        const std::size_t at = out.size();
        out.resize(at + piece);
        auto got = stream->read(std::span(out).subspan(at));
        if (!got) return tl::make_unexpected(got.error());
        out.resize(at + *got);
        // A short read marks the end: 5000 bytes in pieces of 4096 come as 4096 and 904. A length
        // that is an exact multiple takes one more read of 0 bytes, and `piece` must be at least 1
        // for the loop to end.
        if (*got < piece) return out;
    }
}

std::vector<std::string> zipinfo_entries(const std::filesystem::path& path) {
    const ProgramResult info = run("zipinfo -v " + quoted(path));
    EXPECT_EQ(info.status, 0) << info.output;
    std::string text;
    for (std::size_t i = 0; i < info.output.size(); ++i) {
        // Only spaces are merged; line breaks stay, so an expected text can span lines as "\n
        // version".
        if (info.output[i] == ' ' && !text.empty() && text.back() == ' ') continue;
        text += info.output[i];
    }
    std::vector<std::string> entries;
    const std::string mark = "Central directory entry #";
    for (std::size_t at = text.find(mark); at != std::string::npos;) {
        const std::size_t next = text.find(mark, at + 1);
        // For the last entry `next` is `npos`, and the oversized count makes `substr` run to the
        // end of the text.
        entries.push_back(text.substr(at, next - at));
        at = next;
    }
    return entries;
}

bool has_program(const std::string& name) { return run("command -v " + name).status == 0; }

ProgramResult run(const std::string& command) { return platform::testing::run_command(command + " 2>&1"); }

std::string quoted(const std::filesystem::path& path) { return platform::testing::shell_quoted(path); }

}  // namespace document::zip::test_support
