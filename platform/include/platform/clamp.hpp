#pragma once
// Clamping a fraction to 0..1, with NaN taken as 0.

namespace platform {

inline float clamp01(float v) {
    const float raised = v > 0.0f ? v : 0.0f;
    return raised < 1.0f ? raised : 1.0f;
}

}  // namespace platform
