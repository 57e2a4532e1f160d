#pragma once
// The failure text of a follow-movement job that the UI string catalogue has no row for;
// its other texts are catalogue rows.

#include <string_view>

namespace render {

inline constexpr std::string_view kTextFollowedLayerGone = "the layer to follow is gone";

}  // namespace render
