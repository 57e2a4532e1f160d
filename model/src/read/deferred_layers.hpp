#pragma once
// The layers of a project read from its text one at a time. The document's outline holds
// a stand-in for each layer of each composition; the composition reader parses a layer
// only when it comes to it, reads it and drops its tree, so that no more than one layer's
// tree is in memory. Set for the length of one reading, on its thread.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/layer.hpp"
#include "platform/json_outline.hpp"
#include "read/styles.hpp"

namespace model::doc_read {

// Where the layers stand in the document.
inline constexpr platform::json::PathStep kLayerPath[] = {
    platform::json::PathStep::member("project"), platform::json::PathStep::member("comps"),
    platform::json::PathStep::element(),         platform::json::PathStep::member("layers"),
    platform::json::PathStep::element(),
};

class DeferredLayers {
public:
    // `spans` are the outline's, of `text`; both outlive this.
    DeferredLayers(std::string_view text, std::span<const platform::json::DeferredSpan> spans);
    DeferredLayers(const DeferredLayers&) = delete;
    DeferredLayers& operator=(const DeferredLayers&) = delete;

    // The layer the outline's stand-in `v` names, parsed and read. A text that does not
    // parse gives the parser's message; `first_fault` then tells the failure.
    Read<Layer> read(const Value& v);

    // The first layer in document order whose text does not parse, parsing each one that
    // was not read: a fault in the text is the failure of the whole reading, whatever the
    // reading met.
    std::optional<platform::json::ParseError> first_fault() const;

    // The layers being read on this thread; none while a tree is read.
    static inline thread_local DeferredLayers* current = nullptr;

private:
    std::string_view text_;
    std::span<const platform::json::DeferredSpan> spans_;
    std::vector<bool> parsed_;
};

// Sets `DeferredLayers::current` for its lifetime.
class ReadingDeferred {
public:
    explicit ReadingDeferred(DeferredLayers& layers) { DeferredLayers::current = &layers; }
    ~ReadingDeferred() { DeferredLayers::current = nullptr; }
    ReadingDeferred(const ReadingDeferred&) = delete;
    ReadingDeferred& operator=(const ReadingDeferred&) = delete;
};

}  // namespace model::doc_read
