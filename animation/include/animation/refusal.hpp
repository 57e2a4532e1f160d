#pragma once
// The one-byte result of the document operations and the keyframe edits.

#include <cstdint>
#include <string_view>

namespace animation {

// `Done` means the operation ran (not that anything changed); every other code names why
// nothing changed.
enum class [[nodiscard]] Refusal : std::uint8_t{
    Nothing = 0, Invalid = 1,  NoLayer = 2, NoComp = 3,       Locked = 4, Loop = 5,
    NotText = 6, NotShape = 7, NoKeys = 8,  NeedsFootage = 9, Done = 255,
};

// The sentence shown for a refusal, in the UI language ("That value cannot be used."); empty for
// `Done` and for bytes that name no code.
std::string_view refusal_text(Refusal code);

// The fixed English name of a code ("Invalid"), the same in every language; "Done" for
// 255 and empty for bytes that name no code.
std::string_view refusal_name(Refusal code);

}  // namespace animation
