#pragma once
// The texts of the model download prompt, which the UI string catalogue has no rows for.
// "{size}" is the download's size.

#include <string_view>

namespace document::model_gate_texts {

inline constexpr std::string_view kDownload = "Download";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kPeopleQuestion = "Download the people finder?";
inline constexpr std::string_view kOnceOffline =
    "{size}, once. It then works offline on this computer, and nothing you open leaves it.";

}  // namespace document::model_gate_texts
