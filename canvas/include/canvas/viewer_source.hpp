#pragma once
// A frame source whose backdrop the canvas colours and whose live flag it sets.

#include "canvas/frame_source.hpp"

namespace canvas::surface {

struct Rgb {
    float r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The backdrop of the viewer: the colour outside the frame, whether a checkerboard lies
// under the frame, and its two cell colours (A also under a transparent frame without it).
struct ViewerColours {
    Rgb canvas{0.89f, 0.89f, 0.91f};
    bool checker = true;
    Rgb check_a{1.0f, 1.0f, 1.0f};
    Rgb check_b{0.9f, 0.9f, 0.92f};
    bool operator==(const ViewerColours&) const = default;
};

class ViewerSource : public FrameSource {
public:
    virtual void set_colours(const ViewerColours& colours) = 0;
    virtual void set_live(bool live) = 0;
};

}  // namespace canvas::surface
