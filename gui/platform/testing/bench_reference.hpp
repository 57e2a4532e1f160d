#pragma once
// For benchmarks: painting a window's frame off screen as the window would, and a bare
// reference that paints the same boxes, texts and icons with QPainter directly.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/geometry.hpp"

namespace gui {
class Window;
}

namespace gui::testing {

// Paints the window's last frame into a picture of its size, kept between calls.
void paint_frame(Window& window);

struct ReferenceItem {
    enum class Kind : std::uint8_t { Box, RoundedBox, Text, Icon };
    Kind kind = Kind::Box;
    Bounds bounds;
    std::uint32_t argb = 0;
    std::string text;
    float text_size = 13;
};

class ReferencePainter {
public:
    ReferencePainter(Size size, const std::string& icon_svg);
    ~ReferencePainter();
    void paint(const std::vector<ReferenceItem>& items);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gui::testing
