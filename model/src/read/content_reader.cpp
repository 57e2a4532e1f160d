// A layer's content: the kind named by "type" (or by the first element of the array
// form) and the kind's own fields, read where they stand.

#include "fields/content_fields.hpp"
#include "fields/layer_fields.hpp"
#include "model/read/layer_reader.hpp"

namespace model {

platform::json::Read<Content> read_content(const platform::json::Value& v) {
    return fields::read_tagged<Content>(v, kContentKindNames, "internally tagged enum Content", doc_read::kStructure);
}

fields::ReadStatus fields::ContentCodec::read(const Value& v, Content& out, const ReadStyle&) {
    return store(out, read_content(v));
}

}  // namespace model
