#pragma once
// Times as cache keys, and time lists as evaluation uses them.

#include <cstdint>
#include <vector>

namespace render {

// t × 1 000 000 rounded half away from zero, saturating at both ends; NaN gives 0.
std::int64_t time_key(double t);

// Sorted in IEEE-754 total order (stable), each entry equal to the one before dropped.
void sort_unique_times(std::vector<double>& times);

// Rounded half away from zero to an integer, saturating; NaN gives 0.
std::int64_t round_i64(double x);

}  // namespace render
