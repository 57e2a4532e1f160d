#pragma once
// Bidirectional embedding levels by byte (the Unicode Bidirectional Algorithm through ICU).

#include <cstdint>
#include <string_view>
#include <vector>

namespace text_engine {

struct BidiLevels {
    std::vector<std::uint8_t> levels;  // one per byte of the text
    std::uint8_t base_level = 0;  // the level of the text's first paragraph
};

// `direction`: 0 automatic (each paragraph from its first strong character, left to right
// without one), 1 left to right, 2 right to left. The levels are those the rules give up to
// I2: the line rule L1 is not applied (lines are not known yet). Characters the algorithm
// removes (embedding controls and boundary neutrals) take the level of the byte before them.
BidiLevels bidi_levels(std::string_view text, std::uint8_t direction);

}  // namespace text_engine
