#pragma once
// The English texts of the built-in templates: their names and summaries, the placeholder
// texts of their layers, the names of their shape layers and groups, and the labels of
// their fields. Held here until the UI string catalogue holds them.

#include <string_view>

namespace document::template_texts {

inline constexpr std::string_view kTitleName = "Title animation";
inline constexpr std::string_view kTitleSummary = "Title, line and subtitle, 6 seconds";
inline constexpr std::string_view kLogoName = "Logo animation";
inline constexpr std::string_view kLogoSummary = "Ring, mark and name, 4 seconds";
inline constexpr std::string_view kLowerThirdName = "Lower third";
inline constexpr std::string_view kLowerThirdSummary = "Name and job title, transparent";
inline constexpr std::string_view kSocialName = "Social media post";
inline constexpr std::string_view kSocialSummary = "1080 x 1350, headline and shapes";
inline constexpr std::string_view kIntroName = "Text intro";
inline constexpr std::string_view kIntroSummary = "Words that build up, 5 seconds";
inline constexpr std::string_view kWebLogoName = "Web logo";
inline constexpr std::string_view kWebLogoSummary = "512 x 512 shapes for Lottie";

// Placeholder texts.
inline constexpr std::string_view kTitleText = "Night Lights";
inline constexpr std::string_view kSubtitleText = "Summer festival, 4 to 6 July";
inline constexpr std::string_view kPersonName = "Lena Marsh";
inline constexpr std::string_view kJobTitle = "Designer";
inline constexpr std::string_view kHeadline = "New in store";
inline constexpr std::string_view kIntroText = "MAKE IT MOVE";
inline constexpr std::string_view kBrandName = "Your Brand";

// Shape layers and groups.
inline constexpr std::string_view kLine = "Line";
inline constexpr std::string_view kBar = "Bar";
inline constexpr std::string_view kCircles = "Circles";
inline constexpr std::string_view kLogo = "Logo";
inline constexpr std::string_view kRing = "Ring";

// Field labels.
inline constexpr std::string_view kAccentLabel = "Accent";
inline constexpr std::string_view kBackgroundLabel = "Background";
inline constexpr std::string_view kLogoLabel = "Logo";
inline constexpr std::string_view kNameLabel = "Name";
inline constexpr std::string_view kJobTitleLabel = "Job title";
inline constexpr std::string_view kSubtitleLabel = "Subtitle";
inline constexpr std::string_view kTitleLabel = "Title";
inline constexpr std::string_view kFieldLabel = "Field";

}  // namespace document::template_texts
