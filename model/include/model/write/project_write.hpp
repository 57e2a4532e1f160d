#pragma once
// A whole project as its document value, with the embedded files as content-addressed
// chunks. Printing the value and storing the chunks is the container's business.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/document_error.hpp"
#include "model/project.hpp"
#include "model/read/project_reader.hpp"
#include "model/unpacked_project.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_out.hpp"

namespace model::write {

// One stored chunk: its kind ("bin" for embedded files) and bytes shared with the project.
struct Chunk {
    std::string kind;
    std::shared_ptr<const Bytes> bytes;
    bool operator==(const Chunk& o) const { return kind == o.kind && *bytes == *o.bytes; }
};

// What the container saves. The writer fills the manifest, the document and the chunks;
// the thumbnail and the parts are the container's to add.
struct DocumentPayload {
    PackageManifest manifest;
    std::optional<Bytes> thumbnail;
    platform::json::Value document;
    std::map<std::string, platform::json::Value> parts;
    std::map<ChunkId, Chunk> chunks;  // by digest bytes; one entry per distinct payload
};

// The document: the kept top-level keys in ascending byte order, then "project". The
// project itself is never changed.
tl::expected<DocumentPayload, DocumentError> project_to_value(const LoadedProject& loaded);

// The same document written onto an output (the container prints it as it goes); gives
// the chunk table. On a refusal what was written is to be dropped: a text writer with a
// sink is discarded, and the sink's file (a temporary one, moved over the target only once
// the whole document is written) removed.
tl::expected<std::map<ChunkId, Chunk>, DocumentError> write_project_document(const LoadedProject& loaded,
                                                                             platform::json::Out& out);

// [a, b], each element null when not finite.
platform::json::Value pair_to_value(double a, double b);

}  // namespace model::write
