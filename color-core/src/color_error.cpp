/*
 * Builds library errors that carry their own copy of the message text, and turns a ColorError into
 * a sentence for display, worded by the alternative it holds and completed with that alternative's
 * limit or detail where used.
 */
#include "color-core/color_error.hpp"

#include <fmt/format.h>

#include "platform/overloaded.hpp"

#include <algorithm>

namespace color_core {

// Text beyond kTextBytes is cut off, counted in bytes. Copying it in means the caller's view need
// not outlive the constructor.
LibraryError::LibraryError(std::uint32_t code, std::string_view text)
    : code_(code), length_(static_cast<std::uint32_t>(std::min(text.size(), kTextBytes))) {
    // length_ was set in the initialiser list, so the copy stays within both the text and
    // kTextBytes.
    std::copy_n(text.begin(), length_, text_.begin());
}

std::string ColorError::display() const {
    using E = ColorError;
    // No handler takes arbitrary types, so a new alternative in the variant fails to compile until
    // it gets its own message.
    return std::visit(
        platform::Overloaded{
            [](const E::ProfileUnreadable& e) {
                return fmt::format("the colour profile could not be read: {}", e.error.text());
            },
            [](const E::ProfileTooLarge& e) {
                return fmt::format("the colour profile is larger than {} bytes", e.limit);
            },
            [](const E::UnsupportedColorSpace&) {
                return std::string("profiles of this colour space are not supported");
            },
            [](const E::PixelFormatMismatch&) {
                return std::string("the pixel format does not match the profile's colour space");
            },
            [](const E::BufferLengthMismatch&) {
                return std::string("the source and destination buffers hold different numbers of pixels");
            },
            [](const E::SwatchTooLarge& e) { return fmt::format("the swatch file is larger than {} bytes", e.limit); },
            [](const E::TooManySwatches& e) {
                return fmt::format("the swatch file holds more than {} entries", e.limit);
            },
            [](const E::SwatchDamaged& e) { return fmt::format("the swatch file is damaged: {}", e.message); },
            [](const E::LutTooLarge& e) {
                return fmt::format("the colour lookup table is larger than {} bytes", e.limit);
            },
            [](const E::LutUnreadable& e) {
                return fmt::format("the colour lookup table could not be read: {}", e.message);
            },
        },
        v);
}

}  // namespace color_core
