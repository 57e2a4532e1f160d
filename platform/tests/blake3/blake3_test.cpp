// Run twice: against the SIMD build and against the portable-only build.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/blake3.hpp"
#include "platform/hex.hpp"

namespace {

// The pattern repeats after 251 bytes, which does not divide the 1024-byte chunks: byte 1024 is
// 20, as 4 * 251 is 1004. Neighbouring chunks thus differ, and mixing up their order would change
// the digest.
std::vector<std::uint8_t> pattern(std::size_t length) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

// The comparisons are exact, so the digits have to be lower case like those in the table.
std::string hex(const platform::Blake3Digest& digest) { return platform::to_hex(digest); }

// A known answer: the input length in bytes and the digest as 64 hex digits.
struct Vector {
    std::size_t length;
    const char* hash;
};

// The published BLAKE3 test vectors (input byte i is i % 251).
constexpr Vector kOfficial[] = {
    {0, "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262"},
    {1, "2d3adedff11b61f14c886e35afa036736dcd87a74d27b5c1510225d0f592e213"},
    {1023, "10108970eeda3eb932baac1428c7a2163b0e924c9a9e25b35bba72b28f70bd11"},
    {1024, "42214739f095a406f3fc83deb889744ac00df831c10daa55189b5d121c855af7"},
    {1025, "d00278ae47eb27b34faecf67b4fe263f82d5412916c1ffd97c8cb7fb814b8444"},
    {2048, "e776b6028c7cd22a4d0ba182a8bf62205d2ef576467e838ed6f2529b85fba24a"},
    {2049, "5f4d72f40d7a5f82b15ca2b2e44b1de3c2ef86c426c95c1af0b6879522563030"},
    {3072, "b98cb0ff3623be03326b373de6b9095218513e64f1ee2edd2525c7ad1e5cffd2"},
    {3073, "7124b49501012f81cc7f11ca069ec9226cecb8a2c850cfe644e327d22d3e1cd3"},
    {4096, "015094013f57a5277b59d8475c0501042c0b642e531b0a1c8f58d2163229e969"},
    {4097, "9b4052b38f1c5fc8b1f9ff7ac7b27cd242487b3d890d15c96a1c25b8aa0fb995"},
    {5120, "9cadc15fed8b5d854562b26a9536d9707cadeda9b143978f319ab34230535833"},
    {6144, "3e2e5b74e048f3add6d21faab3f83aa44d3b2278afb83b80b3c35164ebeca205"},
    {7168, "61da957ec2499a95d6b8023e2b0e604ec7f6b50e80a9678b89d2628e99ada77a"},
};

// Many lengths sit at or just past a multiple of the 1024-byte chunk: 1024 still fits one chunk,
// while 1025 needs a second and a parent node that joins them.
TEST(Blake3, MatchesOfficialVectors) {
    for (const auto& v : kOfficial) {
        EXPECT_EQ(hex(platform::blake3_digest(pattern(v.length))), v.hash) << v.length << " bytes";
    }
}

// Large enough for the widest SIMD kernels to hash many chunks at once; both builds
// must give this same digest.
TEST(Blake3, BuildsAgreeOnLargeInput) {
    // 1 << 20 bytes are 1024 full chunks.
    EXPECT_EQ(hex(platform::blake3_digest(pattern(1 << 20))),
              "74cb441fd087764ca9c3694da742ebe30cbeb3060a17009ca81825c7a8d10343");
}

TEST(Blake3, PiecesGiveTheDigestOfTheWhole) {
    const auto bytes = pattern(100000);
    // Cuts lie on and beside the 64-byte block and 1024-byte chunk borders. 0 makes the first
    // update empty, and 99999 leaves a single byte for the second.
    const std::size_t cuts[] = {0, 1, 63, 64, 1023, 1024, 5000, 65536, 99999};
    for (auto cut : cuts) {
        platform::Blake3Hasher hasher;
        hasher.update(std::span(bytes).first(cut));
        hasher.update(std::span(bytes).subspan(cut));
        EXPECT_EQ(hasher.finalize(), platform::blake3_digest(bytes)) << "cut at " << cut;
    }
    const std::string text = "TITLE \"x\"\nLUT_3D_SIZE 2\n";
    // Text must hash as its bare bytes, without a terminator.
    EXPECT_EQ(platform::blake3_digest(text),
              platform::blake3_digest(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
}

}  // namespace
