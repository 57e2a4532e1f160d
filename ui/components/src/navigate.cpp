#include "ui/components/navigate.hpp"

namespace ui::components {

std::optional<std::size_t> navigate_index(std::string_view key, std::size_t current, std::size_t count) {
    if (count == 0) return std::nullopt;
    std::size_t next = current;
    if (key == "left" || key == "up") next = current == 0 ? 0 : current - 1;
    else if (key == "right" || key == "down") next = current + 1 < count ? current + 1 : count - 1;
    else if (key == "home") next = 0;
    else if (key == "end") next = count - 1;
    if (next == current) return std::nullopt;
    return next;
}

}  // namespace ui::components
