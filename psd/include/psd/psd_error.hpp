#pragma once
// The error of handling a layered document as a whole: building its tree, converting its
// colours and writing it back. The picture error's variants come first, unchanged.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"

namespace raster_core {
struct PsdDocument;
}

namespace psd {

struct [[nodiscard]] PsdError {
    // "colour conversion failed: {}"
    struct ColorConversion {
        std::string message;
        bool operator==(const ColorConversion&) const = default;
    };
    // The text itself.
    struct Message {
        std::string_view text;
        bool operator==(const Message&) const = default;
    };
    // "some pixels could not be read back from the scratch file ({})", names joined by ", ".
    struct LostPixels {
        std::vector<std::string> layers;
        bool operator==(const LostPixels&) const = default;
    };

    std::variant<pictures::PictureError::Unsupported, pictures::PictureError::Damaged, pictures::PictureError::TooLarge,
                 pictures::PictureError::Write, pictures::PictureError::NoCodec, ColorConversion, Message, LostPixels>
        v;

    static PsdError from(const pictures::PictureError& error);
    // `Write` with the writer's fixed text.
    static PsdError write(std::string message);

    std::string display() const;
    bool operator==(const PsdError&) const = default;
};

template <class T>
using PsdResult = tl::expected<T, PsdError>;

// Fails with `LostPixels` when the document's store lost a tile that a layer still holds
// (or, when no layer does, naming "an earlier edit"); looks at nothing when none was lost.
PsdResult<void> check_lost_pixels(const raster_core::PsdDocument& document);

}  // namespace psd
