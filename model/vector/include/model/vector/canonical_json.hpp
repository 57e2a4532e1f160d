#pragma once
// The compact canonical JSON text of a vector document, from which shape sources take
// their identity: equal documents give equal texts.
//
// Object keys are the records' field names; node kinds, paints, shapes and the other
// unions carry their variant under "type" ("layer", "solid", "rect", "move-to", ...);
// enumeration values are lower-case and hyphenated ("color-burn"); a node leaves out an
// empty name and note, `visible` true, `locked` false, the identity transform, opacity 1,
// blend normal and no mask; numbers that are not finite are null; `extra` entries are
// further keys of their object; asset bytes are a lower-case hex string.

#include <functional>
#include <string>
#include <string_view>

#include "model/vector/document.hpp"

namespace model::vector {

// Hands the text to `sink` in pieces; their concatenation is `canonical_json(doc)`.
void write_canonical_json(const Document& doc, const std::function<void(std::string_view)>& sink);

std::string canonical_json(const Document& doc);

}  // namespace model::vector
