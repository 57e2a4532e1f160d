/*
 * Turns names, numbers and name-key pairs into 64-bit hashes with a readable text beside them, and
 * mixes an id's hash into the hash of a path. Each constructor seeds the hash with its own tag, so
 * equal texts from different constructors are hashed from different starting states.
 */
#include "gui/element/element_id.hpp"

#include <string>

namespace gui {

namespace {

// FNV-1a over the bytes, with a tag so that the number 1 and the name "1" differ.
std::uint64_t fnv(std::string_view bytes, std::uint64_t h) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

constexpr std::uint64_t kBasis = 0xcbf29ce484222325ull;

}  // namespace

ElementId::ElementId(std::string_view name) : hash_(fnv(name, fnv("n", kBasis))), text_(name) {}

ElementId::ElementId(std::int64_t number) : text_(std::to_string(number)) { hash_ = fnv(text_, fnv("i", kBasis)); }

ElementId::ElementId(std::string_view name, std::int64_t key) : text_(std::string(name) + ":" + std::to_string(key)) {
    hash_ = fnv(text_, fnv("k", kBasis));
}

ElementId::ElementId(std::string_view name, std::string_view key) : text_(std::string(name) + ":" + std::string(key)) {
    // The name's length goes into the seed because the joined text is ambiguous: ("a:b", "c") and
    // ("a", "b:c") both read a:b:c, but their seeds use 3 and 1.
    hash_ = fnv(text_, fnv(std::to_string(name.size()), fnv("t", kBasis)));
}

std::uint64_t combine_id_hash(std::uint64_t path, std::uint64_t id) {
    // splitmix64 of the pair
    std::uint64_t z = path * 0x9e3779b97f4a7c15ull + id;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace gui
