/*
 * Wraps picture errors and write failures in the PSD error type and turns any such error into one
 * line of text.
 */
#include "psd/psd_error.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/overloaded.hpp"

namespace psd {

PsdError PsdError::from(const pictures::PictureError& error) {
    // The alternative inside the picture error is stored directly, not the PictureError around it.
    // display() does the reverse: its generic branch wraps the alternative in a PictureError again
    // to reuse that type's wording.
    return std::visit([](const auto& e) { return PsdError{e}; }, error.v);
}

PsdError PsdError::write(std::string message) { return PsdError{pictures::PictureError::Write{std::move(message)}}; }

std::string PsdError::display() const {
    return std::visit(
        platform::Overloaded{
            [](const ColorConversion& e) { return fmt::format("colour conversion failed: {}", e.message); },
            [](const Message& e) { return std::string(e.text); },
            [](const LostPixels& e) {
                return fmt::format("some pixels could not be read back from the scratch file ({})",
                                   fmt::join(e.layers, ", "));
            },
            [](const auto& picture) { return pictures::PictureError{picture}.display(); },
        },
        v);
}

}  // namespace psd
