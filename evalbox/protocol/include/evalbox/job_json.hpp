#pragma once
// The compact JSON of a job's records, written once for both of its uses: the text of an
// evaluate request to the helper, and the text hashed into a job's id (a writer whose
// sink feeds the hasher). Keys in their fixed order; members holding their defaults are
// left out as the animated values' stored form does; numbers that are not finite are
// written as null.

#include <map>
#include <string>

#include "evalbox/records.hpp"
#include "platform/json_out.hpp"

namespace evalbox {

// {"type": kind name, "param": the animation in stored form}.
void write_prop_value(platform::json::Out& out, const PropValue& value);

// {"value", "start", "unit", "dims"}.
void write_prop_input(platform::json::Out& out, const PropInput& prop);

// The member "transform": one key per property in byte order of the names.
void write_layer_transform(platform::json::Out& out, const std::map<std::string, PropInput, std::less<>>& transform);

// {"index", "name", "in_point", "out_point", "start", "transform"}.
void write_layer_info(platform::json::Out& out, const LayerInfo& layer);

// {"name", "width", "height", "duration", "frame_duration"}.
void write_comp_info(platform::json::Out& out, const CompInfo& comp);

// {"id", "source", "prop", "times", "layer", "comp", "seed"}.
void write_job(platform::json::Out& out, const Job& job);

}  // namespace evalbox
