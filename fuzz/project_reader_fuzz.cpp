// The project reader over any text: parsed as a document and read whole, with a chunk
// table that some embedded files will find and others miss, and read again as one layer.
// Nothing in the text may crash the reader, hang it or make it read out of bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "model/read/project_reader.hpp"
#include "platform/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto document = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!document) return 0;
    model::UnpackedProject source;
    source.document = std::move(*document);
    model::ChunkId id{};
    for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<std::uint8_t>(i);
    source.chunks[id] = model::Bytes{0x89, 'P', 'N', 'G'};
    (void)model::read_project_container(source);
    (void)model::layer_from_value(std::move(source.document));
    return 0;
}
