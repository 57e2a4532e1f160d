#pragma once
// The conversions of a Lottie file's top level: finite numbers, the frame rate as a
// fraction, the composition duration, and the errors of a file that cannot be read.

#include <optional>
#include <string>
#include <string_view>

#include "model/document_error.hpp"
#include "model/project.hpp"
#include "platform/json.hpp"

namespace lottie {

// The member `key` of an object when it is a number of any form with a finite value;
// nothing for a value that is no object, a missing key or any other value.
std::optional<double> json_finite_number(const platform::json::Value& object, std::string_view key);

// 30000/1001, 60000/1001 and 24000/1001 for rates within 0.01 of theirs; a rate within
// 1e-6 of a whole number as that number over 1; any other as round(fps x 1000) over 1000,
// not reduced. Halves round away from zero; numerators are held to the u32 range (NaN
// gives 0).
model::Rate frame_rate_to_rate(double fps);

// The duration held to `lower`..100000 seconds; NaN passes unchanged. `lower` is a number
// no larger than 100000.
double clamp_duration(double seconds, double lower);

// "the Lottie file could not be read: {detail}"
model::DocumentError lottie_read_error(std::string detail);
// The same with the details "no height" and "no end frame".
model::DocumentError lottie_error_no_height();
model::DocumentError lottie_error_no_end_frame();

}  // namespace lottie
