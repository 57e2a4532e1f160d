/*
 * Builds the text shown for an error: the stored message for an invalid animation, otherwise the
 * two format numbers.
 */
#include "animation/error.hpp"

namespace animation {

std::string AnimationError::display() const {
    if (kind_ == Kind::Invalid) return "the animation is invalid: " + std::string(message_);
    return "this animation was saved by a newer version (format " + std::to_string(format_) +
           ", this app reads up to " + std::to_string(kReadsUpTo) + ")";
}

}  // namespace animation
