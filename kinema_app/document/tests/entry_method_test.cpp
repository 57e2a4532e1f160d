/*
 * Tables the choice between storing a chunk as it is and compressing it with Zstd, by kind and
 * length.
 */
#include "document/entry_method.hpp"

#include <gtest/gtest.h>

#include <cstdint>

using namespace document;

TEST(EntryMethod, StoresCompressedKindsAndSmallChunks) {
    struct Row {
        const char* kind;
        std::uint64_t length;
        EntryMethod method;
    };
    // Kinds match whole, so "pngx" is compressed though "png" is not; for "json" compression
    // begins at 256 bytes.
    const Row rows[] = {
        {"json", 255, EntryMethod::Stored},
        {"json", 256, EntryMethod::Zstd},
        {"png", std::uint64_t{1} << 32, EntryMethod::Stored},
        {"woff2", 4096, EntryMethod::Stored},
        {"jpeg", 4096, EntryMethod::Stored},
        {"bin", 0, EntryMethod::Stored},
        {"bin", 4096, EntryMethod::Zstd},
        {"pngx", 4096, EntryMethod::Zstd},
    };
    for (const auto& r : rows) EXPECT_EQ(chunk_method(r.kind, r.length), r.method) << r.kind << " " << r.length;
}
