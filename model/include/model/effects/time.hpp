#pragma once
// The kinds of the "Time" group. See model/effect.hpp for how a kind is added.

#include <tuple>

#include "model/animated_types.hpp"
#include "model/effects/catalogue_row.hpp"

namespace model {

namespace effects {

struct Echo {
    AnimNumber count, time, decay;
    bool operator==(const Echo&) const = default;

    static constexpr KindNames names{"echo", "Echo"};
    static constexpr auto fields() {
        return std::tuple{
            required(&Echo::count, "count"),
            required(&Echo::time, "time"),
            required(&Echo::decay, "decay"),
        };
    }
    static Echo defaults(double, double) { return {.count = 4.0, .time = -0.05, .decay = 0.6}; }
    static constexpr auto row() {
        return catalogue_row(
            {51, "Echo", UiText{290}, UiText{291}, EffectCategory::Time, true},
            param_row(&Echo::count, 0, 16, UiText{395}, ParamUnit::Plain),  // Copies
            param_row(&Echo::time, -10, 10, UiText{412}, ParamUnit::Seconds),  // Time apart
            param_row(&Echo::decay, 0, 1, UiText{406}, ParamUnit::Percent));  // Each copy keeps
    }
};

struct PosterizeTime {
    AnimNumber rate;
    bool operator==(const PosterizeTime&) const = default;

    static constexpr KindNames names{"posterize-time", "PosterizeTime"};
    static constexpr auto fields() { return std::tuple{required(&PosterizeTime::rate, "rate")}; }
    static PosterizeTime defaults(double, double) { return {.rate = 12.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {52, "Posterize Time", UiText{274}, UiText{275}, EffectCategory::Time, false},
            param_row(&PosterizeTime::rate, 0.1, 240, UiText{410}, ParamUnit::Plain));  // Frames a second
    }
};

}  // namespace effects

}  // namespace model
