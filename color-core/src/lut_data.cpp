/*
 * Compares table data by id, then by content; pointers to the same object skip the deep
 * comparison.
 */
#include "color-core/lut.hpp"

namespace color_core {

bool LutData::operator==(const LutData& o) const {
    if (id != o.id) return false;
    const bool same_lut = lut == o.lut || (lut && o.lut && *lut == *o.lut);
    const bool same_cube = cube == o.cube || (cube && o.cube && *cube == *o.cube);
    return same_lut && same_cube;
}

}  // namespace color_core
