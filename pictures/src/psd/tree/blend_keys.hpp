#pragma once
// The blend-mode keys of layer records, by blend mode index ("pass" 0 to "lum " 27).

#include <array>

#include "pictures/psd/byte_cursor.hpp"

namespace pictures::psd {

inline constexpr std::array<FourCC, 28> kBlendKeys{
    fourcc("pass"), fourcc("norm"), fourcc("diss"), fourcc("dark"), fourcc("mul "), fourcc("idiv"), fourcc("lbrn"),
    fourcc("dkCl"), fourcc("lite"), fourcc("scrn"), fourcc("div "), fourcc("lddg"), fourcc("lgCl"), fourcc("over"),
    fourcc("sLit"), fourcc("hLit"), fourcc("vLit"), fourcc("lLit"), fourcc("pLit"), fourcc("hMix"), fourcc("diff"),
    fourcc("smud"), fourcc("fsub"), fourcc("fdiv"), fourcc("hue "), fourcc("sat "), fourcc("colr"), fourcc("lum "),
};

}  // namespace pictures::psd
