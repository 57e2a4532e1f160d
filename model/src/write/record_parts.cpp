#include "write/record_parts.hpp"

namespace model::write {

Written marker_to_value(const Marker& marker) {
    ObjectBuilder o(3);
    o.number("time", marker.time);
    if (marker.duration != 0) o.number("duration", marker.duration);
    if (!marker.label.empty()) o.string("label", marker.label);
    return std::move(o).finish();
}

// A kept key that the record also writes takes the record's place; the others are
// appended, so only the record's own members are ever searched.
void put_kept_keys(Value& object, const Extra& kept) {
    if (kept.entries.empty()) return;
    if (object.is_null()) object = Value::object();
    const std::size_t own_count = object.size();
    for (const auto& [key, value] : kept.entries) {
        // Appending may move the members, so they are looked up anew each time.
        const auto own = platform::json::members(object).first(own_count);
        std::size_t i = 0;
        while (i < own_count && own[i].first != key) ++i;
        if (i < own_count) {
            own[i].second = value;
        } else {
            object.push_member(key, value);
        }
    }
}

void put_kept_keys(ObjectBuilder& record, const Extra& kept) {
    if (!record.failed()) put_kept_keys(record.object(), kept);
}

}  // namespace model::write
