/*
 * Places a value as the root, or in the container at the back of open_, under key_ for objects.
 */
#include "platform/json_tree_writer.hpp"

namespace platform::json {

Value& TreeWriter::add(Value v) {
    if (open_.empty()) {
        root_ = std::move(v);
        return root_;
    }
    Value& container = *open_.back();
    if (container.is_array()) return container.append(std::move(v));
    return container.append_member(key_, std::move(v)).second;
}

}  // namespace platform::json
