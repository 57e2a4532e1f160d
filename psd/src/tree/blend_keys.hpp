/*
 * Ties each blend mode to its four-byte key by position, so "mul " at index 4 stands for mode 4.
 * The layer tree reader casts the position straight to the blend mode type, and reordering or
 * inserting a key would change the modes it reads.
 */
#pragma once
// The blend-mode keys of layer records, by blend mode index ("pass" 0 to "lum " 27).

#include <array>

#include "pictures/psd/byte_cursor.hpp"

namespace psd {

// Three-letter names carry a trailing space, which is part of the key.
inline constexpr std::array<pictures::psd::FourCC, 28> kBlendKeys{
    pictures::psd::fourcc("pass"), pictures::psd::fourcc("norm"), pictures::psd::fourcc("diss"),
    pictures::psd::fourcc("dark"), pictures::psd::fourcc("mul "), pictures::psd::fourcc("idiv"),
    pictures::psd::fourcc("lbrn"), pictures::psd::fourcc("dkCl"), pictures::psd::fourcc("lite"),
    pictures::psd::fourcc("scrn"), pictures::psd::fourcc("div "), pictures::psd::fourcc("lddg"),
    pictures::psd::fourcc("lgCl"), pictures::psd::fourcc("over"), pictures::psd::fourcc("sLit"),
    pictures::psd::fourcc("hLit"), pictures::psd::fourcc("vLit"), pictures::psd::fourcc("lLit"),
    pictures::psd::fourcc("pLit"), pictures::psd::fourcc("hMix"), pictures::psd::fourcc("diff"),
    pictures::psd::fourcc("smud"), pictures::psd::fourcc("fsub"), pictures::psd::fourcc("fdiv"),
    pictures::psd::fourcc("hue "), pictures::psd::fourcc("sat "), pictures::psd::fourcc("colr"),
    pictures::psd::fourcc("lum "),
};

}  // namespace psd
