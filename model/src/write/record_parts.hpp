#pragma once
// Pieces that layers and compositions share.

#include "model/layer.hpp"
#include "write/record_writer.hpp"

namespace model::write {

Status write_marker(Out& out, const Marker& marker);

}  // namespace model::write
