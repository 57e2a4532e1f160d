#include "color-core/color_error.hpp"

namespace color_core {

std::string ColorError::display() const {
    if (const auto* e = std::get_if<LutTooLarge>(&v)) {
        return "the colour lookup table is larger than " + std::to_string(e->limit) + " bytes";
    }
    return "the colour lookup table could not be read: " + std::string(std::get<LutUnreadable>(v).message);
}

}  // namespace color_core
