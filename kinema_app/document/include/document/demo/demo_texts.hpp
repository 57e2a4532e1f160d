#pragma once
// The English texts of the demo project: its file name, composition and layer names and the
// words its text layers show. Held here until the UI string catalogue holds them.

#include <string_view>

namespace document::demo_texts {

inline constexpr std::string_view kFileName = "Dizore demos";
inline constexpr std::string_view kDancingLights = "Dancing lights";
inline constexpr std::string_view kStars = "Stars";
inline constexpr std::string_view kHills = "Hills";
inline constexpr std::string_view kFireworks = "Fireworks";
inline constexpr std::string_view kLettersRising = "Letters rising";
inline constexpr std::string_view kLetterByLetter = "Letter by letter";
inline constexpr std::string_view kPictureWall = "Picture wall";

}  // namespace document::demo_texts
