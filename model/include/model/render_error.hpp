#pragma once
// The error of building and drawing frames. It lives beside the document model because
// the document's own error wraps it and the limits check produces two of its forms.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "animation/error.hpp"
#include "color-core/color_error.hpp"

namespace model {

struct [[nodiscard]] RenderError {
    // "the composition is invalid: {}"
    struct Invalid {
        std::string_view text;  // a fixed text
        bool operator==(const Invalid&) const = default;
    };
    // "the picture is too large ({} x {} pixels)"
    struct TooLarge {
        std::uint64_t width = 0, height = 0;
        bool operator==(const TooLarge&) const = default;
    };
    // "the frame could not be drawn: {}"
    struct DrawFailed {
        std::string text;
        bool operator==(const DrawFailed&) const = default;
    };
    // "compositions are nested too deeply"
    struct NestedTooDeeply {
        bool operator==(const NestedTooDeeply&) const = default;
    };

    std::variant<color_core::ColorError, Invalid, TooLarge, DrawFailed, NestedTooDeeply, animation::AnimationError> v;

    // A colour error and an animation error are shown with their own texts.
    std::string display() const;
    bool operator==(const RenderError&) const = default;
};

}  // namespace model
