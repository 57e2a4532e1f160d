// The project reader over any text, through both entries: parsed whole and read from the
// tree, and read from the text one layer at a time, with a chunk table that some embedded
// files will find and others miss; the tree is read again as one layer. Nothing in the
// text may crash the reader, hang it or make it read out of bounds, and the two entries
// must give the same records or the same failure.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "model/read/project_reader.hpp"
#include "platform/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    model::UnpackedProject source;
    model::ChunkId id{};
    for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<std::uint8_t>(i);
    source.chunks[id] = std::make_shared<const model::Bytes>(model::Bytes{0x89, 'P', 'N', 'G'});
    auto from_text = model::read_project_text(text, source.manifest, source.chunks);

    auto document = platform::json::parse(text);
    if (!document) {
        if (from_text || from_text.error().display() != document.error().display()) std::abort();
        return 0;
    }
    source.document = std::move(*document);
    auto from_tree = model::read_project_container(source);
    if (bool(from_tree) != bool(from_text)) std::abort();
    if (!from_tree && from_tree.error().display() != from_text.error().display()) std::abort();
    if (from_tree && !(from_tree->project == from_text->project && from_tree->extra == from_text->extra)) std::abort();
    (void)model::layer_from_value(std::move(source.document));
    return 0;
}
