#pragma once
// The records of an update answer: the signed envelope and the manifest inside it, read
// with exactly their keys.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace shell::update {

struct Envelope {
    std::string manifest;  // base64 of the manifest's JSON bytes
    std::string key;  // the id of the key that signed it
    std::string signature;  // base64 of the 64-byte Ed25519 signature
};

struct Asset {
    std::string url;
    std::string sha256;
    std::uint64_t size = 0;
};

struct Manifest {
    std::uint32_t format = 0;
    std::string product;
    std::string version;
    std::optional<std::string> notes;
    std::map<std::string, Asset> files;  // by platform; the later of two equal keys counts
};

// The JSON reader's message, with " at line {} column {}" where the parser stopped.
tl::expected<Envelope, std::string> read_envelope(std::string_view text);
tl::expected<Manifest, std::string> read_manifest(std::string_view text);

}  // namespace shell::update
