#pragma once
// The transport bar's times: the playhead and the composition's duration as timecodes of the
// composition in view.

#include <cstdint>
#include <string>

#include "document/sessions/documents.hpp"

namespace editor::views {

// "hh:mm:ss:ff" of a frame count at `rate` frames a second, the frames counted against the
// rate rounded to a whole number (at least 1); hours grow wider past 99.
std::string timecode(std::uint64_t frames, double rate);

struct TransportTimes {
    std::string current;  // the playhead
    std::string total;  // the duration of the composition in view; zero without one
};

// Both times in the frames of the composition in view (30 a second without one).
TransportTimes transport_times(const document::Documents& documents);

}  // namespace editor::views
