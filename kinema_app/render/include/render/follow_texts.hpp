#pragma once
// The texts the follow-movement job shows the user. They are the English rows of the UI
// string catalogue, which looks them up in the current language once it exists.

#include <string_view>

namespace render {

inline constexpr std::string_view kTextFollowCompositionGone = "That composition is gone.";
inline constexpr std::string_view kTextNothingToFollow =
    "There is nothing to follow between the playhead and the end of the work area.";
inline constexpr std::string_view kTextTooLittleDetail =
    "The square has too little detail. Put it on an edge, a corner or a spot that stands out.";
inline constexpr std::string_view kTextFollowedLayerGone = "the layer to follow is gone";
inline constexpr std::string_view kTextPointLost = "The point could not be followed. Choose an area with clear detail.";

}  // namespace render
