#pragma once
// The one error of the document layer: reading, checking, writing and evaluating projects.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "animation/error.hpp"
#include "model/render_error.hpp"

namespace model {

struct [[nodiscard]] DocumentError {
    // "the project is invalid: {}"
    struct Invalid {
        std::string text;
        bool operator==(const Invalid&) const = default;
    };
    // "the project is too large: {}"
    struct TooLarge {
        std::string_view text;  // one of the fixed limit texts
        bool operator==(const TooLarge&) const = default;
    };
    // "the composition {} does not exist"
    struct NoComposition {
        std::uint64_t id = 0;
        bool operator==(const NoComposition&) const = default;
    };
    // "the Lottie file could not be read: {}"
    struct Lottie {
        std::string text;
        bool operator==(const Lottie&) const = default;
    };
    // A JSON reading fault: the message alone when `line` is 0 (no position), else
    // "{} at line {} column {}".
    struct Json {
        std::string message;
        std::uint64_t line = 0;
        std::uint64_t column = 0;
        bool operator==(const Json&) const = default;
    };

    // The animation and render errors are shown with their own texts.
    std::variant<Invalid, TooLarge, NoComposition, Lottie, animation::AnimationError, RenderError, Json> v;

    std::string display() const;
    bool operator==(const DocumentError&) const = default;
};

}  // namespace model
