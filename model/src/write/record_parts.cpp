#include "write/record_parts.hpp"

namespace model::write {

Status write_marker(Out& out, const Marker& marker) {
    RecordWriter o(out);
    o.number("time", marker.time);
    if (marker.duration != 0) o.number("duration", marker.duration);
    if (!marker.label.empty()) o.string("label", marker.label);
    return std::move(o).finish();
}

}  // namespace model::write
