#include "platform/json_tree_writer.hpp"

namespace platform::json {

Value& TreeWriter::add(Value v) {
    if (open_.empty()) {
        root_ = std::move(v);
        return root_;
    }
    Value& container = *open_.back();
    if (container.is_array()) {
        container.push_back(std::move(v));
        return container.items().back();
    }
    container.push_member(key_, std::move(v));
    return members(container).back().second;
}

}  // namespace platform::json
