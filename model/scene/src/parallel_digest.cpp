#include "parallel_digest.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

extern "C" {
#include <blake3_impl.h>
}

#include "platform/parallel_rows.hpp"

namespace model::scene {

namespace {

// Chunks a worker hashes at once: 512 KB, a power of two so that every full group is a
// subtree of the whole tree.
constexpr std::size_t kGroupChunks = 512;
constexpr std::size_t kChunk = BLAKE3_CHUNK_LEN;

using Cv = std::array<std::uint32_t, 8>;
static_assert(sizeof(Cv) == 32, "chaining values lie back to back");

Cv key_words() {
    Cv cv;
    std::memcpy(cv.data(), IV, sizeof IV);
    return cv;
}

// The input read as whole chunks: chunk 0 is the head and the body's first bytes, copied
// into one buffer; later chunks lie inside the body.
struct Chunks {
    std::span<const std::uint8_t> body;
    std::size_t head_size = 0;
    std::array<std::uint8_t, kChunk> first{};
    std::size_t total = 0;  // bytes

    const std::uint8_t* chunk(std::size_t k) const {
        return k == 0 ? first.data() : body.data() + (k * kChunk - head_size);
    }
    std::size_t length(std::size_t k) const { return std::min(kChunk, total - k * kChunk); }
    std::size_t count() const { return (total + kChunk - 1) / kChunk; }
};

Cv parent_cv(const Cv& left, const Cv& right, std::uint8_t flags) {
    std::uint8_t block[BLAKE3_BLOCK_LEN];
    std::memcpy(block, left.data(), 32);
    std::memcpy(block + 32, right.data(), 32);
    Cv cv = key_words();
    blake3_compress_in_place(cv.data(), block, BLAKE3_BLOCK_LEN, 0, std::uint8_t(flags | PARENT));
    return cv;
}

// A chunk shorter than 1024 bytes (only the last one is), block by block.
Cv partial_chunk_cv(const std::uint8_t* data, std::size_t size, std::uint64_t counter) {
    Cv cv = key_words();
    std::size_t at = 0;
    for (std::size_t block = 0;; ++block) {
        const std::size_t n = std::min<std::size_t>(BLAKE3_BLOCK_LEN, size - at);
        std::uint8_t buffer[BLAKE3_BLOCK_LEN] = {};
        std::memcpy(buffer, data + at, n);
        at += n;
        const bool last = at == size;
        const std::uint8_t flags = std::uint8_t((block == 0 ? CHUNK_START : 0) | (last ? CHUNK_END : 0));
        blake3_compress_in_place(cv.data(), buffer, std::uint8_t(n), counter, flags);
        if (last) return cv;
    }
}

std::size_t left_chunks(std::size_t n) {
    std::size_t left = 1;
    while (left * 2 < n) left *= 2;
    return left;
}

// Joins the chaining values of consecutive subtrees the way the tree does.
Cv join(const Cv* cvs, std::size_t n) {
    if (n == 1) return cvs[0];
    const std::size_t left = left_chunks(n);
    return parent_cv(join(cvs, left), join(cvs + left, n - left), 0);
}

// The chaining value of n consecutive subtrees' values, n at most one group, joined a level
// at a time: each level's pairs compressed side by side, an odd last value carried up as it
// is. That is the tree `join` builds, whose left subtrees are whole powers of two.
Cv join_levels(std::array<Cv, kGroupChunks>& cvs, std::size_t n) {
    std::array<const std::uint8_t*, kGroupChunks / 2> pairs{};
    std::array<Cv, kGroupChunks / 2> parents;
    const Cv key = key_words();
    while (n > 1) {
        const std::size_t joined = n / 2;
        // Two neighbouring values are one 64-byte block.
        for (std::size_t i = 0; i < joined; ++i) pairs[i] = reinterpret_cast<const std::uint8_t*>(&cvs[2 * i]);
        blake3_hash_many(pairs.data(), joined, 1, key.data(), 0, false, PARENT, 0, 0,
                         reinterpret_cast<std::uint8_t*>(parents.data()));
        std::copy_n(parents.begin(), joined, cvs.begin());
        if (n % 2 == 1) cvs[joined] = cvs[n - 1];
        n = joined + n % 2;
    }
    return cvs[0];
}

// The chaining value of chunks [first, first + n), n at most one group.
Cv group_cv(const Chunks& chunks, std::size_t first, std::size_t n) {
    std::array<const std::uint8_t*, kGroupChunks> inputs{};
    std::array<Cv, kGroupChunks> cvs;
    std::size_t whole = 0;
    while (whole < n && chunks.length(first + whole) == kChunk) {
        inputs[whole] = chunks.chunk(first + whole);
        ++whole;
    }
    const Cv key = key_words();
    blake3_hash_many(inputs.data(), whole, kChunk / BLAKE3_BLOCK_LEN, key.data(), first, true, 0, CHUNK_START,
                     CHUNK_END, reinterpret_cast<std::uint8_t*>(cvs.data()));
    if (whole < n)
        cvs[whole] = partial_chunk_cv(chunks.chunk(first + whole), chunks.length(first + whole), first + whole);
    return join_levels(cvs, n);
}

}  // namespace

platform::Blake3Digest parallel_blake3(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body) {
    Chunks chunks;
    chunks.body = body;
    chunks.head_size = head.size();
    chunks.total = head.size() + body.size();
    if (chunks.count() <= 2 * kGroupChunks) {
        platform::Blake3Hasher hasher;
        hasher.update(head);
        hasher.update(body);
        return hasher.finalize();
    }
    std::memcpy(chunks.first.data(), head.data(), head.size());
    std::memcpy(chunks.first.data() + head.size(), body.data(), kChunk - head.size());
    const std::size_t groups = (chunks.count() + kGroupChunks - 1) / kGroupChunks;
    std::vector<Cv> cvs(groups);
    platform::parallel_rows(groups, [&](std::size_t first, std::size_t last) {
        for (std::size_t g = first; g < last; ++g)
            cvs[g] = group_cv(chunks, g * kGroupChunks, std::min(kGroupChunks, chunks.count() - g * kGroupChunks));
    });
    // More than one group, so the root is a parent node.
    const std::size_t left = left_chunks(groups);
    const Cv root = parent_cv(join(cvs.data(), left), join(cvs.data() + left, groups - left), ROOT);
    platform::Blake3Digest out;
    std::memcpy(out.data(), root.data(), out.size());
    return out;
}

}  // namespace model::scene
