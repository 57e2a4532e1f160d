/*
 * Gives the two time effects their field words, starting values and catalogue rows. Both ignore
 * the size passed to defaults(), since none of their values depend on it. The bodies must be
 * visible before fields() or row() is called, because their return types are deduced.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/time.hpp.

#include <tuple>

#include "model/effects/catalogue_row.hpp"
#include "model/effects/time.hpp"

namespace model {

namespace effects {

constexpr auto Echo::fields() {
    return std::tuple{
        required(&Echo::count, "count"),
        required(&Echo::time, "time"),
        required(&Echo::decay, "decay"),
    };
}
// The spacing starts out negative, 0.05 seconds, and row() allows either sign from -10 to 10.
inline Echo Echo::defaults(double, double) { return {.count = 4.0, .time = -0.05, .decay = 0.6}; }
// A count of 0 is within the range, so readers of this effect must cope with no copies.
constexpr auto Echo::row() {
    return catalogue_row({51, "Echo", UiText{290}, UiText{291}, EffectCategory::Time, true},
                         param_row(&Echo::count, 0, 16, UiText{395}, ParamUnit::Plain),  // Copies
                         param_row(&Echo::time, -10, 10, UiText{412}, ParamUnit::Seconds),  // Time apart
                         param_row(&Echo::decay, 0, 1, UiText{406}, ParamUnit::Percent));  // Each copy keeps
}

constexpr auto PosterizeTime::fields() { return std::tuple{required(&PosterizeTime::rate, "rate")}; }
inline PosterizeTime PosterizeTime::defaults(double, double) { return {.rate = 12.0}; }
// The lower bound of 0.1 keeps zero out of the range, so a rate within it can be turned into a
// frame length: 12 gives 1/12 second.
constexpr auto PosterizeTime::row() {
    return catalogue_row({52, "Posterize Time", UiText{274}, UiText{275}, EffectCategory::Time, false},
                         param_row(&PosterizeTime::rate, 0.1, 240, UiText{410}, ParamUnit::Plain));  // Frames a second
}

}  // namespace effects

}  // namespace model
