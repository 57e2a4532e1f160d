#pragma once
// The built-in generic CMYK printing model: a Yule–Nielsen modified Neugebauer model for
// inks to colour, and a 17 × 17 × 17 table over Lab for colour to inks. Built once per
// process on first use, then shared read-only by every thread.

#include <array>
#include <vector>

#include "color-core/lab.hpp"
#include "color-core/profile.hpp"

namespace color_core {

using Inks = std::array<float, 4>;  // cyan, magenta, yellow, black in 0 to 1

inline constexpr Xyz kPaperWhite{0.84481591f, 0.876183271f, 0.745660782f};

struct CmykModel {
    std::array<Xyz, 16> primaries;  // by ink mask: bit 0 cyan, 1 magenta, 2 yellow, 3 black
    std::vector<Inks> inverse;  // 17³ nodes, (L × 17 + a) × 17 + b
    Xyz paper_white = kPaperWhite;
};

const CmykModel& cmyk_model();

// The colour printed by the inks, XYZ relative to D50; bare paper gives the D50 white.
Xyz cmyk_to_xyz(const Inks& inks);

// The inks for a Lab colour, from the table.
Inks lab_to_cmyk(const Lab& lab);

}  // namespace color_core
