#pragma once
// The texts an export shows the user. They are the English rows of the UI string catalogue,
// which looks them up in the current language once it exists.

#include <string_view>

namespace exports {

inline constexpr std::string_view kTextCompositionGone = "That composition is gone.";
inline constexpr std::string_view kTextNothingInRange = "There is nothing to export in that range.";
inline constexpr std::string_view kTextExportCancelled = "Export cancelled.";
inline constexpr std::string_view kTextFrameNotDrawn = "A frame could not be drawn.";
inline constexpr std::string_view kTextFormatUnavailable = "This computer cannot write that format.";

}  // namespace exports
