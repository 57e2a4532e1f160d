#pragma once
// What the composition view of the inspector column says about a composition: its summary
// line and the duration timecode in it.

#include <string>

#include "model/project.hpp"

namespace editor::views {

// "hh:mm:ss:ff" of `duration` seconds at num / den frames a second (0 when den is 0): the
// frames counted down to a whole one (within 1e-6), 0 for a negative or NaN duration and
// held to the u64 range, against the rate rounded to a whole number, at least 1.
std::string duration_timecode(const model::Rate& rate, double duration);

// "{width} x {height}, {rate} fps, {duration timecode}", the first part in the UI language.
std::string comp_summary(const model::Composition& comp);

}  // namespace editor::views
