/*
 * Writes a marker through the generic field writer, passing its Status on.
 */
#include "write/record_parts.hpp"

#include "fields/layer_fields.hpp"

namespace model::write {

Status write_marker(Out& out, const Marker& marker) { return fields::write_fields(out, marker); }

}  // namespace model::write
