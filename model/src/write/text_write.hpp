#pragma once
// The keys of a text layer's content after its "type".

#include "model/text.hpp"
#include "write/record_writer.hpp"

namespace model::write {

void put_text_fields(RecordWriter& content, const TextLayer& text);

}  // namespace model::write
