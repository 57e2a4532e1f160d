#include "record_parts.hpp"

namespace model::write {

Written marker_to_value(const Marker& marker) {
    ObjectBuilder o(3);
    o.number("time", marker.time);
    if (marker.duration != 0) o.number("duration", marker.duration);
    if (!marker.label.empty()) o.string("label", marker.label);
    return std::move(o).finish();
}

void put_kept_keys(Value& object, const Extra& kept) {
    for (const auto& [key, value] : kept.entries) object[key] = value;
}

void put_kept_keys(ObjectBuilder& record, const Extra& kept) {
    if (!record.failed()) put_kept_keys(record.object(), kept);
}

}  // namespace model::write
