/*
 * Parses layers on demand and remembers which ones parsed, so that the closing search for a fault
 * in the text parses only the rest.
 */
#include "read/deferred_layers.hpp"

#include <cstdint>

#include "model/read/layer_reader.hpp"

namespace model::doc_read {

DeferredLayers::DeferredLayers(std::string_view text, std::span<const platform::json::DeferredSpan> spans)
    : text_(text), spans_(spans), parsed_(spans.size()) {}

Read<Layer> DeferredLayers::read(const Value& v) {
    // Only the outline's stand-ins come here; anything else reads as it stands.
    const std::uint64_t index = v.get<std::uint64_t>();
    if (!v.is_number_unsigned() || index >= spans_.size()) return read_layer(v);
    auto tree = platform::json::parse_deferred(text_, spans_[index]);
    if (!tree) return tl::unexpected(ReadError{tree.error().display()});
    // Marked before the layer is read: a layer that parses but is then refused has no fault in its
    // text. A failed parse stays unmarked, so first_fault meets it again.
    parsed_[index] = true;
    return read_layer(*tree);
}

std::optional<platform::json::ParseError> DeferredLayers::first_fault() const {
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (parsed_[i]) continue;
        auto tree = platform::json::parse_deferred(text_, spans_[i]);
        if (!tree) return std::move(tree.error());
    }
    return std::nullopt;
}

}  // namespace model::doc_read
