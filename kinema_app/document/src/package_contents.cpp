/*
 * Chooses the unpacked-size limit for a container entry by its kind. `unpack_entries` compares an
 * entry's claimed size with it before reading, and skips the entry when there is none, as for a
 * folder.
 */
#include "document/package_contents.hpp"

#include "platform/overloaded.hpp"

namespace document {

std::optional<std::uint64_t> entry_size_limit(const ContainerEntry& entry, const PackageLimits& limits) {
    using Limit = std::optional<std::uint64_t>;
    // The visitor names each kind without a catch-all, so a kind added to the variant fails to
    // compile until it gets a limit.
    return std::visit(platform::Overloaded{
                          [](const entry::Mimetype&) -> Limit { return kMimetypeSize; },
                          [&](const entry::Manifest&) -> Limit { return limits.manifest_size; },
                          [&](const entry::Document&) -> Limit { return limits.document_size; },
                          [&](const entry::Thumbnail&) -> Limit { return limits.thumbnail_size; },
                          [&](const entry::Part&) -> Limit { return limits.document_size; },
                          [&](const entry::Chunk&) -> Limit { return limits.chunk_size; },
                          [&](const entry::Other&) -> Limit { return limits.other_size; },
                          [](const entry::Folder&) -> Limit { return std::nullopt; },
                      },
                      entry);
}

}  // namespace document
