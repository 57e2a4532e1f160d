#pragma once
// The keys of a text layer's content after its "type".

#include "model/text.hpp"
#include "write/object_builder.hpp"

namespace model::write {

void put_text_fields(ObjectBuilder& content, const TextLayer& text);

}  // namespace model::write
