#pragma once
// Where the picture an effect works on lies in layer space.

namespace compositor {

struct LayerRect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct LayerPoint {
    double x = 0, y = 0;
};

// Lengths of effect parameters are layer units; `scale` turns them into pixels, and a
// layer point p lies at ((p − origin) × scale) in the picture. Adjustment layers pass
// zero `bounds` and `origin` and a `scale` of 1.
struct EffectContext {
    LayerRect bounds;  // the content picture before padding; its size is pixels ÷ scale
    LayerPoint origin;  // the top-left corner of the picture the kernel gets
    double scale = 1;  // pixels per layer unit
};

}  // namespace compositor
