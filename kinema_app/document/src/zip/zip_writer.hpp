#pragma once
// Writing a ZIP archive into a seekable file, entry by entry, with no data descriptors: each
// local header is written when its entry starts and rewritten with the CRC-32 and both
// sizes once the entry's bytes are complete. Every entry gets the same fixed options: the
// date 1980-01-01 00:00:00, made on Unix by the version it needs to extract (1.0 stored,
// 2.0 deflate, 4.5 zstd or ZIP64), mode 0o100644, the UTF-8 flag only for a name with a
// byte above 127, no comment and no extra field but ZIP64's. Deflate runs at level 6, zstd
// at level 3.
//
// An entry of 4 GiB - 1 bytes or more is started in large-file mode with ZIP64 sizes in
// its local header; that is why an entry is started with its length. The archive gets
// ZIP64 end records when it has 65535 entries or more or its directory lies past 4 GiB.
//
// After an error the archive is unusable: every later call fails with the first error, and
// the caller drops the writer and the file.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zip/codec.hpp"
#include "zip/file_output.hpp"
#include "zip/zip_error.hpp"
#include "zip/zip_records.hpp"

namespace document::zip {

class ZipWriter {
public:
    // Writes from the start of `fd`, an empty file open for reading and writing (the atomic
    // writer's temporary file); the descriptor stays the caller's.
    explicit ZipWriter(int fd) : out_(fd) {}

    // Starts the entry `name` (raw bytes, at most 65535) that will get exactly `size` bytes.
    ZipResult<void> start_entry(std::string_view name, EntryMethod method, std::uint64_t size);
    // The entry's next bytes, compressed or written straight from `bytes` without copying
    // the whole entry.
    ZipResult<void> write(std::span<const std::uint8_t> bytes);
    // Ends the entry once all its bytes are written and completes its local header.
    ZipResult<void> finish_entry();
    // Writes the central directory and the end records, and flushes everything to the file
    // (which the caller still syncs).
    ZipResult<void> finish();

private:
    ZipResult<void> start_entry_unlatched(std::string_view name, EntryMethod method, std::uint64_t size);
    ZipResult<void> write_unlatched(std::span<const std::uint8_t> bytes);
    ZipResult<void> finish_entry_unlatched();
    ZipResult<void> finish_unlatched();
    // The call's result, kept as the answer to every later call when it is an error.
    template <class Call>
    ZipResult<void> latched(Call call) {
        if (failed_) return tl::make_unexpected(*failed_);
        auto result = call();
        if (!result) failed_ = result.error();
        return result;
    }

    struct Written {
        std::string name;
        EntryFacts facts;
    };
    struct Open {
        Written entry;
        bool zip64_sizes = false;
        std::uint64_t data_at = 0;
        std::uint64_t received = 0;
        std::unique_ptr<Encoder> encoder;  // none for a stored entry
    };
    FileOutput out_;
    std::vector<Written> entries_;
    std::optional<Open> open_;
    std::vector<std::uint8_t> record_;  // one record at a time
    std::optional<ZipError> failed_;  // the first error
};

}  // namespace document::zip
