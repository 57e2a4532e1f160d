#pragma once
// The models manager's texts that name no single model: the download question and its
// buttons, the download's states and toasts. English; the other UI languages' columns come
// with the string catalogue.

#include <string_view>

namespace shell::ml::texts {

inline constexpr std::string_view kDownload = "Download";
inline constexpr std::string_view kDelete = "Delete";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kDownloading = "Downloading {n}%";
inline constexpr std::string_view kAskSubject = "Download the subject finder?";
inline constexpr std::string_view kAskPeople = "Download the people finder?";
inline constexpr std::string_view kAskRuntime = "Download the picture model runtime?";
inline constexpr std::string_view kAskTranslation = "Download the {from} → {to} translation model?";
inline constexpr std::string_view kAskDetail =
    "{size}, once. It then works offline on this computer, and nothing you open leaves it.";
inline constexpr std::string_view kReady = "{name} is ready.";
inline constexpr std::string_view kDidNotFinish = "The download did not finish: {reason}";
inline constexpr std::string_view kArrivedDamaged = "The file arrived damaged and was thrown away. Try again.";

}  // namespace shell::ml::texts
