#pragma once
// Where the layers stand in the project document: the values a reading from the text
// leaves out of the outline and parses one at a time, so that no more than one layer's
// tree is in memory.

#include "platform/json_outline.hpp"

namespace model::doc_read {

inline constexpr platform::json::PathStep kLayerPath[] = {
    platform::json::PathStep::member("project"), platform::json::PathStep::member("comps"),
    platform::json::PathStep::element(),         platform::json::PathStep::member("layers"),
    platform::json::PathStep::element(),
};

}  // namespace model::doc_read
