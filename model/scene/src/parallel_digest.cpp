#include "parallel_digest.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

extern "C" {
#include <blake3_impl.h>
}

#include "platform/parallel_rows.hpp"

namespace model::scene {

namespace {

// Chunks joined by one worker: 512 KB, a power of two so that every full group is a
// subtree of the whole tree.
constexpr std::size_t kGroupChunks = 512;
constexpr std::size_t kChunk = BLAKE3_CHUNK_LEN;
// Bytes of rows written before they are hashed, little enough to stay in cache meanwhile.
constexpr std::size_t kBatchBytes = 64 * 1024;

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
// is. That is the tree `join` builds, whose left subtrees are whole powers of two. The
// values are overwritten.
Cv join_levels(Cv* cvs, std::size_t n) {
    std::array<const std::uint8_t*, kGroupChunks / 2> pairs{};
    std::array<Cv, kGroupChunks / 2> parents;
    const Cv key = key_words();
    while (n > 1) {
        const std::size_t joined = n / 2;
        // Two neighbouring values are one 64-byte block.
        for (std::size_t i = 0; i < joined; ++i) pairs[i] = reinterpret_cast<const std::uint8_t*>(&cvs[2 * i]);
        blake3_hash_many(pairs.data(), joined, 1, key.data(), 0, false, PARENT, 0, 0,
                         reinterpret_cast<std::uint8_t*>(parents.data()));
        std::copy_n(parents.begin(), joined, cvs);
        if (n % 2 == 1) cvs[joined] = cvs[n - 1];
        n = joined + n % 2;
    }
    return cvs[0];
}

// The chaining values of the whole chunks [first, last), which lie in the body, each
// marked as hashed.
void hash_chunks(const Chunks& chunks, std::size_t first, std::size_t last, Cv* cvs, std::uint8_t* hashed) {
    constexpr std::size_t kAtOnce = 64;
    std::array<const std::uint8_t*, kAtOnce> inputs{};
    const Cv key = key_words();
    for (std::size_t k = first; k < last; k += kAtOnce) {
        const std::size_t n = std::min(kAtOnce, last - k);
        for (std::size_t i = 0; i < n; ++i) inputs[i] = chunks.chunk(k + i);
        blake3_hash_many(inputs.data(), n, kChunk / BLAKE3_BLOCK_LEN, key.data(), k, true, 0, CHUNK_START, CHUNK_END,
                         reinterpret_cast<std::uint8_t*>(cvs + k));
        std::fill_n(hashed + k, n, std::uint8_t{1});
    }
}

// The chaining value of the chunks of group g, hashing first those no range of rows held
// whole: the first, the last and those across the ends of ranges.
Cv group_cv(const Chunks& chunks, std::size_t g, Cv* cvs, const std::uint8_t* hashed) {
    const std::size_t first = g * kGroupChunks;
    const std::size_t n = std::min(kGroupChunks, chunks.count() - first);
    const Cv key = key_words();
    for (std::size_t k = first; k < first + n; ++k) {
        if (hashed[k]) continue;
        const std::uint8_t* input = chunks.chunk(k);
        if (chunks.length(k) == kChunk)
            blake3_hash_many(&input, 1, kChunk / BLAKE3_BLOCK_LEN, key.data(), k, true, 0, CHUNK_START, CHUNK_END,
                             reinterpret_cast<std::uint8_t*>(cvs + k));
        else cvs[k] = partial_chunk_cv(input, chunks.length(k), k);
    }
    return join_levels(cvs + first, n);
}

}  // namespace

platform::Blake3Digest parallel_blake3(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body,
                                       std::size_t row_bytes, const BodyRows& write) {
    Chunks chunks;
    chunks.body = body;
    chunks.head_size = head.size();
    chunks.total = head.size() + body.size();
    const std::size_t rows = row_bytes == 0 ? 0 : body.size() / row_bytes;
    if (chunks.count() <= 2 * kGroupChunks || head.size() > kChunk || row_bytes == 0) {
        if (write) platform::parallel_rows(rows, [&](std::size_t first, std::size_t last) { write(first, last); });
        platform::Blake3Hasher hasher;
        hasher.update(head);
        hasher.update(body);
        return hasher.finalize();
    }
    // BLAKE3 learns the processor's features on first use into a plain static: learn them
    // here, before the workers all ask at once.
    static const std::size_t simd_degree = blake3_simd_degree();
    (void)simd_degree;
    const auto cvs = std::make_unique_for_overwrite<Cv[]>(chunks.count());
    std::vector<std::uint8_t> hashed(chunks.count());
    // Each range hashes the chunks that lie whole inside the rows it has written so far.
    const std::size_t batch_rows = std::max<std::size_t>(1, kBatchBytes / row_bytes);
    platform::parallel_rows(rows, [&](std::size_t first, std::size_t last) {
        std::size_t next = std::max<std::size_t>(1, (head.size() + first * row_bytes + kChunk - 1) / kChunk);
        for (std::size_t y = first; y < last;) {
            const std::size_t end = std::min(last, y + batch_rows);
            if (write) write(y, end);
            const std::size_t whole = (head.size() + end * row_bytes) / kChunk;
            if (whole > next) hash_chunks(chunks, next, whole, cvs.get(), hashed.data());
            next = std::max(next, whole);
            y = end;
        }
    });
    std::memcpy(chunks.first.data(), head.data(), head.size());
    std::memcpy(chunks.first.data() + head.size(), body.data(), kChunk - head.size());
    const std::size_t groups = (chunks.count() + kGroupChunks - 1) / kGroupChunks;
    std::vector<Cv> group_cvs(groups);
    platform::parallel_rows(groups, [&](std::size_t first, std::size_t last) {
        for (std::size_t g = first; g < last; ++g) group_cvs[g] = group_cv(chunks, g, cvs.get(), hashed.data());
    });
    // More than one group, so the root is a parent node.
    const std::size_t left = left_chunks(groups);
    const Cv root = parent_cv(join(group_cvs.data(), left), join(group_cvs.data() + left, groups - left), ROOT);
    platform::Blake3Digest out;
    std::memcpy(out.data(), root.data(), out.size());
    return out;
}

}  // namespace model::scene
