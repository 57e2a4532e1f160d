/*
 * Turns an arrow, Home or End key into the index to move to. Moves stop at both ends without
 * wrapping, and an empty list or a key that changes nothing gives none.
 */
#include "ui/components/navigate.hpp"

#include <algorithm>

namespace ui::components {

std::optional<std::size_t> navigate_index(std::string_view key, std::size_t current, std::size_t count) {
    if (count == 0) return std::nullopt;
    const std::size_t last = count - 1;
    const std::size_t at = std::min(current, last);  // a stale index moves from the last item
    // Starts from the index as given, not the clamped one, so an unknown key never counts as a
    // move. With index 9 of 3 items, "left" gives 1 and "right" gives 2.
    std::size_t next = current;
    if (key == "left" || key == "up") next = at == 0 ? 0 : at - 1;
    else if (key == "right" || key == "down") next = std::min(at + 1, last);
    else if (key == "home") next = 0;
    else if (key == "end") next = last;
    if (next == current) return std::nullopt;
    return next;
}

}  // namespace ui::components
