/*
 * Writes a list of shape items by two routes, a field put into an object's Out and a RecordWriter
 * codec; both pass the same write_item, so an item has one form in either.
 */
#include "model/write/shape_write.hpp"

#include "fields/shape_item_fields.hpp"
#include "write/record_writer.hpp"

namespace model::write {

namespace {

Status write_item(Out& out, const ShapeItem& item) { return fields::write_tagged(out, item, kShapeItemKindNames); }

}  // namespace

Status put_items_field(Out& object, const std::vector<ShapeItem>& items) {
    return write_list(object.key("items"), items, write_item);
}

}  // namespace model::write

namespace model::fields {

void ItemsCodec::write(RecordWriter& o, std::string_view key, const std::vector<ShapeItem>& items) {
    o.list(key, items, write::write_item);
}

}  // namespace model::fields
