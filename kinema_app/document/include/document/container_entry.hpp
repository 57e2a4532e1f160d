#pragma once
// The entries of a package by name: what each name stands for, and the rules that every
// reader and writer applies to entry names, part names, chunk ids and chunk kinds.

#include <string>
#include <string_view>
#include <variant>

#include "document/package_error.hpp"
#include "model/chunk_id.hpp"
#include "platform/expected.hpp"

namespace document {

using model::ChunkId;
// A chunk id's text form (64 lower-case hexadecimal digits) and its reading back.
using model::chunk_name;
using model::parse_chunk_id;

namespace entry {
struct Mimetype {};
struct Manifest {};
struct Document {};
struct Thumbnail {};
struct Part {
    std::string name;  // the part name, without "parts/" and ".json"
};
struct Chunk {
    ChunkId id;
    std::string kind;  // the file extension, without the dot
};
struct Other {
    std::string name;  // the whole entry name
};
struct Folder {};
}  // namespace entry

using ContainerEntry = std::variant<entry::Mimetype, entry::Manifest, entry::Document, entry::Thumbnail, entry::Part,
                                    entry::Chunk, entry::Other, entry::Folder>;

// What an entry name stands for, or a `Damaged` refusal: "entry name {}", "part name {}" or
// "chunk name {}" with the whole name, or "bad chunk kind {}" with the kind.
[[nodiscard]] tl::expected<ContainerEntry, PackageError> classify_entry_name(std::string_view name);

// 1 to 64 bytes of "a" to "z", "0" to "9", "_" and "-".
bool is_part_name(std::string_view text);

// 1 to 16 bytes of "a" to "z" and "0" to "9".
bool is_chunk_kind(std::string_view text);
// "bad chunk kind {}": why a kind that is no chunk kind is refused.
std::string bad_chunk_kind(std::string_view text);

// "parts/{name}.json".
std::string part_entry_name(std::string_view part);
// "{id}.{kind}": the chunk's file name in a journal's "chunks" folder.
std::string chunk_file_name(const ChunkId& id, std::string_view kind);
// "chunks/{id}.{kind}": the chunk's entry in a package.
std::string chunk_entry_name(const ChunkId& id, std::string_view kind);

}  // namespace document
