#pragma once
// Clamping a fraction to 0..1 or a value to 0 and above, with NaN taken as 0.

namespace platform {

inline float clamp01(float v) {
    const float raised = v > 0.0f ? v : 0.0f;
    return raised < 1.0f ? raised : 1.0f;
}

// `v` when above 0; 0 for anything else, NaN too.
template <typename T>
T not_negative(T v) {
    return v > T(0) ? v : T(0);
}

}  // namespace platform
