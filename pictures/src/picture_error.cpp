/*
 * Words a PictureError as a short English phrase, chosen by the alternative that v holds.
 */
#include "pictures/picture_error.hpp"

#include <fmt/format.h>

#include "platform/overloaded.hpp"

namespace pictures {

std::string PictureError::display() const {
    // There is no catch-all lambda, so an alternative added to the variant without its own wording
    // here fails to compile.
    return std::visit(
        platform::Overloaded{
            [](const Unsupported&) { return std::string("this kind of image is not supported"); },
            [](const Damaged& e) { return fmt::format("the image is damaged: {}", e.message); },
            [](const TooLarge& e) { return fmt::format("the image is too large: {}", e.limit); },
            [](const Write& e) { return fmt::format("the image could not be written: {}", e.message); },
            [](const NoCodec& e) { return fmt::format("this computer cannot read or write {} images", e.format); },
        },
        v);
}

}  // namespace pictures
