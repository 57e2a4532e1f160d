#pragma once
// The project limits on how many elements one list holds. The limits check applies them to
// a project in memory; the reader keeps no more than one element over each of them, so
// that a list far longer than a project may hold is refused by the check, in its own
// place, at the cost of that many elements.

#include <cstddef>
#include <string_view>

#include "platform/utf8.hpp"

#include "model/document_error.hpp"
#include "model/limits.hpp"
#include "model/render_error.hpp"

namespace model::limits {

struct ListLimit {
    // How a list that breaks the limit is refused: as too large, or as an invalid
    // composition.
    enum class Refusal : bool { TooLarge, InvalidComposition };

    std::size_t most;
    std::string_view text;
    Refusal refusal = Refusal::TooLarge;

    bool broken_by(std::size_t count) const { return count > most; }
    DocumentError error() const {
        if (refusal == Refusal::InvalidComposition) return DocumentError{RenderError{RenderError::Invalid{text}}};
        return DocumentError{DocumentError::TooLarge{text}};
    }
};

inline constexpr ListLimit kComps{1000, "the project has too many compositions"};
inline constexpr ListLimit kAssets{10000, "the project has too many files"};
inline constexpr ListLimit kLayers{10000, "a composition has too many layers"};
inline constexpr ListLimit kCompMarkers{kMaxMarkers, "a composition has too many markers"};
// Masks are counted before effects, with the same text.
inline constexpr ListLimit kMasks{64, "a layer has too many masks or effects"};
inline constexpr ListLimit kEffects{kMaxLayerEffects, kMasks.text};
inline constexpr ListLimit kLayerMarkers{kMaxMarkers, "a layer has too many markers"};
inline constexpr ListLimit kPuppetPins{kMaxPuppetPins, "too many puppet pins", ListLimit::Refusal::InvalidComposition};
// Every item of one shape layer, groups and their contents included.
inline constexpr ListLimit kShapeItems{20000, "a shape layer has too many items"};
inline constexpr ListLimit kGradientStops{256, "a gradient has too many colours"};
inline constexpr ListLimit kDashes{16, "a stroke has too many dashes"};
inline constexpr ListLimit kTextKeys{kMaxTextKeys, "a text has too many keys"};
inline constexpr ListLimit kAnimators{kMaxTextAnimators, "a text has too many animators"};

// Whether a text layer's text, or a key's, holds more code points than a text may.
inline bool text_too_long(std::string_view text) {
    return platform::utf8_count(text) > kMaxTextChars;
}

}  // namespace model::limits
